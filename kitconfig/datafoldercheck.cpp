#include "kitconfig/datafoldercheck.h"

#include "kitconfig/configtext.h"
#include "kitconfig/kitfilename.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <exception>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <unordered_map>

namespace vestora {
namespace {

// Folders handed to the readers ahead of the walk. A reader hands out the sub-folders of
// the folder it examined at once while fewer than kAhead folders wait to be taken, so the
// readers keep each other busy without waking the walk; the walk hands out kLookAhead
// sub-folders of a folder ahead of the one it takes when no reader did. Both bound the
// results that wait for their turn, so memory stays flat.
constexpr std::size_t kAhead = 256;
constexpr std::size_t kLookAhead = 48;
constexpr std::size_t kWakeBatch = 16;

constexpr std::string_view kKitFile = kKitFileName;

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

// Reads the open file fd whole, as readKitFile promises.
KitFileReadResult readOpenFile(int fd, std::uint64_t limit, std::string& bytes) {
    KitFileReadResult result;
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        result.reason = systemReason(errno);
        return result;
    }
    if (!S_ISREG(status.st_mode)) {
        result.outcome = KitFileRead::NotRegularFile;
        return result;
    }
    result.size = static_cast<std::uint64_t>(status.st_size);
    if (result.size > limit) {
        result.outcome = KitFileRead::TooLarge;
        return result;
    }
    // One byte more than the file holds, so that the read that fills it tells a file that
    // grew since fstat; it may grow up to the limit.
    bytes.resize(result.size + 1);
    std::size_t filled = 0;
    for (;;) {
        const ssize_t n = ::read(fd, bytes.data() + filled, bytes.size() - filled);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            result.reason = systemReason(errno);
            return result;
        }
        if (n == 0) {
            break;
        }
        const bool shortRead = static_cast<std::size_t>(n) < bytes.size() - filled;
        filled += static_cast<std::size_t>(n);
        if (filled > limit) {
            result.size = filled;
            result.outcome = KitFileRead::TooLarge;
            return result;
        }
        // A regular file reads short at its end: no further call to hear so, when the end
        // is where fstat put it.
        if (shortRead && filled == result.size) {
            break;
        }
        if (filled == bytes.size()) {
            bytes.resize(std::min<std::uint64_t>(limit, filled * 2) + 1);
        }
    }
    bytes.resize(filled);
    result.size = filled;
    result.outcome = KitFileRead::Read;
    return result;
}

std::string_view typeName(unsigned char type) {
    switch (type) {
    case DT_DIR:
        return "a folder";
    case DT_FIFO:
        return "a FIFO";
    case DT_BLK:
    case DT_CHR:
        return "a device";
    case DT_SOCK:
        return "a socket";
    default:
        return "no regular file";
    }
}

unsigned char typeOfMode(mode_t mode) {
    return S_ISREG(mode)    ? DT_REG
           : S_ISDIR(mode)  ? DT_DIR
           : S_ISLNK(mode)  ? DT_LNK
           : S_ISFIFO(mode) ? DT_FIFO
           : S_ISCHR(mode)  ? DT_CHR
           : S_ISBLK(mode)  ? DT_BLK
           : S_ISSOCK(mode) ? DT_SOCK
                            : DT_UNKNOWN;
}

Finding folderFinding(FindingKind kind, std::string_view name, std::string detail) {
    return {kind, 0, {}, std::string(name), {}, std::move(detail)};
}

