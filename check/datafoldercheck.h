// Checking a whole data folder: every kit folder's findings, streamed in a fixed order
// while the walk goes on, with memory that does not grow with the number of kits.
#pragma once

#include "check/kitcheck.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace vestora {

struct KitFolderFindings {
    // The kit folder relative to the data folder, its names joined by "/"
    // ("uni/Team A/ga"); empty for the data folder itself.
    std::string folder;
    // Its findings: folder findings (no kit file, a name's case, a kit file that is no
    // regular file, cannot be read or is too large), else the kit file's (checkKitFile).
    // Empty for a kit folder without a fault.
    std::vector<Finding> findings;
    // Notes (lines the editor does not know, all of kind UnknownLine) left out of findings,
    // as DataFolderCheckOptions::notes asks.
    std::size_t notesLeftOut = 0;
};

struct DataFolderCheckOptions {
    // Threads that list folders and read and check kit files; 0 for one fewer than the
    // processors this process may run on, one to four (more only wait on each other). The
    // calling thread hands out folders and hands over findings, and while the folder it
    // waits for is not ready it lists and checks the folders waiting, as the readers do.
    unsigned readers = 0;
    // A kit file larger than this is a TooLarge finding and is not read.
    std::uint64_t kitFileLimit = std::uint64_t{1} << 20;
    // Whether notes are delivered among the findings; without, they are only counted (in
    // notesLeftOut and the summary), which spares making them.
    bool notes = true;
};

struct DataFolderCheckSummary {
    std::size_t kitFolders = 0;
    std::size_t kitFoldersWithFindings = 0;
    // Kit folders with at least one finding that is a problem, not a note.
    std::size_t kitFoldersWithProblems = 0;
    // Findings of each kind, indexed by FindingKind.
    std::array<std::size_t, kFindingKindCount> findingsOfKind{};
    // Whether cancel stopped the check before it was through.
    bool cancelled = false;
    // Why the data folder itself could not be checked (not there, not a folder, not
    // listable), naming it; empty when it was.
    std::string error;

    // Findings of the kinds of level.
    [[nodiscard]] std::size_t findingsAt(FindingLevel level) const;
};

// Walks dataFolder and checks its kit folders. A kit folder is a folder, the data folder
// or one below it, that holds an entry named config.txt in any case; or a folder below it
// without sub-folders whose parent holds such a kit folder beside it: a kit folder that
// lost its kit file, told apart from the data folder's other leaf folders (faces, balls)
// that hold no kits. A folder that cannot be listed is reported (Unreadable) whatever it is.
// Symbolic links to folders are not followed, so the walk stays inside the data folder
// and cannot run in circles; a config.txt that is a link is followed, as the loader does,
// but only while it leads to somewhere inside the data folder: a link leading out of it is a
// finding (LinkOutside), and nothing there is opened. A kit folder holding config.txt and a
// case variant of it (CONFIG.TXT) has a KitFileTwin finding beside the kit file's own.
// Nothing but a regular file is ever opened (a FIFO or device named config.txt is a
// finding), and no kit file is read beyond options.kitFileLimit.
//
// onKitFolder is called once per kit folder, on the calling thread, in walk order: names
// sorted byte by byte, a folder before its sub-folders, except that a folder without its
// kit file is told only once a sibling holding one is met. It is called for kit folders
// without findings too, so a window can show progress. The readers list the folders and
// read and check the kit files meanwhile, a bounded number of folders ahead of the calls,
// so memory does not grow with the data folder. Setting cancel stops the check soon
// (within one folder per reader): no call follows, and the summary says cancelled.
// Exceptions from onKitFolder end the check and propagate.
//
// On Windows names and reasons are UTF-8. Links are the reparse points that stand for
// another name (symbolic links, junctions); what a config.txt link leads to is opened for
// its attributes alone until it shows to be a file. A CONFIG.TXT is the kit file name's case
// variant there too, though Windows would open it as config.txt: the loader reads only
// config.txt by that name.
DataFolderCheckSummary
checkDataFolder(const std::filesystem::path& dataFolder,
                const std::function<void(const KitFolderFindings&)>& onKitFolder,
                const std::atomic<bool>& cancel, const DataFolderCheckOptions& options = {});

} // namespace vestora
