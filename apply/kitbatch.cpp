/*
 * Finds kit folders, plans a minimal edit for each and writes or undoes it. listKitFolders gives
 * relative folder names, which kitPathMatches filters and planKit takes one at a time. The plan
 * carries the old and new bytes, and these are all that the write and the undo know:
 * writePlannedKit goes ahead only while the disk holds the old bytes, restorePlannedKit only while
 * it holds the new ones. Planning, writing and undoing read through readKitFileOf, so the same
 * refusals apply at each stage.
 */
#include "apply/kitbatch.h"

#include "core/words.h"

#include "files/atomicwrite.h"
#include "files/filesystem.h"
#include "kitconfig/configtext.h"
#include "kitconfig/kitvalues.h"

#include <algorithm>
#include <array>
#include <system_error>

namespace vestora {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kKitFile = kKitFileName;

// Changes only A to Z, whatever the locale: 'T' becomes 't', while the bytes of other UTF-8
// letters pass unchanged. So "É" and "é" stay different in filters.
constexpr char asciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// An empty parent is the data folder itself, and no "/" is put before the name: "" and "uni" give
// "uni", then "uni" and "Team A" give "uni/Team A".
std::string joined(const std::string& parent, std::string_view name) {
    return parent.empty() ? std::string(name) : parent + '/' + std::string(name);
}

// A path from UTF-8 text (Windows) or the system's bytes, as kit folders are named.
fs::path pathOfText(std::string_view text) {
#ifdef _WIN32
    // A char8_t string is taken as UTF-8; from a plain string Windows would decode the bytes in
    // its 8-bit code page.
    return fs::path(std::u8string(text.begin(), text.end()));
#else
    return fs::path(std::string(text));
#endif
}

fs::path kitFolderPath(const fs::path& dataFolder, const std::string& folder) {
    // Appending an empty path would leave a trailing separator, so the data folder is returned as
    // it is.
    return folder.empty() ? dataFolder : dataFolder / pathOfText(folder);
}

// Whether path is folder or lies inside it; both are canonical.
bool isInside(const fs::path& path, const fs::path& folder) {
    // Compares whole path components, not text: /d/GDB/uni is inside /d/GDB, but /d/GDB2 is not.
    // The folder contains path when its own components run out first; equal paths count as inside.
    return std::mismatch(folder.begin(), folder.end(), path.begin(), path.end()).first ==
           folder.end();
}

// Why a config.txt of type type is not opened.
std::string notOpened(EntryType type) {
    switch (type) {
    case EntryType::Folder:
        return utf8Words("vestora::KitBatch",
                         "config.txt is a folder, not a file: it is not opened");
    case EntryType::Fifo:
        return utf8Words("vestora::KitBatch",
                         "config.txt is a FIFO (named pipe), not a file: it is not opened");
    case EntryType::Device:
        return utf8Words("vestora::KitBatch",
                         "config.txt is a device, not a file: it is not opened");
    case EntryType::Socket:
        return utf8Words("vestora::KitBatch",
                         "config.txt is a socket, not a file: it is not opened");
    default:
        return utf8Words("vestora::KitBatch",
                         "config.txt is no regular file, not a file: it is not opened");
    }
}

// The kit file of the kit folder, read as the editor reads kit files, or nothing with the
// reason.
std::optional<std::string> readKitFileOf(const fs::path& dataFolder, const std::string& folder,
                                         std::string& reason) {
    const fs::path kitPath = kitFolderPath(dataFolder, folder);
    // Folders swapped for links since they were listed would lead the write elsewhere. What
    // cannot be resolved is told by opening it.
    std::error_code rootError;
    const fs::path root = fs::canonical(dataFolder, rootError);
    // True only when both paths could be resolved and path lies outside root. A failed lookup
    // gives false, and the steps that open the folder or the file then report the error. resolved
    // is filled for the message.
    const auto leadsOut = [&](const fs::path& path, fs::path& resolved) {
        std::error_code error;
        resolved = fs::canonical(path, error);
        return !rootError && !error && !isInside(resolved, root);
    };
    fs::path resolved;
    if (leadsOut(kitPath, resolved)) {
        reason = withArguments(
            utf8Words("vestora::KitBatch", "the kit folder leads out of the data folder, to %1"),
            {folderPathText(resolved)});
        return std::nullopt;
    }
    // The flag lets only the data folder itself be a link, as in listKitFolders.
    OpenFolder opened(folderPathText(kitPath), folder.empty());
    if (!opened.error().empty()) {
        reason = withArguments(utf8Words("vestora::KitBatch", "could not open the kit folder: %1"),
                               {opened.error()});
        return std::nullopt;
    }
    // Links are left unresolved, so a linked config.txt arrives as EntryType::Link and its target
    // can be examined below before anything is read.
    const Result<FolderListing> listed =
        listFolder(opened, kKitFile, {.fileNames = false, .resolveLinks = false});
    if (!listed) {
        reason = withArguments(utf8Words("vestora::KitBatch", "could not list the kit folder: %1"),
                               {listed.failure().reason});
        return std::nullopt;
    }
    const std::optional<EntryType>& kitEntry = listed->named;
    const std::optional<std::string>& variant = listed->caseVariant;
    // No exact config.txt. A name differing only in case gets its own message, since the user can
    // cure that by renaming.
    if (!kitEntry) {
        reason = variant ? withArguments(utf8Words("vestora::KitBatch",
                                                   "the kit file is named %1; the editor reads and "
                                                   "writes only config.txt: rename it to edit "
                                                   "the kit"),
                                         {*variant})
                         : utf8Words("vestora::KitBatch", "no config.txt");
        return std::nullopt;
    }
    const std::string name(kKitFile);
    EntryType type = *kitEntry;
    if (type == EntryType::Link) {
        // A link that stays inside the data folder is accepted and goes on to the type check; one
        // that leaves it is refused before its target is opened.
        if (leadsOut(kitPath / name, resolved)) {
            reason =
                withArguments(utf8Words("vestora::KitBatch",
                                        "config.txt is a symbolic link to %1, outside the data "
                                        "folder: it is not read"),
                              {folderPathText(resolved)});
            return std::nullopt;
        }
        const Result<EntryType> behind = opened.typeBehindLink(name);
        if (!behind) {
            reason = withArguments(utf8Words("vestora::KitBatch", "could not read config.txt: %1"),
                                   {behind.failure().reason});
            return std::nullopt;
        }
        type = *behind;
    }
    // Tested before the file is opened, because opening a FIFO for reading can wait until some
    // program writes to it.
    if (type != EntryType::RegularFile) {
        reason = notOpened(type);
        return std::nullopt;
    }
    std::string bytes;
    // The entry may have been replaced since it was listed, so the read can still report that it
    // is not a regular file. The size limit is applied here too, and the failure carries the size
    // for the message.
    const Result<Done> read = opened.readFile(name, kKitFileMaxBytes, bytes);
    if (read) {
        return bytes;
    }
    switch (read.failure().kind) {
    case FailureKind::NotRegularFile:
        reason = utf8Words("vestora::KitBatch", "config.txt is no regular file: it is not read");
        break;
    case FailureKind::TooLarge:
        reason =
            withArguments(utf8Words("vestora::KitBatch",
                                    "config.txt is %1 bytes; kit files over %2 bytes are not read"),
                          {std::to_string(read.failure().size), std::to_string(kKitFileMaxBytes)});
        break;
    default:
        reason = withArguments(utf8Words("vestora::KitBatch", "could not read config.txt: %1"),
                               {read.failure().reason});
        break;
    }
    return std::nullopt;
}

KitWriteResult writtenOver(const fs::path& dataFolder, const std::string& folder,
                           std::string_view bytes) {
    const Result<FileWritten> result = replaceFileAtomically(
        kitFolderPath(dataFolder, folder) / std::string(kKitFile), bytes, dataFolder);
    if (result) {
        return {true, {}, result->ownerNotice};
    }
    // NotDurable means the new file did take the old one's place. The result then has written true
    // and a reason as well, so callers must look at both.
    const bool inPlace = result.failure().kind == FailureKind::NotDurable;
    return {inPlace, result.failure().reason, {}};
}

// The "/"-separated parts of text.
std::vector<std::string_view> parts(std::string_view text) {
    // Splits without copying: the views point into text, which must outlive them. "uni/ga" gives
    // two parts, "" gives none, and "a//b" gives an empty part in the middle.
    std::vector<std::string_view> result;
    if (text.empty()) {
        return result;
    }
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find('/', start);
        // For the last part end is npos, and substr cuts the oversized count at the end of the
        // text.
        result.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos) {
            return result;
        }
        start = end + 1;
    }
}