// The findings of the kit file config.txt of type type in the open folder folderFd.
std::vector<Finding> kitFileFindings(int folderFd, unsigned char type,
                                     const DataFolderCheckOptions& options, std::string& bytes) {
    const std::string name(kKitFile);
    if (type == DT_LNK) {
        struct stat target {};
        if (::fstatat(folderFd, name.c_str(), &target, 0) != 0) {
            return {folderFinding(FindingKind::Unreadable, name,
                                  "could not read config.txt: " + systemReason(errno))};
        }
        type = typeOfMode(target.st_mode);
    }
    if (type != DT_REG) {
        return {folderFinding(FindingKind::NotRegularFile, name,
                              "config.txt is " + std::string(typeName(type)) +
                                  ", not a file: it is not opened")};
    }
    // Not waiting on open keeps a FIFO that took the file's place from stopping the reader.
    const FileDescriptor file(
        ::openat(folderFd, name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    const KitFileReadResult read =
        file.get() < 0 ? KitFileReadResult{KitFileRead::Failed, 0, systemReason(errno)}
                       : readOpenFile(file.get(), options.kitFileLimit, bytes);
    switch (read.outcome) {
    case KitFileRead::Read:
        return checkKitFile(bytes);
    case KitFileRead::NotRegularFile:
        return {folderFinding(FindingKind::NotRegularFile, name,
                              "config.txt is no regular file: it is not read")};
    case KitFileRead::TooLarge:
        return {folderFinding(FindingKind::TooLarge, name,
                              "config.txt is " + std::to_string(read.size) +
                                  " bytes; kit files over " + std::to_string(options.kitFileLimit) +
                                  " bytes are not read")};
    case KitFileRead::Failed:
        break;
    }
    return {
        folderFinding(FindingKind::Unreadable, name, "could not read config.txt: " + read.reason)};
}

// A folder handed to a reader, and what the reader made of it.
struct FolderJob {
    std::string relative; // also the key of its result
    std::string path;
    bool followLink = false; // only for the data folder itself
};

struct FolderResult {
    std::vector<std::string> subfolders; // real folders, not links to them; sorted
    bool holdsKitFile = false;           // an entry named config.txt in any case
    std::vector<Finding> findings;       // of the kit file, when it holds one
    std::string error;                   // why the folder could not be listed
    bool subfoldersHandedOut = false;    // the reader handed them to the readers
};

// Calls each(name, type) for every entry of the open folder fd but "." and "..", in the
// order the file system gives them; false with the system's error when listing fails. The
// entries come a buffer at a time straight from the kernel: the check lists every folder of
// the data folder, and the listing costs more than reading the kit files.
template <typename Each> bool forEachEntry(int fd, Each&& each, int& error) {
    alignas(dirent64) std::array<char, 32 * 1024> buffer;
    for (;;) {
        const ssize_t n = ::getdents64(fd, buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            error = n < 0 ? errno : 0;
            return n == 0;
        }
        for (std::size_t pos = 0; pos < static_cast<std::size_t>(n);) {
            const auto* entry = reinterpret_cast<const dirent64*>(buffer.data() + pos);
            pos += entry->d_reclen;
            const std::string_view name = entry->d_name;
            if (name != "." && name != "..") {
                each(name, entry->d_type);
            }
        }
    }
}

// Lists one folder and, when it holds a kit file, reads and checks it.
FolderResult examine(const FolderJob& job, const DataFolderCheckOptions& options,
                     std::string& bytes) {
    FolderResult result;
    const FileDescriptor folder(::open(job.path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC |
                                                             (job.followLink ? 0 : O_NOFOLLOW)));
    if (folder.get() < 0) {
        result.error = systemReason(errno);
        return result;
    }
    std::optional<unsigned char> kitEntry;
    std::vector<std::string> kitFileLikeNames;
    int error = 0;
    const bool listed = forEachEntry(
        folder.get(),
        [&](std::string_view name, unsigned char type) {
            if (type == DT_UNKNOWN) {
                struct stat status {};
                const std::string path(name);
                type = ::fstatat(folder.get(), path.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0
                           ? typeOfMode(status.st_mode)
                           : static_cast<unsigned char>(DT_UNKNOWN);
            }
            if (name == kKitFile) {
                kitEntry = type;
            } else if (type == DT_DIR) {
                result.subfolders.emplace_back(name);
            } else if (name.size() == kKitFile.size()) {
                kitFileLikeNames.emplace_back(name);
            }
        },
        error);
    if (!listed) {
        result.error = systemReason(error);
        result.subfolders.clear();
        return result;
    }
    std::sort(result.subfolders.begin(), result.subfolders.end());
    if (kitEntry) {
        result.holdsKitFile = true;
        result.findings = kitFileFindings(folder.get(), *kitEntry, options, bytes);
    } else {
        std::sort(kitFileLikeNames.begin(), kitFileLikeNames.end());
        if (const auto variant = kitFileNameCaseVariant(kitFileLikeNames)) {
            result.holdsKitFile = true;
            result.findings = {folderFinding(
                FindingKind::KitFileNameCase, *variant,
                "the kit file is named " + *variant +
                    "; the editor reads only config.txt, so it shows the previous kit's values "
                    "here")};
        }
    }
    return result;
}

std::string joined(const std::string& parent, const std::string& name) {
    return parent.empty() ? name : parent + '/' + name;
}

// The readers examine folders and hand out their sub-folders; the calling thread walks
// the results in order, handing out what no reader did.
class DataFolderCheck {
public:
    DataFolderCheck(const std::function<void(const KitFolderFindings&)>& onKitFolder,
                    const std::atomic<bool>& cancel, const DataFolderCheckOptions& options)
        : onKitFolder_(onKitFolder), cancel_(cancel), options_(options) {
        for (unsigned i = 0; i < std::max(options.readers, 1U); ++i) {
            readers_.emplace_back([this] { examineFolders(); });
        }
    }
    ~DataFolderCheck() {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        jobAdded_.notify_all();
        for (std::thread& reader : readers_) {
            reader.join();
        }
    }
    DataFolderCheck(const DataFolderCheck&) = delete;
    DataFolderCheck& operator=(const DataFolderCheck&) = delete;

    DataFolderCheckSummary run(const std::filesystem::path& dataFolder) {
        const std::string path = dataFolder.string();
        issue({{}, path, true});
        const FolderResult root = take({});
        if (!root.error.empty()) {
            summary_.error = path + ": " + root.error;
            return summary_;
        }
        if (root.holdsKitFile) {
            deliver({{}, root.findings});
        }
        walk(root, {}, path);
        summary_.cancelled = cancelled();
        return summary_;
    }

private:
    [[nodiscard]] bool cancelled() const { return cancel_.load(std::memory_order_relaxed); }

    void walk(const FolderResult& parent, const std::string& relative, const std::string& path) {
        const std::vector<std::string>& names = parent.subfolders;
        std::size_t handedOut = parent.subfoldersHandedOut ? names.size() : 0;
        const auto handOutUpTo = [&](std::size_t end) {
            for (; handedOut < std::min(end, names.size()); ++handedOut) {
                issue({joined(relative, names[handedOut]), path + '/' + names[handedOut], false});
            }
        };
        handOutUpTo(kLookAhead);
        // Leaf folders without a kit file, waiting for a sibling that makes them kit folders.
        std::vector<std::string> waiting;
        bool kitsHere = false;
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (cancelled()) {
                return;
            }
            const std::string childRelative = joined(relative, names[i]);
            const FolderResult child = take(childRelative);
            handOutUpTo(i + 1 + kLookAhead);
            if (!child.error.empty()) {
                deliver({childRelative,
                         {folderFinding(FindingKind::Unreadable, {},
                                        "could not list the folder: " + child.error)}});
            } else if (child.holdsKitFile) {
                kitsHere = true;
                for (std::string& folder : waiting) {
                    deliverWithoutKitFile(std::move(folder));
                }
                waiting.clear();
                deliver({childRelative, child.findings});
            } else if (child.subfolders.empty()) {
                if (kitsHere) {
                    deliverWithoutKitFile(childRelative);
                } else {
                    waiting.push_back(childRelative);
                }
            }
            walk(child, childRelative, path + '/' + names[i]);
        }
    }

    void deliverWithoutKitFile(std::string folder) {
        deliver(
            {std::move(folder),
             {folderFinding(FindingKind::NoKitFile, {},
                            "no config.txt: the editor shows the previous kit's values here")}});
    }

    void deliver(const KitFolderFindings& kit) {
        if (cancelled()) {
            return;
        }
        ++summary_.kitFolders;
        if (!kit.findings.empty()) {
            ++summary_.kitFoldersWithFindings;
        }
        for (const Finding& finding : kit.findings) {
            ++summary_.findingsOfKind[static_cast<std::size_t>(finding.kind)];
        }
        onKitFolder_(kit);
    }

    void issue(FolderJob job) {
        {
            const std::lock_guard lock(mutex_);
            jobs_.push_back(std::move(job));
            ++waitingToBeTaken_;
        }
        jobAdded_.notify_one();
    }

    FolderResult take(const std::string& relative) {
        std::unique_lock lock(mutex_);
        awaited_ = relative;
        storedSinceAwaited_ = 0;
        awaitedStored_ = false;
        resultAdded_.wait(lock, [&] { return results_.contains(relative); });
        const auto found = results_.find(relative);
        FolderResult result = std::move(found->second);
        results_.erase(found);
        --waitingToBeTaken_;
        return result;
    }

    void examineFolders() {
        std::string bytes; // one buffer per reader, reused for every kit file
        for (;;) {
            FolderJob job;
            {
                std::unique_lock lock(mutex_);
                jobAdded_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
                if (stopping_) {
                    return;
                }
                job = std::move(jobs_.front());
                jobs_.pop_front();
            }
            FolderResult result;
            if (!cancelled()) {
                try {
                    result = examine(job, options_, bytes);
                } catch (const std::exception& error) {
                    result.error = error.what();
                }
            }
            bool awaited = false;
            bool handedOut = false;
            {
                const std::lock_guard lock(mutex_);
                const std::size_t count = result.subfolders.size();
                if (count > 0 && !cancelled() && waitingToBeTaken_ + count <= kAhead) {
                    for (const std::string& name : result.subfolders) {
                        jobs_.push_back({joined(job.relative, name), job.path + '/' + name, false});
                    }
                    waitingToBeTaken_ += count;
                    result.subfoldersHandedOut = handedOut = true;
                }
                // The walk waits for one result; woken only once a few more are there, or
                // the readers run out of folders, it takes them in one go.
                ++storedSinceAwaited_;
                awaitedStored_ = awaitedStored_ || job.relative == awaited_;
                awaited = awaitedStored_ && (storedSinceAwaited_ >= kWakeBatch || jobs_.empty());
                results_.emplace(std::move(job.relative), std::move(result));
            }
            if (handedOut) {
                jobAdded_.notify_all();
            }
            // Only the result the walk waits for wakes it.
            if (awaited) {
                resultAdded_.notify_one();
            }
        }
    }

    const std::function<void(const KitFolderFindings&)>& onKitFolder_;
    const std::atomic<bool>& cancel_;
    const DataFolderCheckOptions options_;
    DataFolderCheckSummary summary_;

    std::mutex mutex_;
    std::condition_variable jobAdded_;
    std::condition_variable resultAdded_;
    std::deque<FolderJob> jobs_;
    std::unordered_map<std::string, FolderResult> results_;
    std::size_t waitingToBeTaken_ = 0; // handed out, by anyone, and not yet taken
    std::string awaited_;
    std::size_t storedSinceAwaited_ = 0;
    bool awaitedStored_ = false;
    bool stopping_ = false;
    std::vector<std::thread> readers_;
};

} // namespace

DataFolderCheckSummary
checkDataFolder(const std::filesystem::path& dataFolder,
                const std::function<void(const KitFolderFindings&)>& onKitFolder,
                const std::atomic<bool>& cancel, const DataFolderCheckOptions& options) {
    DataFolderCheck check(onKitFolder, cancel, options);
    return check.run(dataFolder);
}

KitFileReadResult readKitFile(const std::filesystem::path& path, std::uint64_t limit,
                              std::string& bytes) {
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0) {
        return {KitFileRead::Failed, 0, systemReason(errno)};
    }
    return readOpenFile(file.get(), limit, bytes);
}

} // namespace vestora
