// A fault injector for trying saves against a failing disk: preloaded into a program
// (LD_PRELOAD), it makes one kind of file call fail, as a full or broken disk would, for files
// under one folder only, so the rest of the program (test output, Qt's own files) runs as usual.
// It is set by environment variables, read at every call, so a test can change them between
// saves:
//   VESTORA_FAULT_FOLDER  absolute folder whose files fail; unset, nothing fails
//   VESTORA_FAULT_CALL    write, fsync (also fdatasync), close, rename (also renameat and
//                         renameat2), or dirsync: fsync of the folder itself or a folder
//                         under it, as a save makes after its rename
//   VESTORA_FAULT_ERROR   ENOSPC, EDQUOT, EIO or EROFS as errno; kill, to kill the
//                         process at that call, before it happens; or pause, to make the
//                         call wait a few milliseconds, as a busy disk does, and then happen
//   VESTORA_FAULT_AFTER   for write: bytes each file takes before its writes fail, so a write
//                         comes back short and the next one fails (default 0)
// A close that fails has closed the descriptor, as a real one does.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

template <typename Function> Function* following(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

// Bytes written so far through each descriptor under the folder, for VESTORA_FAULT_AFTER.
constexpr int kTrackedDescriptors = 4096;
std::size_t writtenThrough[kTrackedDescriptors];

bool armed(const char* call) {
    const char* chosen = std::getenv("VESTORA_FAULT_CALL");
    return chosen != nullptr && std::strcmp(chosen, call) == 0;
}

bool underFolder(const std::string& path) {
    const char* folder = std::getenv("VESTORA_FAULT_FOLDER");
    if (folder == nullptr || *folder == '\0') {
        return false;
    }
    const std::size_t length = std::strlen(folder);
    return path.compare(0, length, folder) == 0 && path.size() > length && path[length] == '/';
}

// The path the kernel has for a descriptor: a file, or a folder for the *at calls.
std::string pathOf(int fd) {
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char path[4096];
    const ssize_t length = readlink(link, path, sizeof path);
    return length > 0 ? std::string(path, static_cast<std::size_t>(length)) : std::string();
}

std::string absolute(int folderFd, const char* path) {
    if (path == nullptr || path[0] == '/') {
        return path != nullptr ? path : "";
    }
    if (folderFd != AT_FDCWD) {
        return pathOf(folderFd) + '/' + path;
    }
    char cwd[4096];
    return getcwd(cwd, sizeof cwd) != nullptr ? std::string(cwd) + '/' + path : path;
}

// For VESTORA_FAULT_ERROR=pause: waits, and says that the call is then to happen as usual.
bool pausedOnly() {
    constexpr useconds_t kPause = 3000;
    const char* chosen = std::getenv("VESTORA_FAULT_ERROR");
    if (chosen == nullptr || std::strcmp(chosen, "pause") != 0) {
        return false;
    }
    usleep(kPause);
    return true;
}

// The failure the settings ask for: errno set and -1, or the end of the process.
int fail() {
    const char* chosen = std::getenv("VESTORA_FAULT_ERROR");
    if (chosen != nullptr && std::strcmp(chosen, "kill") == 0) {
        std::raise(SIGKILL);
    }
    struct Named {
        const char* name;
        int value;
    };
    static constexpr Named kErrors[] = {
        {"ENOSPC", ENOSPC}, {"EDQUOT", EDQUOT}, {"EIO", EIO}, {"EROFS", EROFS}};
    errno = EIO;
    for (const Named& error : kErrors) {
        if (chosen != nullptr && std::strcmp(chosen, error.name) == 0) {
            errno = error.value;
        }
    }
    return -1;
}

bool folderSyncFails(int fd) {
    struct stat status {};
    if (!armed("dirsync") || fstat(fd, &status) != 0 || !S_ISDIR(status.st_mode)) {
        return false;
    }
    const std::string path = pathOf(fd);
    const char* folder = std::getenv("VESTORA_FAULT_FOLDER");
    return underFolder(path) || (folder != nullptr && *folder != '\0' && path == folder);
}

bool renameFails(int oldFolder, const char* oldPath, int newFolder, const char* newPath) {
    return armed("rename") &&
           (underFolder(absolute(oldFolder, oldPath)) ||
            underFolder(absolute(newFolder, newPath))) &&
           !pausedOnly();
}

} // namespace

