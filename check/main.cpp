// vestora-check DATAFOLDER [--notes] [--csv] [--quiet]: every kit folder's problems (and with
// --notes its notes too), one line each ("kit/path:line: kind: detail") or as CSV, with a
// summary on stderr. Exits 0 when nothing was found, 1 when something was, 2 on a usage or
// I/O error or a folder holding no kit folder.
#include "buildconfig.h"
#include "check/csvfield.h"
#include "check/datafoldercheck.h"

#ifdef _WIN32
#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <shellapi.h>
#endif

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cwchar>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace vestora;

constexpr int kClean = 0;
constexpr int kFindings = 1;
// Also returned when stdout cannot be flushed, so lost output never passes for a finished check.
constexpr int kFailure = 2;

// Printed through data() with %s and fputs, which stop at a null byte: it must stay a view of a
// whole string literal, and so must kHelp.
constexpr std::string_view kUsage = "usage: vestora-check DATAFOLDER [--notes] [--csv] [--quiet]\n"
                                    "       vestora-check -h | --help | --version\n";

constexpr std::string_view kHelp =
    "Checks every kit folder under DATAFOLDER (the folder whose name ends in GDB) and\n"
    "prints its problems, one a line:\n"
    "  uni/Team A/ga/config.txt:7: value not in list: collar: config.txt says 76; ...\n"
    "A problem is what makes the editor or the game get another value than the file\n"
    "seems to say, or keeps them from reading or showing the kit. A note is a line the\n"
    "editor does not know (a note, a key of its own), which a save keeps and the game\n"
    "ignores or reads on its own. A kit folder is a folder that holds a config.txt (in\n"
    "any case), or a folder without sub-folders beside such a folder. Each kit file is\n"
    "read as the editor reads it.\n"
    "\n"
    "  --notes    print the notes too, and count them in the exit status\n"
    "  --csv      print as CSV: kit folder, line, level, kind, key, file text,\n"
    "             editor shows, detail (8-bit text as in the files)\n"
    "  --quiet    print neither findings nor summary; the exit status tells\n"
    "  -h, --help print this help\n"
    "  --version  print the version\n"
    "\n"
    "Exit status: 0 no problem (with --notes: no problem and no note), 1 problems (or\n"
    "notes), 2 usage or I/O error, or no kit folder under DATAFOLDER.\n";

// An empty dataFolder means none has been given yet; main() relies on that to tell a first folder
// from a second.
struct Options {
    std::string dataFolder;
    bool notes = false;
    bool csv = false;
    bool quiet = false;
};

// Only a count of 1 takes the singular: "0 notes", "1 note", "2 notes".
std::string counted(std::size_t count, std::string_view one, std::string_view many) {
    return std::to_string(count) + ' ' + std::string(count == 1 ? one : many);
}

// Appends where a finding is: the kit file and its line, or the kit folder and the name it
// is about.
void appendLocation(std::string& out, const KitFolderFindings& kit, const Finding& finding) {
    const bool aboutFile = !finding.key.empty() || finding.line > 0;
    const std::string_view name = aboutFile ? std::string_view("config.txt") : finding.fileText;
    const std::size_t start = out.size();
    out += kit.folder;
    if (!name.empty()) {
        // No slash after an empty folder: that finding reads "config.txt:7", not "/config.txt:7",
        // which would look like a path from the root.
        if (out.size() > start) {
            out += '/';
        }
        out += name;
    }
    if (finding.line > 0) {
        out += ':';
        out += std::to_string(finding.line);
    }
    // Neither a folder, a name nor a line was added: "." stands for the data folder itself, so the
    // output line does not begin with a bare colon.
    if (out.size() == start) {
        out += '.';
    }
}

// File bytes reach a terminal here: control characters would move its cursor or worse.
void makePrintable(std::string& text, std::size_t from) {
    // Every byte written, a branch-free loop the compiler vectorises.
    char* const bytes = text.data();
    const std::size_t end = text.size();
    for (std::size_t i = from; i < end; ++i) {
        // Compared as unsigned: where char is signed, bytes from 0x80 up would be negative, pass
        // as below 0x20 and turn the letters of UTF-8 names into question marks.
        const auto c = static_cast<unsigned char>(bytes[i]);
        // Tabs and line breaks become "?" as well, which keeps a finding on one line. The text
        // keeps its length.
        bytes[i] = c < 0x20 || c == 0x7F ? '?' : bytes[i];
    }
}

