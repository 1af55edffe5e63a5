// The atomic write on Unix: open, write, fdatasync, close and rename, each checked, then the
// folder's fsync.
#include "files/atomicwrite.h"

#include "core/words.h"
#include "files/savetemporaries.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <limits>
#include <optional>
#include <system_error>
#include <utility>

// Buffered writers (stdio, streams, QFile, QSaveFile in Qt 6.4) ignore failures of the final
// flush, the sync or the close, so a full disk could rename an empty file over the old one.
// The steps are made here directly, each result checked.

namespace vestora {
namespace {

namespace fs = std::filesystem;

// errno; 0 for success.
using SystemError = int;

// Large texts are written in pieces a single write call can take on every system.
constexpr std::size_t kLargestWrite = std::size_t{1} << 30;

std::string systemWords(SystemError error) {
    return std::generic_category().message(error);
}

std::string reasonFor(SystemError error) {
    const bool full = error == ENOSPC || error == EDQUOT;
    return full ? withArguments(utf8Words("vestora::FileFailure", "the disk is full (%1)"),
                                {systemWords(error)})
                : systemWords(error);
}

// Why the file at path is refused when it is not a regular file; empty otherwise.
std::string nonRegularReason(const fs::path& path) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0 || S_ISREG(status.st_mode)) {
        return {};
    }
    if (S_ISDIR(status.st_mode)) {
        return utf8Words("vestora::FileFailure", "it is a folder, not a regular file");
    }
    if (S_ISFIFO(status.st_mode)) {
        return utf8Words("vestora::FileFailure", "it is a FIFO (named pipe), not a regular file");
    }
    if (S_ISSOCK(status.st_mode)) {
        return utf8Words("vestora::FileFailure", "it is a socket, not a regular file");
    }
    if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode)) {
        return utf8Words("vestora::FileFailure", "it is a device, not a regular file");
    }
    return utf8Words("vestora::FileFailure", "it is not a regular file");
}

bool isRegularFile(const fs::path& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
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

std::string userName(uid_t id) {
    passwd entry{};
    passwd* found = nullptr;
    char buffer[1024];
    return ::getpwuid_r(id, &entry, buffer, sizeof buffer, &found) == 0 && found != nullptr
               ? std::string(found->pw_name)
               : withArguments(utf8Words("vestora::FileFailure", "user %1"), {std::to_string(id)});
}

std::string groupName(gid_t id) {
    group entry{};
    group* found = nullptr;
    char buffer[1024];
    return ::getgrgid_r(id, &entry, buffer, sizeof buffer, &found) == 0 && found != nullptr
               ? std::string(found->gr_name)
               : withArguments(utf8Words("vestora::FileFailure", "group %1"), {std::to_string(id)});
}

std::string ownerText(const struct stat& status) {
    //: %1 is a user's name, %2 a group's.
    return withArguments(utf8Words("vestora::FileFailure", "%1 (group %2)"),
                         {userName(status.st_uid), groupName(status.st_gid)});
}

// A new file belongs to the user and group of the process that makes it, so a write by anyone
// but the owner (root most of all) would hand the file to them, and its owner might no longer
// write it. Root may give it back; anyone may keep a group they belong to. Returns what could
// not be kept, said for the user, or nothing; a write of one's own file changes nothing here.
std::string keepOwner(int fd, const struct stat& old) {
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
    //: %1 and %2 are owners ("anna (group users)"), %3 the system's own reason.
    return withArguments(utf8Words("vestora::FileFailure",
                                   "it now belongs to %1 instead of %2, which may no longer be "
                                   "able to write it; the system would not give it back (%3)"),
                         {ownerText(made), ownerText(old), systemWords(refused)});
}

SystemError replaceWith(const fs::path& target, std::string_view bytes, std::string& notice) {
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    // A rename replaces even a read-only file; one its owner protected is refused, as a
    // write in place would be.
    if (exists && ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
        return errno;
    }
    fs::path temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0; ++attempt) {
        temporary = temporaryPathFor(target);
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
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
    if (error == 0 && ::rename(temporary.c_str(), target.c_str()) != 0) {
        error = errno;
    }
    if (error != 0) {
        ::unlink(temporary.c_str());
    }
    return error;
}

// A rename lives in the folder's entries, which reach the disk only when the folder does: until
// then a power cut can bring back the old file.
SystemError syncFolderOf(const fs::path& target) {
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return errno;
    }
    SystemError error = 0;
    // Some network and FUSE file systems cannot sync a folder at all; there is nothing more
    // to wait for there.
    if (::fsync(fd) != 0 && errno != EINVAL && errno != ENOTSUP) {
        error = errno;
    }
    ::close(fd);
    return error;
}

// Whether path lies inside folder, below it; both are canonical.
bool isBelow(const fs::path& path, const fs::path& folder) {
    const auto [inFolder, inPath] =
        std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
    return inFolder == folder.end() && inPath != path.end();
}

// What a link leads to, for a message: where it resolves to, else its own target made
// absolute.
fs::path linkTarget(const fs::path& link, const std::optional<fs::path>& resolved) {
    if (resolved) {
        return *resolved;
    }
    std::error_code error;
    const fs::path target = fs::read_symlink(link, error);
    return target.is_absolute()
               ? target
               : (fs::absolute(link, error).parent_path() / target).lexically_normal();
}

Failure failure(FailureKind kind, std::string reason) {
    return {kind, std::move(reason)};
}

} // namespace

std::int64_t currentProcessId() {
    return static_cast<std::int64_t>(::getpid());
}

bool processIsRunning(std::int64_t process) {
    // EPERM: it runs, as another user.
    return process > 0 && process <= std::numeric_limits<pid_t>::max() &&
           (::kill(static_cast<pid_t>(process), 0) == 0 || errno == EPERM);
}

std::string pathForMessage(const fs::path& path) {
    return path.string();
}

Result<FileWritten> replaceFileAtomically(const fs::path& path, std::string_view bytes,
                                          const fs::path& linkFolder) {
    fs::path target = path;
    struct stat status {};
    if (::lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode)) {
        std::error_code error;
        std::optional<fs::path> resolved = fs::canonical(path, error);
        if (error) {
            resolved.reset();
        }
        const fs::path root = fs::canonical(linkFolder, error);
        const bool inside =
            resolved && !error && isBelow(*resolved, root) && isRegularFile(*resolved);
        if (!inside) {
            return failure(
                FailureKind::NotRegularFile,
                withArguments(utf8Words("vestora::FileFailure",
                                        "it is a symbolic link to %1, which is not a "
                                        "regular file inside %2"),
                              {linkTarget(path, resolved).string(), linkFolder.string()}));
        }
        target = *resolved;
    }
    if (std::string reason = nonRegularReason(target); !reason.empty()) {
        return failure(FailureKind::NotRegularFile, std::move(reason));
    }
    FileWritten result;
    if (const SystemError error = replaceWith(target, bytes, result.ownerNotice); error != 0) {
        return failure(FailureKind::System, reasonFor(error));
    }
    if (const SystemError error = syncFolderOf(target); error != 0) {
        return failure(FailureKind::NotDurable,
                       withArguments(utf8Words("vestora::FileFailure",
                                               "the new file is in place but may not survive a "
                                               "power cut: its folder could not be synced to "
                                               "disk (%1)"),
                                     {reasonFor(error)}));
    }
    removeStaleTemporaries(target);
    return result;
}

} // namespace vestora
