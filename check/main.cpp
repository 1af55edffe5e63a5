// vestora-check DATAFOLDER [--csv] [--quiet]: every kit folder's findings, one line each
// ("kit/path:line: kind: detail") or as CSV, with a summary on stderr. Exits 0 without
// findings, 1 with findings, 2 on a usage or I/O error.
#include "check/csvfield.h"
#include "kitconfig/datafoldercheck.h"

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
constexpr int kFailure = 2;

constexpr std::string_view kUsage = "usage: vestora-check DATAFOLDER [--csv] [--quiet]\n"
                                    "       vestora-check --help | --version\n";

constexpr std::string_view kHelp =
    "Checks every kit folder under DATAFOLDER (the folder whose name ends in GDB) and\n"
    "prints what is wrong with each, one finding a line:\n"
    "  uni/Team A/ga/config.txt:7: value not in list: collar: config.txt says 76; ...\n"
    "A kit folder is a folder that holds a config.txt (in any case), or a folder without\n"
    "sub-folders beside such a folder. Each kit file is read as the editor reads it.\n"
    "\n"
    "  --csv      print the findings as CSV: kit folder, line, kind, key, file text,\n"
    "             editor shows, detail (8-bit text as in the files)\n"
    "  --quiet    print neither findings nor summary; the exit status tells\n"
    "  --help     print this help\n"
    "  --version  print the version\n"
    "\n"
    "Exit status: 0 no findings, 1 findings, 2 usage or I/O error.\n";

struct Options {
    std::string dataFolder;
    bool csv = false;
    bool quiet = false;
};

// Where a finding is: the kit file and its line, or the kit folder and the name it is about.
std::string location(const KitFolderFindings& kit, const Finding& finding) {
    const bool aboutFile = !finding.key.empty() || finding.line > 0;
    const std::string name = aboutFile ? std::string("config.txt") : finding.fileText;
    std::string where = kit.folder;
    if (!name.empty()) {
        where += where.empty() ? name : "/" + name;
    }
    if (finding.line > 0) {
        where += ':' + std::to_string(finding.line);
    }
    return where.empty() ? "." : where;
}

// File bytes reach a terminal here: control characters would move its cursor or worse.
std::string printable(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
            c = '?';
        }
    }
    return out;
}

void printFinding(const KitFolderFindings& kit, const Finding& finding, bool csv) {
    std::string line;
    if (csv) {
        line = csvField(kit.folder) + ',' + (finding.line > 0 ? std::to_string(finding.line) : "") +
               ',' + csvField(findingKindName(finding.kind)) + ',' + csvField(finding.key) + ',' +
               csvField(finding.fileText) + ',' + csvField(finding.shown) + ',' +
               csvField(finding.detail);
    } else {
        line = printable(location(kit, finding)) + ": " +
               std::string(findingKindName(finding.kind)) + ": ";
        if (!finding.key.empty()) {
            line += finding.key + ": ";
        }
        line += printable(finding.detail);
    }
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stdout);
}

void printSummary(const DataFolderCheckSummary& summary) {
    std::size_t total = 0;
    std::string kinds;
    for (std::size_t i = 0; i < kFindingKindCount; ++i) {
        const std::size_t count = summary.findingsOfKind[i];
        total += count;
        if (count > 0) {
            kinds += (kinds.empty() ? "" : ", ") + std::to_string(count) + ' ' +
                     std::string(findingKindName(static_cast<FindingKind>(i)));
        }
    }
    std::fprintf(stderr, "%zu kit folders checked, %zu with findings; %zu findings%s%s%s\n",
                 summary.kitFolders, summary.kitFoldersWithFindings, total,
                 kinds.empty() ? "" : ": ", kinds.c_str(), summary.cancelled ? " (stopped)" : "");
}

int usageError(const char* message) {
    std::fprintf(stderr, "vestora-check: %s\n%s", message, kUsage.data());
    return kFailure;
}

// The arguments as UTF-8. Windows gives main() them in its 8-bit code page, which may not
// hold every letter of a folder's name.
std::vector<std::string> arguments([[maybe_unused]] int argc, [[maybe_unused]] char** argv) {
#ifdef _WIN32
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> utf8;
    for (int i = 0; wide != nullptr && i < count; ++i) {
        const int size = static_cast<int>(std::wcslen(wide[i]));
        const int length =
            WideCharToMultiByte(CP_UTF8, 0, wide[i], size, nullptr, 0, nullptr, nullptr);
        std::string& text = utf8.emplace_back(static_cast<std::size_t>(std::max(length, 0)), '\0');
        WideCharToMultiByte(CP_UTF8, 0, wide[i], size, text.data(), length, nullptr, nullptr);
    }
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
    for (std::size_t i = 1; i < given.size(); ++i) {
        const std::string_view argument = given[i];
        if (argument == "--help") {
            std::fputs(kUsage.data(), stdout);
            std::fputs(kHelp.data(), stdout);
            return std::fflush(stdout) == 0 ? kClean : kFailure;
        }
        if (argument == "--version") {
            std::puts("vestora-check " VESTORA_VERSION);
            return std::fflush(stdout) == 0 ? kClean : kFailure;
        }
        if (argument == "--csv") {
            options.csv = true;
        } else if (argument == "--quiet") {
            options.quiet = true;
        } else if (argument.starts_with("--")) {
            return usageError(("unknown option " + std::string(argument)).c_str());
        } else if (options.dataFolder.empty() && !argument.empty()) {
            options.dataFolder = argument;
        } else {
            return usageError("give one data folder");
        }
    }
    if (options.dataFolder.empty()) {
        return usageError("give the data folder to check");
    }

    static char buffer[1 << 16];
    std::setvbuf(stdout, buffer, _IOFBF, sizeof buffer);
    if (options.csv && !options.quiet) {
        std::fputs("kit folder,line,kind,key,file text,editor shows,detail\n", stdout);
    }
    const std::atomic<bool> cancel{false};
    // A path from UTF-8, which on Linux keeps the bytes given.
    const DataFolderCheckSummary summary = checkDataFolder(
        std::u8string(options.dataFolder.begin(), options.dataFolder.end()),
        [&options](const KitFolderFindings& kit) {
            if (options.quiet) {
                return;
            }
            for (const Finding& finding : kit.findings) {
                printFinding(kit, finding, options.csv);
            }
        },
        cancel);
    if (!summary.error.empty()) {
        std::fprintf(stderr, "vestora-check: could not check %s\n", summary.error.c_str());
        return kFailure;
    }
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::perror("vestora-check: could not write the findings");
        return kFailure;
    }
    if (!options.quiet) {
        printSummary(summary);
    }
    return summary.kitFoldersWithFindings > 0 ? kFindings : kClean;
}