// These stand in for the C library's own functions, declared in its headers with its own
// parameter names.
// NOLINTBEGIN(readability-inconsistent-declaration-parameter-name)
extern "C" {

// A program looks this up to know that the injector is loaded.
[[gnu::visibility("default")]] extern const int vestora_fault_injector = 1;

// The system headers name these parameters with reserved names; ours are readable.
// NOLINTBEGIN(readability-inconsistent-declaration-parameter-name)
[[gnu::visibility("default")]] ssize_t write(int fd, const void* bytes, std::size_t count) {
    static auto* const real = following<ssize_t(int, const void*, std::size_t)>("write");
    if (!armed("write") || fd < 0 || fd >= kTrackedDescriptors || !underFolder(pathOf(fd)) ||
        pausedOnly()) {
        return real(fd, bytes, count);
    }
    const char* after = std::getenv("VESTORA_FAULT_AFTER");
    const std::size_t allowed = after != nullptr ? std::strtoul(after, nullptr, 10) : 0;
    std::size_t& written = writtenThrough[fd];
    if (written >= allowed) {
        return fail();
    }
    const ssize_t result = real(fd, bytes, std::min(count, allowed - written));
    if (result > 0) {
        written += static_cast<std::size_t>(result);
    }
    return result;
}

[[gnu::visibility("default")]] int fsync(int fd) {
    static auto* const real = following<int(int)>("fsync");
    const bool fails = (armed("fsync") && underFolder(pathOf(fd))) || folderSyncFails(fd);
    return fails && !pausedOnly() ? fail() : real(fd);
}

[[gnu::visibility("default")]] int fdatasync(int fd) {
    static auto* const real = following<int(int)>("fdatasync");
    return armed("fsync") && underFolder(pathOf(fd)) && !pausedOnly() ? fail() : real(fd);
}

[[gnu::visibility("default")]] int close(int fd) {
    static auto* const real = following<int(int)>("close");
    if (fd >= 0 && fd < kTrackedDescriptors) {
        writtenThrough[fd] = 0;
    }
    if (!armed("close") || !underFolder(pathOf(fd)) || pausedOnly()) {
        return real(fd);
    }
    const int result = fail();
    const int error = errno;
    real(fd);
    errno = error;
    return result;
}

[[gnu::visibility("default")]] int rename(const char* oldPath, const char* newPath) {
    static auto* const real = following<int(const char*, const char*)>("rename");
    return renameFails(AT_FDCWD, oldPath, AT_FDCWD, newPath) ? fail() : real(oldPath, newPath);
}

[[gnu::visibility("default")]] int renameat(int oldFolder, const char* oldPath, int newFolder,
                                            const char* newPath) {
    static auto* const real = following<int(int, const char*, int, const char*)>("renameat");
    return renameFails(oldFolder, oldPath, newFolder, newPath)
               ? fail()
               : real(oldFolder, oldPath, newFolder, newPath);
}

[[gnu::visibility("default")]] int renameat2(int oldFolder, const char* oldPath, int newFolder,
                                             const char* newPath, unsigned int flags) {
    static auto* const real =
        following<int(int, const char*, int, const char*, unsigned int)>("renameat2");
    return renameFails(oldFolder, oldPath, newFolder, newPath)
               ? fail()
               : real(oldFolder, oldPath, newFolder, newPath, flags);
}

// NOLINTEND(readability-inconsistent-declaration-parameter-name)

} // extern "C"
// NOLINTEND(readability-inconsistent-declaration-parameter-name)
