#include "app/programfolders.h"

#include "settings/settingstext.h"
#include "shell/files/atomicwrite.h"
#include "shell/files/wholefile.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

#include <optional>
#include <string>
#include <tuple>

namespace vestora {

bool canWriteIn(const QString& folder) {
    // Opening replaces the X's with a unique ending, so no existing file is touched, and the probe
    // is deleted when it goes out of scope.
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral("vestora-write-probe-XXXXXX")));
    return probe.open();
}

namespace {

const QString kSettingsName = QStringLiteral("setting.ini");

// The per-user setting.ini starts as a copy of the one beside the executable (a data folder
// chosen while that folder could still be written), so that one is still read; afterwards
// the per-user copy, which holds the user's later choices, is the one read and written.
void seedSettings(const QString& executableFolder, const QString& userConfigFolder) {
    const QString userCopy = QDir(userConfigFolder).filePath(kSettingsName);
    if (QFileInfo::exists(userCopy) || QFileInfo(userCopy).isSymLink()) {
        return;
    }
    // A setting.ini that cannot be read is left for the start to name in its status line.
    if (const Result<std::string> bytes =
            readWholeFile(QDir(executableFolder).filePath(kSettingsName), kSettingsFileMaxBytes)) {
        // A failed copy leaves the start as without one: it asks for a data folder.
        std::ignore = saveFileAtomically(userCopy, *bytes, userConfigFolder);
    }
}

} // namespace

ProgramFolders programFolders(const QString& executableFolder, const QString& userConfigFolder,
                              const QString& installedDataFolder,
                              const std::function<bool(const QString&)>& canWrite) {
    const QDir executableDir(executableFolder);
    const bool portable = QFileInfo(executableDir.filePath(QStringLiteral("Temp"))).isDir();
    if (portable && canWrite(executableFolder)) {
        return {executableFolder, executableFolder};
    }
    QDir().mkpath(userConfigFolder);
    if (portable) {
        seedSettings(executableFolder, userConfigFolder);
        return {executableFolder, userConfigFolder};
    }
    return {QDir::cleanPath(executableDir.filePath(installedDataFolder)), userConfigFolder};
}

} // namespace vestora
