/*
 * Settles both folders through early returns: the write test runs only when Temp/ exists, and the
 * user's folder is created only once the first return was not taken.
 */
#include "app/programfolders.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

namespace vestora {

bool canWriteIn(const QString& folder) {
    // Opening replaces the X's with a unique ending, so no existing file is touched, and the probe
    // is deleted when it goes out of scope.
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral("vestora-write-probe-XXXXXX")));
    return probe.open();
}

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
        return {executableFolder, userConfigFolder};
    }
    return {QDir::cleanPath(executableDir.filePath(installedDataFolder)), userConfigFolder};
}

} // namespace vestora