// The length of the UTF-8 character that starts at pos: its first byte and the continuation
// bytes after it.
std::size_t characterLength(std::string_view text, std::size_t pos) {
    // Starts one past pos, so the length is at least 1 even on a stray byte and the callers' loops
    // move on. For "é", bytes C3 A9, the second has the continuation pattern and the length is 2.
    std::size_t end = pos + 1;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
        ++end;
    }
    return end - pos;
}

// Whether one part of a path matches one part of a filter with * and ?.
bool partMatches(std::string_view text, std::string_view pattern) {
    // Walks both strings once and remembers only the latest star: star is its place in the
    // pattern, starText the place in the text where the pattern after it is tried. For "*a" on
    // "gaga", the first "a" matches but text is left over, so the star is stretched until the
    // final "a" fits.
    std::size_t t = 0;
    std::size_t p = 0;
    std::size_t star = std::string_view::npos;
    std::size_t starText = 0;
    while (t < text.size()) {
        if (p < pattern.size() && pattern[p] == '?') {
            t += characterLength(text, t);
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            // The star takes nothing at first; the mismatch branch below lengthens it as needed.
            star = p++;
            starText = t;
        } else if (p < pattern.size() && asciiLower(pattern[p]) == asciiLower(text[t])) {
            ++p;
            ++t;
        } else if (star != std::string_view::npos) {
            // The star takes one more character; the pattern after it starts again.
            starText += characterLength(text, starText);
            t = starText;
            p = star + 1;
        } else {
            return false;
        }
    }
    // The text is used up, so stars left over match nothing; any other pattern character left over
    // means no match.
    while (p < pattern.size() && pattern[p] == '*') {
        ++p;
    }
    return p == pattern.size();
}

} // namespace

