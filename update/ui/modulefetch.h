// The update check's fetch through the fetch module (update/fetchmodule.h), which the
// program loads on the first check only.
#pragma once

#include "update/ui/updatecheck.h"

#include <QString>

namespace vestora {

// The fetch module: beside the executable, where the build and a portable folder put it,
// else in the library folder of an installed editor.
[[nodiscard]] QString fetchModulePath();

// A fetch through the module at path, loaded on the first fetch and kept loaded. A module
// that cannot be loaded fetches nothing, and the outcome says why.
[[nodiscard]] FetchText moduleFetch(QString path);

} // namespace vestora
