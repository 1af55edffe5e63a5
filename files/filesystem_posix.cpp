// The file system calls on Linux: folders opened with O_NOFOLLOW and listed with
// getdents64, files opened beside them with openat, never waiting on what they find.
#include "files/filesystem.h"

#include "files/readfailures.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <system_error>

namespace vestora {
namespace {

std::string systemReason(int error) {
    return std::generic_category().message(error);
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    [[nodiscard]] int get() const { return fd_; }

private:
    int fd_;
};

EntryType typeOfMode(mode_t mode) {
    return S_ISREG(mode)                    ? EntryType::RegularFile
           : S_ISDIR(mode)                  ? EntryType::Folder
           : S_ISLNK(mode)                  ? EntryType::Link
           : S_ISFIFO(mode)                 ? EntryType::Fifo
           : S_ISCHR(mode) || S_ISBLK(mode) ? EntryType::Device
           : S_ISSOCK(mode)                 ? EntryType::Socket
                                            : EntryType::Other;
}

Failure systemFailure(int error) {
    return {error == ENOENT ? FailureKind::Missing : FailureKind::System, systemReason(error)};
}

// Reads the open file fd whole into bytes, within limit.
Result<Done> readOpenFile(int fd, std::uint64_t limit, std::string& bytes) {
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        return systemFailure(errno);
    }
    if (!S_ISREG(status.st_mode)) {
        return notRegularFile(typeOfMode(status.st_mode));
    }
    const auto size = static_cast<std::uint64_t>(status.st_size);
    if (size > limit) {
        return tooLarge(size, limit);
    }
    // One byte more than the file holds, so that the read that fills it tells a file that
    // grew since fstat; it may grow up to the limit.
    bytes.resize(size + 1);
    std::size_t filled = 0;
    for (;;) {
        const ssize_t n = ::read(fd, bytes.data() + filled, bytes.size() - filled);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return systemFailure(errno);
        }
        if (n == 0) {
            break;
        }
        const bool shortRead = static_cast<std::size_t>(n) < bytes.size() - filled;
        filled += static_cast<std::size_t>(n);
        if (filled > limit) {
            return grewTooLarge(filled, limit);
        }
        // A regular file reads short at its end: no further call to hear so, when the end
        // is where fstat put it.
        if (shortRead && filled == size) {
            break;
        }
        if (filled == bytes.size()) {
            bytes.resize(std::min<std::uint64_t>(limit, filled * 2) + 1);
        }
    }
    bytes.resize(filled);
    return Done{};
}

EntryType typeOfEntry(unsigned char type) {
    switch (type) {
    case DT_REG:
        return EntryType::RegularFile;
    case DT_DIR:
        return EntryType::Folder;
    case DT_LNK:
        return EntryType::Link;
    case DT_FIFO:
        return EntryType::Fifo;
    case DT_BLK:
    case DT_CHR:
        return EntryType::Device;
    case DT_SOCK:
        return EntryType::Socket;
    default:
        return EntryType::Other;
    }
}

} // namespace

OpenFolder::OpenFolder(const std::string& path, bool followLink)
    : fd_(::open(path.c_str(),
                 O_RDONLY | O_DIRECTORY | O_CLOEXEC | (followLink ? 0 : O_NOFOLLOW))) {
    if (fd_ < 0) {
        error_ = systemReason(errno);
    }
}

OpenFolder::OpenFolder(const OpenFolder& parent, const std::string& name)
    : fd_(::openat(parent.fd_, name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW)) {
    if (fd_ < 0) {
        error_ = systemReason(errno);
    }
}

std::optional<FolderIdentity> OpenFolder::identity() const {
    struct stat status {};
    if (fd_ < 0 || ::fstat(fd_, &status) != 0) {
        return std::nullopt;
    }
    return FolderIdentity{static_cast<std::uint64_t>(status.st_dev),
                          static_cast<std::uint64_t>(status.st_ino)};
}

OpenFolder::~OpenFolder() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

// The entries come a buffer at a time straight from the kernel: the check lists every folder
// of the data folder, and the listing costs more than reading the kit files.
Result<Done> OpenFolder::list(const std::function<void(std::string_view, EntryType)>& each) {
    alignas(dirent64) std::array<char, 32 * 1024> buffer;
    for (;;) {
        const ssize_t n = ::getdents64(fd_, buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return systemFailure(errno);
        }
        if (n == 0) {
            return Done{};
        }
        for (std::size_t pos = 0; pos < static_cast<std::size_t>(n);) {
            const auto* entry = reinterpret_cast<const dirent64*>(buffer.data() + pos);
            pos += entry->d_reclen;
            const std::string_view name = entry->d_name;
            if (name == "." || name == "..") {
                continue;
            }
            EntryType type = typeOfEntry(entry->d_type);
            // Some file systems leave the type to a stat of the entry.
            if (entry->d_type == DT_UNKNOWN) {
                struct stat status {};
                if (::fstatat(fd_, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0) {
                    type = typeOfMode(status.st_mode);
                }
            }
            each(name, type);
        }
    }
}

Result<EntryType> OpenFolder::typeBehindLink(const std::string& name) {
    struct stat target {};
    if (::fstatat(fd_, name.c_str(), &target, 0) != 0) {
        return systemFailure(errno);
    }
    return typeOfMode(target.st_mode);
}

Result<Done> OpenFolder::readFile(const std::string& name, std::uint64_t limit,
                                  std::string& bytes) {
    // Not waiting on open keeps a FIFO that took the file's place from stopping the reader.
    const FileDescriptor file(
        ::openat(fd_, name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0) {
        return systemFailure(errno);
    }
    return readOpenFile(file.get(), limit, bytes);
}

std::string folderPathText(const std::filesystem::path& path) {
    return path.string();
}

Result<Done> readRegularFile(const std::filesystem::path& path, std::uint64_t limit,
                             std::string& bytes) {
    // Looked at before opening: opening a pipe or a device can block or act on the device.
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        return systemFailure(errno);
    }
    if (!S_ISREG(status.st_mode)) {
        return notRegularFile(typeOfMode(status.st_mode));
    }
    // Non-blocking and looked at again on the descriptor, in case something else took the
    // file's place in between.
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0) {
        return systemFailure(errno);
    }
    return readOpenFile(file.get(), limit, bytes);
}

} // namespace vestora
