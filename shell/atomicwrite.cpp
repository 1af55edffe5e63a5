#include "shell/atomicwrite.h"

#include "shell/savetemporaries.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstddef>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

// QFile's buffered writes and QSaveFile::commit() ignore failures of the final flush, the sync
// and the close (Qt 6.4), so a full disk could rename an empty file over the old one. The
// steps are written here directly, each result checked.

namespace vestora {
namespace {

// errno on Unix, GetLastError() on Windows; 0 for success.
using SystemError = int;

// Large texts are written in pieces a single write call can take on every system.
constexpr std::size_t kLargestWrite = std::size_t{1} << 30;

#ifdef Q_OS_WIN
constexpr Qt::CaseSensitivity kPathCase = Qt::CaseInsensitive;
#else
constexpr Qt::CaseSensitivity kPathCase = Qt::CaseSensitive;
#endif

QString native(const QString& path) {
    return QDir::toNativeSeparators(path);
}

QString reasonFor(SystemError error) {
#ifdef Q_OS_WIN
    const bool full = error == ERROR_DISK_FULL || error == ERROR_HANDLE_DISK_FULL;
#else
    const bool full = error == ENOSPC || error == EDQUOT;
#endif
    const QString system = qt_error_string(error);
    return full ? QStringLiteral("the disk is full (%1)").arg(system) : system;
}

#ifdef Q_OS_WIN

// What stands at path when it is not a regular file, for the refusal; empty otherwise.
QString nonRegularKind(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists() || info.isFile()) {
        return {};
    }
    return info.isDir() ? QStringLiteral("a folder") : QStringLiteral("not a regular file");
}

// Windows gives a new file the owner of the process that makes it, as the rename keeps it;
// only Unix file systems are asked to keep the old owner.
SystemError replaceWith(const QFileInfo& target, std::string_view bytes, QString&) {
    const std::wstring finalPath = native(target.absoluteFilePath()).toStdWString();
    std::wstring temporary;
    HANDLE file = INVALID_HANDLE_VALUE;
    for (int attempt = 0; file == INVALID_HANDLE_VALUE; ++attempt) {
        temporary = native(temporaryPathFor(target)).toStdWString();
        file = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE &&
            (GetLastError() != ERROR_FILE_EXISTS || attempt == 100)) {
            return static_cast<SystemError>(GetLastError());
        }
    }
    SystemError error = 0;
    while (error == 0 && !bytes.empty()) {
        DWORD written = 0;
        const auto piece = static_cast<DWORD>(std::min(bytes.size(), kLargestWrite));
        if (!WriteFile(file, bytes.data(), piece, &written, nullptr)) {
            error = static_cast<SystemError>(GetLastError());
        } else if (written == 0) {
            error = ERROR_WRITE_FAULT;
        } else {
            bytes.remove_prefix(written);
        }
    }
    if (error == 0 && !FlushFileBuffers(file)) {
        error = static_cast<SystemError>(GetLastError());
    }
    if (!CloseHandle(file) && error == 0) {
        error = static_cast<SystemError>(GetLastError());
    }
    // Refused over a read-only file, which keeps its owner's protection.
    if (error == 0 && !MoveFileExW(temporary.c_str(), finalPath.c_str(),
                                   MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        error = static_cast<SystemError>(GetLastError());
    }
    if (error != 0) {
        DeleteFileW(temporary.c_str());
    }
    return error;
}

// MOVEFILE_WRITE_THROUGH has returned only once the rename was on the disk.
SystemError syncFolderOf(const QFileInfo&) {
    return 0;
}

#else

QString nonRegularKind(const QString& path) {
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0 || S_ISREG(status.st_mode)) {
        return {};
    }
    if (S_ISDIR(status.st_mode)) {
        return QStringLiteral("a folder");
    }
    if (S_ISFIFO(status.st_mode)) {
        return QStringLiteral("a FIFO (named pipe)");
    }
    if (S_ISSOCK(status.st_mode)) {
        return QStringLiteral("a socket");
    }
    if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode)) {
        return QStringLiteral("a device");
    }
    return QStringLiteral("not a regular file");
}

SystemError writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), std::min(bytes.size(), kLargestWrite));
        if (written < 0 && errno != EINTR) {
            return errno;
        }
        if (written == 0) {
            return EIO;
        }
        if (written > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(written));
        }
    }
    return 0;
}

QString userName(uid_t id) {
    passwd entry{};
    passwd* found = nullptr;
    char buffer[1024];
    return ::getpwuid_r(id, &entry, buffer, sizeof buffer, &found) == 0 && found != nullptr
               ? QString::fromLocal8Bit(found->pw_name)
               : QStringLiteral("user %1").arg(id);
}

QString groupName(gid_t id) {
    group entry{};
    group* found = nullptr;
    char buffer[1024];
    return ::getgrgid_r(id, &entry, buffer, sizeof buffer, &found) == 0 && found != nullptr
               ? QString::fromLocal8Bit(found->gr_name)
               : QStringLiteral("group %1").arg(id);
}

QString ownerText(const struct stat& status) {
    return QStringLiteral("%1 (group %2)").arg(userName(status.st_uid), groupName(status.st_gid));
}

