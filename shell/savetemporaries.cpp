#include "shell/savetemporaries.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#include <csignal>
#include <limits>
#include <unistd.h>
#endif

namespace vestora {
namespace {

const QString kTemporaryTag = QStringLiteral(".vestora-");
constexpr int kRandomLength = 6;

// Removing a file costs tens of microseconds, so a folder holding a hundred thousand leftovers
// (a save killed over and over, or a hostile folder) would hold a save for seconds; each save
// removes this many at most, and the rest go with the saves after it.
constexpr int kMostRemovedPerSave = 100;

#ifdef Q_OS_WIN
constexpr Qt::CaseSensitivity kPathCase = Qt::CaseInsensitive;

qint64 currentProcess() {
    return static_cast<qint64>(GetCurrentProcessId());
}

bool isRunning(qint64 process) {
    HANDLE handle =
        OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(process));
    if (handle == nullptr) {
        // A process of another user is still one.
        return GetLastError() == ERROR_ACCESS_DENIED;
    }
    DWORD exitCode = 0;
    const bool running = !GetExitCodeProcess(handle, &exitCode) || exitCode == STILL_ACTIVE;
    CloseHandle(handle);
    return running;
}
#else
constexpr Qt::CaseSensitivity kPathCase = Qt::CaseSensitive;

qint64 currentProcess() {
    return static_cast<qint64>(::getpid());
}

bool isRunning(qint64 process) {
    // EPERM: it runs, as another user.
    return process > 0 && process <= std::numeric_limits<pid_t>::max() &&
           (::kill(static_cast<pid_t>(process), 0) == 0 || errno == EPERM);
}
#endif

QString prefixOf(const QFileInfo& target) {
    return QLatin1Char('.') + target.fileName() + kTemporaryTag;
}

} // namespace

QString temporaryPathFor(const QFileInfo& target) {
    static constexpr char kCharacters[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString name = prefixOf(target) + QString::number(currentProcess()) + QLatin1Char('-');
    for (int i = 0; i < kRandomLength; ++i) {
        name += QLatin1Char(kCharacters[QRandomGenerator::global()->bounded(
            static_cast<int>(sizeof kCharacters - 1))]);
    }
    return target.absoluteDir().filePath(name);
}

void removeStaleTemporaries(const QFileInfo& target) {
    // The process id, then the random part; the older naming had the random part alone.
    static const QRegularExpression suffix(
        QStringLiteral("^(?:([0-9]{1,10})-)?[A-Za-z0-9]{%1}$").arg(kRandomLength));
    const QString prefix = prefixOf(target);
    // Names only: a folder of many files is listed without looking at each one.
    QDirIterator names(target.absolutePath(),
                       QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    int removed = 0;
    while (removed < kMostRemovedPerSave && names.hasNext()) {
        const QString path = names.next();
        const QString name = names.fileName();
        if (!name.startsWith(prefix, kPathCase)) {
            continue;
        }
        const QRegularExpressionMatch match = suffix.match(name.mid(prefix.size()));
        if (!match.hasMatch() ||
            (match.hasCaptured(1) && isRunning(match.captured(1).toLongLong()))) {
            continue;
        }
        const QFileInfo leftover(path);
        if (leftover.isFile() && !leftover.isSymLink()) {
            // Left behind, it costs nothing but clutter; the save itself has succeeded.
            QFile::remove(path);
            ++removed;
        }
    }
}

} // namespace vestora
