// The temporary files a save writes beside the file it replaces: their names, which carry the
// id of the process writing them, and the clean-up of those whose writer has ended.
#pragma once

#include <QFileInfo>
#include <QString>

namespace vestora {

// A fresh name beside target for a temporary file of this process: for config.txt,
// ".config.txt.vestora-", the process id, "-" and six letters or digits.
[[nodiscard]] QString temporaryPathFor(const QFileInfo& target);

// Removes the temporary files of target that a save killed before its rename left behind:
// those whose process has ended, and those of the older naming without a process id. A file
// whose process still runs may be another editor's save in flight and stays. At most 100 go
// each call, so that a folder full of them never holds up a save for long.
void removeStaleTemporaries(const QFileInfo& target);

} // namespace vestora
