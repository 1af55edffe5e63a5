// The program's icon, shared by all three windows.
#pragma once

#include <QIcon>

namespace vestora {

// The icon in its six drawn sizes, so that no size is scaled from another.
QIcon programIcon();

} // namespace vestora