// The static buffer is shared by all calls, so two must not run at once. Write errors are not
// looked at here; main() asks the stream for them at the end.
void printFinding(const KitFolderFindings& kit, const Finding& finding, bool csv) {
    // One buffer for every line, as the findings are printed one after another.
    static std::string line;
    line.clear();
    if (csv) {
        // The fields follow the order of the header row main() prints, so change both together. A
        // finding without a line number leaves that field empty. Control characters are not
        // replaced in CSV, which carries the text as it is in the files.
        line = csvField(kit.folder) + ',' + (finding.line > 0 ? std::to_string(finding.line) : "") +
               ',' + csvField(findingLevelName(findingLevel(finding.kind))) + ',' +
               csvField(findingKindName(finding.kind)) + ',' + csvField(finding.key) + ',' +
               csvField(finding.fileText) + ',' + csvField(finding.shown) + ',' +
               csvField(finding.detail);
    } else {
        appendLocation(line, kit, finding);
        makePrintable(line, 0);
        line += ": ";
        line += findingKindName(finding.kind);
        line += ": ";
        if (!finding.key.empty()) {
            line += finding.key;
            line += ": ";
        }
        // Marks where the detail begins, so that only the newly added text is scanned.
        const std::size_t detail = line.size();
        line += finding.detail;
        makePrintable(line, detail);
    }
    // Added after makePrintable(), which would turn it into "?".
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stdout);
}

// The counts of level's findings and their kinds: "8 problems: 3 missing key, 5 ...".
std::string levelSummary(const DataFolderCheckSummary& summary, FindingLevel level) {
    std::string kinds;
    for (std::size_t i = 0; i < kFindingKindCount; ++i) {
        // The index is both the enum value and the place in findingsOfKind, so the kinds must run
        // from 0 without gaps. Their order in the enum is the order in the summary.
        const auto kind = static_cast<FindingKind>(i);
        const std::size_t count = summary.findingsOfKind[i];
        if (count > 0 && findingLevel(kind) == level) {
            kinds += (kinds.empty() ? "" : ", ") + std::to_string(count) + ' ' +
                     std::string(findingKindName(kind));
        }
    }
    const std::size_t total = summary.findingsAt(level);
    const std::string text = level == FindingLevel::Problem ? counted(total, "problem", "problems")
                                                            : counted(total, "note", "notes");
    // With nothing found at this level the text is just "0 problems", without a colon.
    return kinds.empty() ? text : text + ": " + kinds;
}

void printSummary(const DataFolderCheckSummary& summary, bool notes) {
    std::string text = counted(summary.kitFolders, "kit folder", "kit folders") + " checked, " +
                       std::to_string(summary.kitFoldersWithProblems) + " with problems; " +
                       levelSummary(summary, FindingLevel::Problem);
    // Without --notes the notes are still counted, so the user learns of them: "; 156 notes not
    // shown (--notes shows them)".
    if (const std::size_t noteCount = summary.findingsAt(FindingLevel::Note); noteCount > 0) {
        text += "; " + (notes ? levelSummary(summary, FindingLevel::Note)
                              : counted(noteCount, "note", "notes") + " not shown (--notes shows " +
                                    (noteCount == 1 ? "it)" : "them)"));
    }
    if (summary.cancelled) {
        text += " (stopped)";
    }
    text += '\n';
    std::fwrite(text.data(), 1, text.size(), stderr);
}

// Returns the exit status, so that main() can report and leave in one statement.
int usageError(const char* message) {
    std::fprintf(stderr, "vestora-check: %s\n%s", message, kUsage.data());
    return kFailure;
}

// The arguments as UTF-8. Windows gives main() them in its 8-bit code page, which may not
// hold every letter of a folder's name.
std::vector<std::string> arguments([[maybe_unused]] int argc, [[maybe_unused]] char** argv) {
#ifdef _WIN32
    int count = 0;
    // Splits the wide command line anew, leaving argc and argv unused. On failure it returns null
    // and the list stays empty, which main() answers with a usage error.
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> utf8;
    for (int i = 0; wide != nullptr && i < count; ++i) {
        // The length is passed without the terminating zero, so the converted string does not get
        // one as an extra character.
        const int size = static_cast<int>(std::wcslen(wide[i]));
        // The first call only measures and the second writes. An empty argument measures 0 and
        // stays in the list as an empty string.
        const int length =
            WideCharToMultiByte(CP_UTF8, 0, wide[i], size, nullptr, 0, nullptr, nullptr);
        std::string& text = utf8.emplace_back(static_cast<std::size_t>(std::max(length, 0)), '\0');
        WideCharToMultiByte(CP_UTF8, 0, wide[i], size, text.data(), length, nullptr, nullptr);
    }
    // The pointers and their strings are one block, freed by one call.
    LocalFree(wide);
    return utf8;
#else
    return {argv, argv + argc};
#endif
}

} // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
    // The same bytes as on every system, line ends included.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
