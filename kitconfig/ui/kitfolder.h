// A kit folder as the loader and the saver see it: one listing of its files and folders,
// which folder it is, and whether it lies inside the data folder with no link on the way.
#pragma once

#include "kitconfig/openfolder.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace vestora {

struct KitFolderListing {
    QStringList fileNames;     // regular files, and links to them, as the system lists them
    bool holdsFolders = false; // any folder, or link to one, in it
    std::optional<FolderIdentity> identity;
    QString failure; // why it could not be listed, in the system's words; empty when it was
};

// Lists folder through the same calls as the data folder check, hidden files included, so
// that a folder that cannot be listed is never taken for one without files.
[[nodiscard]] KitFolderListing listKitFolder(const QString& folder);

// Where folder really is, when that lies outside dataFolder (through a link on the way); none
// when it lies inside, or when there is no data folder to compare with.
[[nodiscard]] std::optional<QString> outsideTarget(const QString& folder,
                                                   const QString& dataFolder);

// Whether a link stands anywhere between dataFolder and folder, or folder is not there.
[[nodiscard]] bool reachedThroughLink(const QString& folder, const QString& dataFolder);

} // namespace vestora