// Walks with an explicit stack instead of recursion, so a deep tree does not use up the call
// stack. A folder that holds a kit is still searched for kits below it.
KitFolderList listKitFolders(const fs::path& dataFolder, const std::atomic<bool>& cancel) {
    KitFolderList list;
    const std::string root = folderPathText(dataFolder);
    // Folders still to list, relative to the data folder; the data folder itself first.
    std::vector<std::string> pending{std::string()};
    while (!pending.empty()) {
        // Looked at once per folder. Relaxed order is enough, because the flag stands alone and no
        // other data is read on the strength of it.
        if (cancel.load(std::memory_order_relaxed)) {
            list.cancelled = true;
            break;
        }
        const std::string relative = std::move(pending.back());
        pending.pop_back();
        // Only the data folder itself may be a link; below it links are not followed.
        std::string path = root;
        if (!relative.empty()) {
            path += '/';
            path += relative;
        }
        OpenFolder folder(path, relative.empty());
        std::string error = folder.error();
        std::vector<std::string> subfolders;
        bool holdsKitFile = false;
        if (error.empty()) {
            // A kit folder by the check's rule: config.txt, or its case variant, whatever it is.
            Result<FolderListing> listed =
                listFolder(folder, kKitFile, {.fileNames = false, .resolveLinks = false});
            if (listed) {
                subfolders = std::move(listed->folders);
                // A file in other case counts as well, so planKit can tell the user about it
                // instead of the kit being passed over silently.
                holdsKitFile = listed->named || listed->caseVariant;
            } else {
                error = listed.failure().reason;
            }
        }
        if (!error.empty()) {
            // Only the first round has an empty relative path. A failure there ends the walk with
            // an error; a failure further down is noted and the walk goes on with the other
            // folders.
            if (relative.empty()) {
                list.error = std::move(path);
                list.error += ": ";
                list.error += error;
                return list;
            }
            std::string unlisted = relative;
            unlisted += ": ";
            unlisted += error;
            list.unlisted.push_back(std::move(unlisted));
            continue;
        }
        if (holdsKitFile) {
            list.folders.push_back(relative);
        }
        for (const std::string& name : subfolders) {
            pending.push_back(joined(relative, name));
        }
    }
    // The stack visits the last subfolder first, so both lists are sorted to give the same order
    // on every run.
    std::sort(list.folders.begin(), list.folders.end());
    std::sort(list.unlisted.begin(), list.unlisted.end());
    return list;
}

std::vector<std::string> kitFolders(const fs::path& dataFolder, const std::atomic<bool>& cancel,
                                    std::string& error) {
    KitFolderList list = listKitFolders(dataFolder, cancel);
    // Leaves error untouched, and drops the folders found so far, since a partial list could pass
    // for a whole one.
    if (list.cancelled) {
        return {};
    }
    error = !list.error.empty()     ? list.error
            : list.unlisted.empty() ? std::string()
                                    : "could not list " + list.unlisted.front();
    // Moved explicitly, because a member of a local object is not moved by a plain return.
    return std::move(list.folders);
}

bool kitPathMatches(std::string_view relativePath, std::string_view filter) {
    if (filter.empty()) {
        return true;
    }
    // Without a wildcard the filter is plain text looked for anywhere in the path, and its slashes
    // are compared like other characters.
    if (filter.find_first_of("*?") == std::string_view::npos) {
        const auto found =
            std::search(relativePath.begin(), relativePath.end(), filter.begin(), filter.end(),
                        [](char a, char b) { return asciiLower(a) == asciiLower(b); });
        return found != relativePath.end();
    }
    const bool whole = filter.starts_with('/');
    if (whole) {
        filter.remove_prefix(1);
    }
    while (filter.ends_with('/')) {
        filter.remove_suffix(1);
    }
    const std::vector<std::string_view> wanted = parts(filter);
    const std::vector<std::string_view> path = parts(relativePath);
    // The data folder's own path is "" and has no parts, so a wildcard filter does not match it.
    if (wanted.size() > path.size() || (whole && wanted.size() != path.size())) {
        return false;
    }
    const std::size_t first = path.size() - wanted.size();
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        if (!partMatches(path[first + i], wanted[i])) {
            return false;
        }
    }
    return true;
}

