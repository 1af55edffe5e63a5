/*
 * Tells from one stat call whether a folder has sub-folders.
 */
#include "settings/ui/subfolders.h"

#include <QFile>

#include <sys/stat.h>

namespace vestora {

std::optional<bool> holdsFoldersByLinkCount(const QString& folder) {
    struct stat status {};
    if (::stat(QFile::encodeName(folder).constData(), &status) != 0 || !S_ISDIR(status.st_mode) ||
        status.st_nlink < 2) {
        return std::nullopt;
    }
    // A count of 3 means one sub-folder, whose ".." entry is the third link.
    return status.st_nlink > 2;
}

} // namespace vestora
