// Changing the same fields in many kits at once: the kit folders of a data folder, a filter on
// their paths, and for each kit a plan (the minimal edit of its kit file, or why it is left
// alone), written and undone one kit at a time. A caller that plans, writes and drops one kit
// after another holds one kit file at a time, whatever the number of kits.
#pragma once

#include "kitconfig/minimaledit.h"

#include <atomic>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vestora {

struct KitFolderList {
    // Relative to the data folder, names joined by "/" ("uni/Team A/ga"; "" for the data
    // folder itself), sorted byte by byte.
    std::vector<std::string> folders;
    // Folders below the data folder that could not be listed, each "uni/Team B: <reason>":
    // kits there are missing from folders.
    std::vector<std::string> unlisted;
    // Why the data folder itself could not be listed, naming it; empty when it was.
    std::string error;
    // Whether cancel stopped the walk; folders then holds what was found so far.
    bool cancelled = false;
};

// Every kit folder of the data folder: a folder, the data folder or one below it, that holds
// an entry named config.txt in any case (a CONFIG.TXT too, which planKit then refuses).
// Symbolic links to folders are not followed, so nothing outside the data folder is listed;
// folders are opened as the data folder check opens them (files/filesystem.h). Setting
// cancel stops the walk within one folder.
[[nodiscard]] KitFolderList listKitFolders(const std::filesystem::path& dataFolder,
                                           const std::atomic<bool>& cancel);

// listKitFolders' folders; error says why the data folder could not be listed, or, when some
// folder below it could not be, names the first ("could not list uni/Team B: <reason>")
// beside the kits found elsewhere. Nothing but an empty list when cancelled.
[[nodiscard]] std::vector<std::string> kitFolders(const std::filesystem::path& dataFolder,
                                                  const std::atomic<bool>& cancel,
                                                  std::string& error);

// Whether a kit folder's relative path matches filter, ignoring ASCII case.
// - "" matches every path.
// - Text without * or ? matches when it is part of the path: "team a" matches
//   "uni/Team A/ga", and so does "a/g".
// - With * (any run of characters but "/") or ? (one character but "/"), the filter's
//   "/"-separated parts match the path's last parts, whole and in order: "*/ga" matches every
//   kit folder named ga, "uni/*/ga" matches "uni/Team A/ga" and "x/uni/Team A/ga" but not
//   "uni/Team A/ga/old". A filter starting with "/" matches the whole path: "/uni/*" matches
//   "uni/Team A" but not "uni/Team A/ga".
[[nodiscard]] bool kitPathMatches(std::string_view relativePath, std::string_view filter);

// A field whose value a plan changes: oldValue as the loader reads it (nothing when the file
// lacks the key or the loader reads no value), newValue the assigned one.
struct FieldChange {
    std::size_t field;
    std::optional<std::string> oldValue;
    std::string newValue;
    friend bool operator==(const FieldChange&, const FieldChange&) = default;
};

struct KitPlan {
    std::string folder; // relative to the data folder, as kitFolders gives it
    enum class Action { Write, AlreadyHeld, Refused } action = Action::Refused;
    // Why Refused: the kit file is named in other case (CONFIG.TXT), is no regular file, a
    // link leading out of the data folder, too large (over the editor's 1 MiB), cannot be
    // read, or the folder cannot be opened. UTF-8, in the user's language.
    std::string reason;
    std::string oldBytes; // the kit file as read, for Write and AlreadyHeld
    std::string newBytes; // what Write writes; empty otherwise
    // The assigned fields whose value the loader reads differently after the write, in
    // field-table order.
    std::vector<FieldChange> changes;
};

// Reads the kit folder's config.txt (folder relative to dataFolder) and plans the minimal
// edit of it (minimallyEditedKitFile): Write when its bytes change, AlreadyHeld when the
// loader reads every assigned value already, Refused with the reason when it cannot be read
// as the editor reads kit files or the result would be too large to be read back. Writes
// nothing. Assignments of values their fields do not accept are skipped.
[[nodiscard]] KitPlan planKit(const std::filesystem::path& dataFolder, const std::string& folder,
                              std::span<const FieldAssignment> assignments);

struct KitWriteResult {
    bool written = false;
    // Why not, when nothing was written, or why the written file may not be as it should
    // ("the new file is in place but may not survive a power cut ..."): to follow
    // "<folder>/config.txt: ". UTF-8, in the user's language.
    std::string reason;
    // After a write, what the new file could not keep of the old one's owner (see
    // FileWritten); empty when all was kept.
    std::string notice;
};

// Writes plan.newBytes over the kit file through the atomic write (files/atomicwrite.h), but
// only while the file still holds plan.oldBytes: else nothing is written and the reason says
// it changed on disk since it was read. A plan that is not Write writes nothing (its reason,
// or none for AlreadyHeld).
[[nodiscard]] KitWriteResult writePlannedKit(const std::filesystem::path& dataFolder,
                                             const KitPlan& plan);

// Undoes writePlannedKit: puts plan.oldBytes back while the file still holds plan.newBytes; a
// file changed since is left alone, and the reason says so.
[[nodiscard]] KitWriteResult restorePlannedKit(const std::filesystem::path& dataFolder,
                                               const KitPlan& plan);

} // namespace vestora