// A new file belongs to the user and group of the process that makes it, so a save by anyone
// but the owner (root most of all) would hand the file to them, and its owner might no longer
// write it. Root may give it back; anyone may keep a group they belong to. Returns what could
// not be kept, said for the user, or nothing; a save of one's own file changes nothing here.
QString keepOwner(int fd, const struct stat& old) {
    struct stat made {};
    if (::fstat(fd, &made) != 0 || (made.st_uid == old.st_uid && made.st_gid == old.st_gid) ||
        ::fchown(fd, old.st_uid, old.st_gid) == 0) {
        return {};
    }
    const SystemError refused = errno;
    if (made.st_gid != old.st_gid && ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) == 0) {
        made.st_gid = old.st_gid;
    }
    if (made.st_uid == old.st_uid && made.st_gid == old.st_gid) {
        return {};
    }
    return QStringLiteral("it now belongs to %1 instead of %2, which may no longer be able to "
                          "write it; the system would not give it back (%3)")
        .arg(ownerText(made), ownerText(old), qt_error_string(refused));
}

SystemError replaceWith(const QFileInfo& target, std::string_view bytes, QString& notice) {
    const QByteArray finalPath = QFile::encodeName(target.absoluteFilePath());
    struct stat old {};
    const bool exists = ::stat(finalPath.constData(), &old) == 0;
    // A rename replaces even a read-only file; one its owner protected is refused, as a
    // write in place would be.
    if (exists && ::faccessat(AT_FDCWD, finalPath.constData(), W_OK, AT_EACCESS) != 0) {
        return errno;
    }
    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0; ++attempt) {
        temporary = QFile::encodeName(temporaryPathFor(target));
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && (errno != EEXIST || attempt == 100)) {
            return errno;
        }
    }
    // Best effort: file systems without Unix modes (FAT or NTFS mounts, where game folders
    // often live) refuse it, and the file is whole all the same. The mode comes after the
    // owner, whose change may clear it.
    if (exists) {
        notice = keepOwner(fd, old);
        ::fchmod(fd, old.st_mode & 0777);
    }
    SystemError error = writeAll(fd, bytes);
    if (error == 0 && ::fdatasync(fd) != 0) {
        error = errno;
    }
    if (::close(fd) != 0 && error == 0) {
        error = errno;
    }
    if (error == 0 && ::rename(temporary.constData(), finalPath.constData()) != 0) {
        error = errno;
    }
    if (error != 0) {
        ::unlink(temporary.constData());
    }
    return error;
}

// A rename lives in the folder's entries, which reach the disk only when the folder does: until
// then a power cut can bring back the old file.
SystemError syncFolderOf(const QFileInfo& target) {
    const int folder = ::open(QFile::encodeName(target.absolutePath()).constData(),
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) {
        return errno;
    }
    SystemError error = 0;
    // Some network and FUSE file systems cannot sync a folder at all; there is nothing more
    // to wait for there.
    if (::fsync(folder) != 0 && errno != EINVAL && errno != ENOTSUP) {
        error = errno;
    }
    ::close(folder);
    return error;
}

#endif

} // namespace

FileSaveResult saveFileAtomically(const QString& path, std::string_view bytes,
                                  const QString& linkFolder) {
    const auto failure = [&path](const QString& reason) {
        return FileSaveResult{QStringLiteral("Could not save %1: %2").arg(native(path), reason),
                              {}};
    };
    QFileInfo target(path);
    if (target.isSymbolicLink()) {
        const QString resolved = target.canonicalFilePath();
        const QString root = QFileInfo(linkFolder).canonicalFilePath();
        const bool inside = !resolved.isEmpty() && !root.isEmpty() &&
                            resolved.startsWith(root + QLatin1Char('/'), kPathCase) &&
                            QFileInfo(resolved).isFile() && nonRegularKind(resolved).isEmpty();
        if (!inside) {
            return failure(
                QStringLiteral("it is a symbolic link to %1, which is not a regular file inside %2")
                    .arg(native(resolved.isEmpty() ? target.symLinkTarget() : resolved),
                         native(linkFolder)));
        }
        target = QFileInfo(resolved);
    }
    if (const QString kind = nonRegularKind(target.absoluteFilePath()); !kind.isEmpty()) {
        return failure(QStringLiteral("it is %1, not a regular file").arg(kind));
    }
    QString ownerNotice;
    if (const SystemError error = replaceWith(target, bytes, ownerNotice); error != 0) {
        return failure(reasonFor(error));
    }
    if (const SystemError error = syncFolderOf(target); error != 0) {
        return failure(QStringLiteral("the new file is in place but may not survive a power cut: "
                                      "its folder could not be synced to disk (%1)")
                           .arg(reasonFor(error)));
    }
    removeStaleTemporaries(target);
    if (ownerNotice.isEmpty()) {
        return {};
    }
    return {std::nullopt, QStringLiteral("Saved %1, but %2").arg(native(path), ownerNotice)};
}

std::optional<QString> writeFileAtomically(const QString& path, std::string_view bytes,
                                           const QString& linkFolder) {
    return saveFileAtomically(path, bytes, linkFolder).failure;
}

} // namespace vestora
