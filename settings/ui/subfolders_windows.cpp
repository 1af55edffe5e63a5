#include "settings/ui/subfolders.h"

namespace vestora {

// NTFS and FAT keep no count of a folder's sub-folders; the folder is listed instead.
std::optional<bool> holdsFoldersByLinkCount(const QString& /*folder*/) {
    return std::nullopt;
}

} // namespace vestora
