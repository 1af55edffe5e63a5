// A kit folder as the loader and the saver see it: one listing of its files and folders,
// which folder it is, and whether it lies inside the data folder with no link on the way.
#pragma once

#include "files/filesystem.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace vestora {

struct KitFolderListing {
    QStringList fileNames;     // regular files, and links to them, as the system lists them
    bool holdsFolders = false; // any folder, or link to one, in it
    // Whatever stands at config.txt, as listed (a link not followed); nothing when nothing does.
    std::optional<EntryType> kitFile;
    // config.txt in other case ("CONFIG.TXT"), which Windows and the game open as the kit file:
    // any entry but a folder, hidden and system files too, as the data folder check finds it.
    std::optional<QString> kitFileCaseVariant;
    std::optional<FolderIdentity> identity;
    QString failure; // why it could not be listed, in the system's words; empty when it was
};

// Lists folder by the same rule as the data folder check (files/filesystem.h), hidden files
// included, so that a folder that cannot be listed is never taken for one without files.
[[nodiscard]] KitFolderListing listKitFolder(const QString& folder);

// Where folder really is, when that lies outside dataFolder (through a link on the way); none
// when it lies inside, or when there is no data folder to compare with.
[[nodiscard]] std::optional<QString> outsideTarget(const QString& folder,
                                                   const QString& dataFolder);

// Whether a link stands anywhere between dataFolder and folder, or folder is not there.
[[nodiscard]] bool reachedThroughLink(const QString& folder, const QString& dataFolder);

} // namespace vestora
