#include "check/datafoldercheck.h"

#include "core/words.h"
#include "files/filesystem.h"
#include "kitconfig/configtext.h"
#include "kitconfig/utf8.h"

#ifdef __linux__
#include <sched.h>
#endif

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <exception>
#include <iterator>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>

namespace vestora {
namespace {

// Folders handed to the readers ahead of the walk. A reader examines the few sub-folders
// of the folder it examined (a team's kits) itself, or hands out the sub-folders at once,
// while fewer than kAhead folders wait to be taken, so the readers keep each other busy
// without waking the walk; the walk hands out kLookAhead sub-folders of a folder ahead of
// the one it takes when no reader did. Both bound the results that wait for their turn, so
// memory stays flat.
constexpr std::size_t kAhead = 256;
constexpr std::size_t kLookAhead = 48;
constexpr std::size_t kWakeBatch = 16;
// Sub-folders a reader examines itself, at once, rather than handing them out.
constexpr std::size_t kExaminedAtOnce = 16;

constexpr std::string_view kKitFile = kKitFileName;

// Why a config.txt of type type is not opened.
std::string notOpened(EntryType type) {
    switch (type) {
    case EntryType::Folder:
        return words("vestora::DataFolderCheck",
                     "config.txt is a folder, not a file: it is not opened");
    case EntryType::Fifo:
        return words("vestora::DataFolderCheck",
                     "config.txt is a FIFO, not a file: it is not opened");
    case EntryType::Device:
        return words("vestora::DataFolderCheck",
                     "config.txt is a device, not a file: it is not opened");
    case EntryType::Socket:
        return words("vestora::DataFolderCheck",
                     "config.txt is a socket, not a file: it is not opened");
    default:
        return words("vestora::DataFolderCheck",
                     "config.txt is no regular file, not a file: it is not opened");
    }
}

Finding folderFinding(FindingKind kind, std::string_view name, std::string detail) {
    return {kind, 0, {}, std::string(name), {}, std::move(detail)};
}

// A path from the text OpenFolder takes.
std::filesystem::path pathOfText(const std::string& text) {
#ifdef _WIN32
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
#else
    return text;
#endif
}

// Whether path is folder or lies inside it; both are canonical.
bool isInside(const std::filesystem::path& path, const std::filesystem::path& folder) {
    return std::mismatch(folder.begin(), folder.end(), path.begin(), path.end()).first ==
           folder.end();
}

// The path of the folder at relative in the data folder at dataFolder; made only where a
// folder is opened by its path or a link in it is followed, which few are.
std::string pathOf(const std::string& dataFolder, const std::string& relative) {
    return relative.empty() ? dataFolder : dataFolder + '/' + relative;
}

// The finding for a config.txt link in the folder at folderPath that leads out of the data
// folder root (canonical), whose file is then never opened; nothing when it stays inside.
std::optional<Finding> linkLeadingOutside(const std::string& folderPath,
                                          const std::filesystem::path& root) {
    const std::filesystem::path link = pathOfText(folderPath) / kKitFile;
    std::error_code error;
    const std::filesystem::path target = std::filesystem::canonical(link, error);
    if (error || isInside(target, root)) {
        // A link to nothing is told by the look behind it.
        return std::nullopt;
    }
    return folderFinding(
        FindingKind::LinkOutside, kKitFile,
        withArguments(words("vestora::DataFolderCheck",
                            "config.txt is a symbolic link to %1, outside the data folder: it "
                            "is not read"),
                      {folderPathText(target)}));
}

// The findings of the kit file config.txt of type type in folder, the folder at relative in
// the data folder at dataFolder, root once canonical.
std::vector<Finding> kitFileFindings(OpenFolder& folder, const std::string& dataFolder,
                                     const std::string& relative, const std::filesystem::path& root,
                                     EntryType type, const DataFolderCheckOptions& options,
                                     std::string& bytes, std::size_t& notesLeftOut) {
    const std::string name(kKitFile);
    if (type == EntryType::Link) {
        if (std::optional<Finding> outside =
                linkLeadingOutside(pathOf(dataFolder, relative), root)) {
            return {std::move(*outside)};
        }
        const Result<EntryType> behind = folder.typeBehindLink(name);
        if (!behind) {
            return {folderFinding(
                FindingKind::Unreadable, name,
                withArguments(words("vestora::DataFolderCheck", "could not read config.txt: %1"),
                              {behind.failure().reason}))};
        }
        type = *behind;
    }
    if (type != EntryType::RegularFile) {
        return {folderFinding(FindingKind::NotRegularFile, name, notOpened(type))};
    }
    const Result<Done> read = folder.readFile(name, options.kitFileLimit, bytes);
    if (read) {
        return options.notes ? checkKitFile(bytes) : checkKitFileProblems(bytes, notesLeftOut);
    }
    switch (read.failure().kind) {
    case FailureKind::NotRegularFile:
        return {folderFinding(
            FindingKind::NotRegularFile, name,
            words("vestora::DataFolderCheck", "config.txt is no regular file: it is not read"))};
    case FailureKind::TooLarge:
        return {folderFinding(
            FindingKind::TooLarge, name,
            withArguments(
                words("vestora::DataFolderCheck",
                      "config.txt is %1 bytes; kit files over %2 bytes are not read"),
                {std::to_string(read.failure().size), std::to_string(options.kitFileLimit)}))};
    default:
        break;
    }
    return {folderFinding(
        FindingKind::Unreadable, name,
        withArguments(words("vestora::DataFolderCheck", "could not read config.txt: %1"),
                      {read.failure().reason}))};
}

// Readers for options.readers 0: one a processor beside the walk's, which examines folders
// too. Beyond four, the readers and the walk spend more time handing folders over than they
// gain; on Linux, only the processors this process may run on count (taskset, a container's
// set), since more threads than those only take turns on them.
unsigned readersForThisMachine() {
    unsigned processors = std::thread::hardware_concurrency();
#ifdef __linux__
    if (cpu_set_t allowed; sched_getaffinity(0, sizeof allowed, &allowed) == 0) {
        processors = static_cast<unsigned>(CPU_COUNT(&allowed));
    }
#endif
    return std::clamp(processors, 2U, 5U) - 1;
}

// A folder handed to a reader, and what the reader made of it.
struct FolderJob {
    std::string relative;    // also the key of its result
    bool followLink = false; // only for the data folder itself
    // The open folder that holds it, when the reader that listed that folder handed it out:
    // opened by name in it, the system does not walk the whole path again.
    std::shared_ptr<const OpenFolder> parent;
    std::string name;
};

// The folder at relative, opened by its path.
FolderJob jobAt(std::string relative, bool followLink = false) {
    FolderJob job;
    job.relative = std::move(relative);
    job.followLink = followLink;
    return job;
}

std::string joined(const std::string& parent, const std::string& name) {
    return parent.empty() ? name : parent + '/' + name;
}

// The sub-folder name of the folder of job, which is open as folder.
FolderJob jobIn(const FolderJob& job, const std::shared_ptr<OpenFolder>& folder,
                const std::string& name) {
    FolderJob child = jobAt(joined(job.relative, name));
    child.parent = folder;
    child.name = name;
    return child;
}

struct FolderResult {
    // The folder, open while the reader works on it and while its sub-folders wait to be
    // opened by name in it; closed before the result waits for the walk.
    std::shared_ptr<OpenFolder> folder;
    std::vector<std::string> subfolders; // real folders, not links to them; sorted
    bool holdsKitFile = false;           // an entry named config.txt in any case
    std::vector<Finding> findings;       // of the kit file, when it holds one
    std::size_t notesLeftOut = 0;
    std::string error;                // why the folder could not be listed
    bool subfoldersHandedOut = false; // the reader handed them to the readers, or examined them
    // The sub-folders' results, in their order, when the reader examined them with it.
    std::vector<FolderResult> examinedWithIt;
};

// Lists one folder of the data folder at dataFolder, root once canonical, and, when it
// holds a kit file, reads and checks it.
FolderResult examine(const FolderJob& job, const std::string& dataFolder,
                     const std::filesystem::path& root, const DataFolderCheckOptions& options,
                     std::string& bytes) {
    FolderResult result;
    result.folder =
        job.parent ? std::make_shared<OpenFolder>(*job.parent, job.name)
                   : std::make_shared<OpenFolder>(pathOf(dataFolder, job.relative), job.followLink);
    OpenFolder& folder = *result.folder;
    if (!folder.error().empty()) {
        result.error = folder.error();
        return result;
    }
    Result<FolderListing> listed =
        listFolder(folder, kKitFile, {.fileNames = false, .resolveLinks = false});
    if (!listed) {
        result.error = listed.failure().reason;
        return result;
    }
    result.subfolders = std::move(listed->folders);
    const std::optional<EntryType> kitEntry = listed->named;
    const std::optional<std::string>& variant = listed->caseVariant;
    if (kitEntry) {
        result.holdsKitFile = true;
        if (const auto& twin = variant) {
            //: %1 is the other file's name, config.txt in other case ("CONFIG.TXT").
            result.findings.push_back(folderFinding(
                FindingKind::KitFileTwin, *twin,
                withArguments(words("vestora::DataFolderCheck",
                                    "config.txt has a twin named %1 here; the editor reads and "
                                    "saves config.txt, but the game on Windows may read %1 "
                                    "instead"),
                              {*twin})));
        }
        std::vector<Finding> ofKitFile = kitFileFindings(
            folder, dataFolder, job.relative, root, *kitEntry, options, bytes, result.notesLeftOut);
        result.findings.insert(result.findings.end(), std::make_move_iterator(ofKitFile.begin()),
                               std::make_move_iterator(ofKitFile.end()));
    } else {
        if (variant) {
            result.holdsKitFile = true;
            result.findings = {folderFinding(
                FindingKind::KitFileNameCase, *variant,
                withArguments(words("vestora::DataFolderCheck",
                                    "the kit file is named %1; the editor reads only config.txt, "
                                    "so it shows the previous kit's values here"),
                              {*variant}))};
        }
    }
    return result;
}

// The first name on a kit folder's relative path that is not valid UTF-8. Names on Windows
// come from UTF-16 and are always valid.
std::optional<std::string> nameNotUtf8(std::string_view relative) {
    while (!relative.empty()) {
        const std::size_t end = std::min(relative.find('/'), relative.size());
        const std::string_view name = relative.substr(0, end);
        if (!isValidUtf8(name)) {
            return std::string(name);
        }
        relative.remove_prefix(std::min(end + 1, relative.size()));
    }
    return std::nullopt;
}

// The readers examine folders and hand out their sub-folders; the calling thread walks
// the results in order, handing out what no reader did, and examines folders too while the
// result it needs is not there.
class DataFolderCheck {
public:
    DataFolderCheck(const std::function<void(const KitFolderFindings&)>& onKitFolder,
                    const std::atomic<bool>& cancel, const DataFolderCheckOptions& options)
        : onKitFolder_(onKitFolder), cancel_(cancel), options_(options) {
        const unsigned readers = options.readers == 0 ? readersForThisMachine() : options.readers;
        for (unsigned i = 0; i < readers; ++i) {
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
        const std::string path = folderPathText(dataFolder);
        std::error_code error;
        // Set before the first folder is handed out; the readers only read it. A data folder
        // that cannot be resolved is not listed either, and says why.
        root_ = std::filesystem::canonical(dataFolder, error);
        dataFolder_ = path;
        issue(jobAt({}, true));
        FolderResult root = take({});
        if (!root.error.empty()) {
            summary_.error = path + ": " + root.error;
            return summary_;
        }
        if (root.holdsKitFile) {
            deliver({{}, std::move(root.findings), root.notesLeftOut});
        }
        walk(root, {});
        summary_.cancelled = cancelled();
        return summary_;
    }

private:
    [[nodiscard]] bool cancelled() const { return cancel_.load(std::memory_order_relaxed); }

    void walk(FolderResult& parent, const std::string& relative) {
        const std::vector<std::string>& names = parent.subfolders;
        std::size_t handedOut = parent.subfoldersHandedOut ? names.size() : 0;
        const auto handOutUpTo = [&](std::size_t end) {
            for (; handedOut < std::min(end, names.size()); ++handedOut) {
                issue(jobAt(joined(relative, names[handedOut])));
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
            FolderResult child =
                parent.examinedWithIt.empty() ? take(childRelative) : takeExaminedWith(parent, i);
            handOutUpTo(i + 1 + kLookAhead);
            if (!child.error.empty()) {
                deliver({childRelative,
                         {folderFinding(FindingKind::Unreadable, {},
                                        withArguments(words("vestora::DataFolderCheck",
                                                            "could not list the folder: %1"),
                                                      {child.error}))}});
            } else if (child.holdsKitFile) {
                kitsHere = true;
                for (std::string& folder : waiting) {
                    deliverWithoutKitFile(std::move(folder));
                }
                waiting.clear();
                deliver({childRelative, std::move(child.findings), child.notesLeftOut});
            } else if (child.subfolders.empty()) {
                if (kitsHere) {
                    deliverWithoutKitFile(childRelative);
                } else {
                    waiting.push_back(childRelative);
                }
            }
            walk(child, childRelative);
        }
    }

    void deliverWithoutKitFile(std::string folder) {
        deliver({std::move(folder),
                 {folderFinding(FindingKind::NoKitFile, {},
                                words("vestora::DataFolderCheck",
                                      "no config.txt: the editor shows the previous kit's values "
                                      "here"))}});
    }

    void deliver(KitFolderFindings kit) {
        if (cancelled()) {
            return;
        }
        if (auto name = nameNotUtf8(kit.folder)) {
            kit.findings.insert(
                kit.findings.begin(),
                folderFinding(FindingKind::NameNotUtf8, *name,
                              withArguments(words("vestora::DataFolderCheck",
                                                  "the folder name %1 is not valid UTF-8: the "
                                                  "editor can neither show nor open this kit; "
                                                  "rename the folder"),
                                            {*name})));
        }
        ++summary_.kitFolders;
        if (!kit.findings.empty() || kit.notesLeftOut > 0) {
            ++summary_.kitFoldersWithFindings;
        }
        summary_.findingsOfKind[static_cast<std::size_t>(FindingKind::UnknownLine)] +=
            kit.notesLeftOut;
        if (std::any_of(kit.findings.begin(), kit.findings.end(), [](const Finding& finding) {
                return findingLevel(finding.kind) == FindingLevel::Problem;
            })) {
            ++summary_.kitFoldersWithProblems;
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

    // The result of the index-th sub-folder of parent, examined with it.
    FolderResult takeExaminedWith(FolderResult& parent, std::size_t index) {
        --waitingToBeTaken_;
        return std::move(parent.examinedWithIt[index]);
    }

    // The result of the folder at relative. While it is not there and folders wait to be
    // examined, the walk examines them as a reader does rather than sleep: two threads keep
    // two cores busy, where a sleeping walk and its wake-ups left one idle for a while.
    FolderResult take(const std::string& relative) {
        std::unique_lock lock(mutex_);
        for (;;) {
            if (const auto found = results_.find(relative); found != results_.end()) {
                FolderResult result = std::move(found->second);
                results_.erase(found);
                --waitingToBeTaken_;
                return result;
            }
            if (!jobs_.empty()) {
                examineNext(lock, walkWork_);
                continue;
            }
            awaited_ = relative;
            storedSinceAwaited_ = 0;
            awaitedStored_ = false;
            resultAdded_.wait(lock, [&] { return results_.contains(relative); });
        }
    }

    FolderResult examineUnlessCancelled(const FolderJob& job, std::string& bytes) {
        FolderResult result;
        if (!cancelled()) {
            try {
                result = examine(job, dataFolder_, root_, options_, bytes);
            } catch (const std::exception& error) {
                result.error = error.what();
            }
        }
        return result;
    }

    // What one examining thread keeps between folders.
    struct Examiner {
        std::string bytes; // reused for every kit file
        // The folder taken and those examined with it, in the order examined; never grown
        // past its first size, so that the first stays where it is.
        std::vector<std::pair<FolderJob, FolderResult>> examined;
        Examiner() { examined.reserve(kExaminedAtOnce + 1); }
    };

    void examineFolders() {
        Examiner own;
        std::unique_lock lock(mutex_);
        for (;;) {
            jobAdded_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_) {
                return;
            }
            examineNext(lock, own);
        }
    }

    // Takes the first folder waiting, examines it and stores what it found. Called and
    // returning with lock held and, on the call, a folder waiting.
    void examineNext(std::unique_lock<std::mutex>& lock, Examiner& own) {
        std::vector<std::pair<FolderJob, FolderResult>>& examined = own.examined;
        examined.emplace_back(std::move(jobs_.front()), FolderResult{});
        jobs_.pop_front();
        lock.unlock();
        examined.front().second = examineUnlessCancelled(examined.front().first, own.bytes);
        // A folder of a few sub-folders (a team's kits) has them examined here at once, in
        // the folder open at hand, and all stored in one go: the readers and the walk meet
        // once for them, not once for each.
        {
            const auto& [job, result] = examined.front();
            const std::size_t count = result.subfolders.size();
            if (count > 0 && count <= kExaminedAtOnce && !cancelled() &&
                waitingToBeTaken_.load(std::memory_order_relaxed) + count <= kAhead) {
                for (const std::string& name : result.subfolders) {
                    FolderJob child = jobIn(job, result.folder, name);
                    FolderResult found = examineUnlessCancelled(child, own.bytes);
                    examined.emplace_back(std::move(child), std::move(found));
                }
                examined.front().second.subfoldersHandedOut = true;
            }
        }
        bool handedOut = false;
        lock.lock();
        // Counted as handed out, by this thread, once stored.
        waitingToBeTaken_ += examined.size() - 1;
        for (auto& [job, result] : examined) {
            const std::size_t count = result.subfolders.size();
            if (count > 0 && !result.subfoldersHandedOut && !cancelled() &&
                waitingToBeTaken_ + count <= kAhead) {
                for (const std::string& name : result.subfolders) {
                    jobs_.push_back(jobIn(job, result.folder, name));
                }
                waitingToBeTaken_ += count;
                result.subfoldersHandedOut = handedOut = true;
            }
            // Open folders stay few: only those whose sub-folders wait in the queue.
            result.folder.reset();
        }
        // The sub-folders examined with the folder taken go with its result: the walk takes
        // them from there, without looking each up.
        auto& [job, result] = examined.front();
        for (std::size_t i = 1; i < examined.size(); ++i) {
            result.examinedWithIt.push_back(std::move(examined[i].second));
        }
        // The walk waits for one result; woken only once a few more are there, or the
        // readers run out of folders, it takes them in one go.
        ++storedSinceAwaited_;
        awaitedStored_ = awaitedStored_ || job.relative == awaited_;
        results_.emplace(std::move(job.relative), std::move(result));
        const bool awaited = awaitedStored_ && (storedSinceAwaited_ >= kWakeBatch || jobs_.empty());
        lock.unlock();
        if (handedOut) {
            jobAdded_.notify_all();
        }
        // Only the result the walk waits for wakes it.
        if (awaited) {
            resultAdded_.notify_one();
        }
        // Closes the folder the sub-folders were opened in.
        examined.clear();
        lock.lock();
    }

    const std::function<void(const KitFolderFindings&)>& onKitFolder_;
    const std::atomic<bool>& cancel_;
    const DataFolderCheckOptions options_;
    // The data folder as given, and with every link resolved, which kit file links must not
    // leave; set before the first folder is handed out, and only read by the readers.
    std::string dataFolder_;
    std::filesystem::path root_;
    DataFolderCheckSummary summary_;
    Examiner walkWork_; // for the folders the walk examines while it waits

    std::mutex mutex_;
    std::condition_variable jobAdded_;
    std::condition_variable resultAdded_;
    std::deque<FolderJob> jobs_;
    std::unordered_map<std::string, FolderResult> results_;
    // Handed out, by anyone, and not yet taken; changed under the lock but for the taking
    // of folders examined with another, read without it where a folder or two more do not
    // matter.
    std::atomic<std::size_t> waitingToBeTaken_ = 0;
    std::string awaited_;
    std::size_t storedSinceAwaited_ = 0;
    bool awaitedStored_ = false;
    bool stopping_ = false;
    std::vector<std::thread> readers_;
};

} // namespace

std::size_t DataFolderCheckSummary::findingsAt(FindingLevel level) const {
    std::size_t count = 0;
    for (std::size_t kind = 0; kind < kFindingKindCount; ++kind) {
        if (findingLevel(static_cast<FindingKind>(kind)) == level) {
            count += findingsOfKind[kind];
        }
    }
    return count;
}

DataFolderCheckSummary
checkDataFolder(const std::filesystem::path& dataFolder,
                const std::function<void(const KitFolderFindings&)>& onKitFolder,
                const std::atomic<bool>& cancel, const DataFolderCheckOptions& options) {
    DataFolderCheck check(onKitFolder, cancel, options);
    return check.run(dataFolder);
}

} // namespace vestora
