// Where the editor finds its companion files and keeps setting.ini, decided once at start. A
// portable folder (Temp/ beside the executable) keeps setting.ini beside the executable too,
// as long as that folder can be written; when it cannot, setting.ini is kept in the user's
// configuration folder, starting as a copy of the one beside the executable. An installed
// editor reads its companion files from the system's shared data folder and keeps setting.ini
// in the user's configuration folder.
#pragma once

#include <QString>

#include <functional>

namespace vestora {

struct ProgramFolders {
    QString base;     // holds Temp/: the skin and the save template
    QString settings; // holds setting.ini
};

// Whether a file can be made in folder: tried, since permission bits tell nothing to root or
// on Windows.
bool canWriteIn(const QString& folder);

// The folders for an executable in executableFolder. userConfigFolder is the per-user
// configuration folder (QStandardPaths::AppConfigLocation); it is made when chosen.
// installedDataFolder is where an installed editor's companion files are, relative to
// executableFolder. canWrite is asked about the executable's folder. A portable folder that
// cannot be written gets the user's configuration folder for setting.ini; when that holds no
// setting.ini yet, the one beside the executable (a regular file of at most 64 KiB) is copied
// there, so the data folder recorded in it is still read.
ProgramFolders programFolders(const QString& executableFolder, const QString& userConfigFolder,
                              const QString& installedDataFolder,
                              const std::function<bool(const QString&)>& canWrite = canWriteIn);

} // namespace vestora