#endif
    Options options;
    const std::vector<std::string> given = arguments(argc, argv);
    // Starts after the program's name. Options may stand before or after the folder, and the first
    // argument that is wrong or asks for help or the version ends the loop.
    for (std::size_t i = 1; i < given.size(); ++i) {
        const std::string_view argument = given[i];
        if (argument == "--help" || argument == "-h") {
            std::fputs(kUsage.data(), stdout);
            std::fputs(kHelp.data(), stdout);
            return std::fflush(stdout) == 0 ? kClean : kFailure;
        }
        if (argument == "--version") {
            std::puts("vestora-check " VESTORA_VERSION);
            return std::fflush(stdout) == 0 ? kClean : kFailure;
        }
        if (argument == "--notes") {
            options.notes = true;
        } else if (argument == "--csv") {
            options.csv = true;
        } else if (argument == "--quiet") {
            options.quiet = true;
        } else if (argument.starts_with("--") || (argument.size() == 2 && argument[0] == '-')) {
            // The temporary string lives until the call returns, long enough for its c_str(). A
            // lone "-" does not come here: it counts as a folder name.
            return usageError(("unknown option " + std::string(argument)).c_str());
        } else if (options.dataFolder.empty() && !argument.empty()) {
            options.dataFolder = argument;
        } else {
            // Reached by a second folder and by an empty argument.
            return usageError("give one data folder");
        }
    }
    if (options.dataFolder.empty()) {
        return usageError("give the data folder to check");
    }

    // Static because stdout may still use the buffer when it is flushed after main() returns. It
    // must be set before anything is written to stdout, hence ahead of the CSV header.
    static char buffer[1 << 16];
    std::setvbuf(stdout, buffer, _IOFBF, sizeof buffer);
    if (options.csv && !options.quiet) {
        std::fputs("kit folder,line,level,kind,key,file text,editor shows,detail\n", stdout);
    }
    // The check needs a flag to watch, but nothing here sets it.
    const std::atomic<bool> cancel{false};
    // A path from UTF-8, which on Linux keeps the bytes given.
    const DataFolderCheckSummary summary = checkDataFolder(
        std::u8string(options.dataFolder.begin(), options.dataFolder.end()),
        [&options](const KitFolderFindings& kit) {
            // The exit status comes from the summary, so skipping the output does not change it.
            if (options.quiet) {
                return;
            }
            for (const Finding& finding : kit.findings) {
                if (options.notes || findingLevel(finding.kind) == FindingLevel::Problem) {
                    printFinding(kit, finding, options.csv);
                }
            }
        },
        cancel, {.notes = options.notes});
    // Errors are reported even with --quiet, which silences only findings and summary.
    if (!summary.error.empty()) {
        std::fprintf(stderr, "vestora-check: could not check %s\n", summary.error.c_str());
        return kFailure;
    }
    // A mistyped or wrong folder (a team's, the game's) would otherwise pass as clean.
    if (summary.kitFolders == 0 && !summary.cancelled) {
        std::fprintf(stderr, "vestora-check: no kit folder found under %s: is it a data folder?\n",
                     options.dataFolder.c_str());
        return kFailure;
    }
    // The flush reports what was still buffered, ferror() an earlier write that failed. Flushing
    // before the summary also puts the findings ahead of it on a terminal.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::perror("vestora-check: could not write the findings");
        return kFailure;
    }
    if (!options.quiet) {
        printSummary(summary, options.notes);
    }
    // The same rule as for printing: 156 notes and no problem give 0 without --notes and 1 with
    // it.
    const bool found = summary.findingsAt(FindingLevel::Problem) > 0 ||
                       (options.notes && summary.findingsAt(FindingLevel::Note) > 0);
    return found ? kFindings : kClean;
}
