// Whether a folder holds folders, told without listing it where the file system keeps count.
#pragma once

#include <QString>

#include <optional>

namespace vestora {

// From the folder's link count, one stat of the folder, where the file system counts its
// sub-folders in it (ext4, XFS, tmpfs: two plus one for each): whether folder holds any, or
// nothing where it cannot tell (Btrfs, a folder of more than 65,000 folders on ext4, Windows,
// a folder gone). A folder holding only links to folders is told to hold none.
std::optional<bool> holdsFoldersByLinkCount(const QString& folder);

// Lists folder until its first sub-folder (hidden ones aside, as the tree shows them): a
// folder of many files takes as long as listing them all, so it is asked beside the window.
bool holdsFoldersByListing(const QString& folder);

} // namespace vestora