KitPlan planKit(const fs::path& dataFolder, const std::string& folder,
                std::span<const FieldAssignment> assignments) {
    KitPlan plan;
    plan.folder = folder;
    std::optional<std::string> bytes = readKitFileOf(dataFolder, folder, plan.reason);
    if (!bytes) {
        plan.action = KitPlan::Action::Refused;
        return plan;
    }
    plan.oldBytes = std::move(*bytes);
    std::string edited = minimallyEditedKitFile(plan.oldBytes, assignments);
    // The byte comparison decides whether there is work; a kit that already holds the values is
    // not rewritten.
    if (edited == plan.oldBytes) {
        plan.action = KitPlan::Action::AlreadyHeld;
        return plan;
    }
    // The undo reads the file back under the same limit, so a larger result could be written but
    // not restored.
    if (edited.size() > kKitFileMaxBytes) {
        plan.action = KitPlan::Action::Refused;
        plan.reason = withArguments(
            utf8Words("vestora::KitBatch", "the new config.txt would be %1 bytes; kit files over "
                                           "%2 bytes are not read"),
            {std::to_string(edited.size()), std::to_string(kKitFileMaxBytes)});
        return plan;
    }
    // One slot per field; null means not assigned. The pointers look into assignments, which
    // outlives this call. If a field comes twice, the last accepted value is the one reported.
    std::array<const std::string*, kKitFieldCount> wanted{};
    for (const FieldAssignment& assignment : assignments) {
        if (assignment.field < kKitFieldCount &&
            fieldValueAccepted(kKitFields[assignment.field], assignment.value)) {
            wanted[assignment.field] = &assignment.value;
        }
    }
    std::array<FieldReading, kKitFieldCount> readings{};
    // When no configuration text can be had from the old file, the readings stay empty and each
    // wanted value is reported as new.
    if (const std::optional<std::string> configuration = configurationTextFromFile(plan.oldBytes)) {
        readings = fieldReadings(*configuration);
    }
    for (std::size_t i = 0; i < kKitFieldCount; ++i) {
        // An empty reading differs from every value, so a missing key counts as a change with no
        // old value. Walking by index gives the field-table order.
        if (wanted[i] != nullptr && readings[i].text != *wanted[i]) {
            plan.changes.push_back({i, std::move(readings[i].text), *wanted[i]});
        }
    }
    plan.action = KitPlan::Action::Write;
    plan.newBytes = std::move(edited);
    return plan;
}

KitWriteResult writePlannedKit(const fs::path& dataFolder, const KitPlan& plan) {
    if (plan.action != KitPlan::Action::Write) {
        return {false, plan.action == KitPlan::Action::Refused ? plan.reason : std::string(), {}};
    }
    std::string reason;
    // Read again just before writing, through the same checks as in planKit, so edits made since
    // planning are noticed and left alone.
    const std::optional<std::string> now = readKitFileOf(dataFolder, plan.folder, reason);
    if (!now) {
        return {false, reason, {}};
    }
    if (*now != plan.oldBytes) {
        return {false,
                utf8Words("vestora::KitBatch",
                          "config.txt changed on disk since it was read; it is left as it is"),
                {}};
    }
    return writtenOver(dataFolder, plan.folder, plan.newBytes);
}

KitWriteResult restorePlannedKit(const fs::path& dataFolder, const KitPlan& plan) {
    if (plan.action != KitPlan::Action::Write) {
        // Nothing was written for such a plan, so there is nothing to undo and no reason to give.
        return {};
    }
    std::string reason;
    const std::optional<std::string> now = readKitFileOf(dataFolder, plan.folder, reason);
    if (!now) {
        return {false, reason, {}};
    }
    // Tested before the newBytes comparison, so undoing twice, or after a failed write, gives an
    // empty result and no complaint.
    if (*now == plan.oldBytes) {
        return {}; // as it was: the write did not happen or was undone
    }
    if (*now != plan.newBytes) {
        return {false,
                utf8Words("vestora::KitBatch",
                          "config.txt changed on disk since it was written; it is left as it is"),
                {}};
    }
    return writtenOver(dataFolder, plan.folder, plan.oldBytes);
}

} // namespace vestora
