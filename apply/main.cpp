// vestora-set DATAFOLDER [--kits PATTERN]... key=value... [--dry-run]: sets fields in many kit
// files at once, each changed as little as possible. Prints each kit file written, or with
// --dry-run what would change; a summary on stderr. Exits 0 when all went well, 1 when some
// kit file could not be written, 2 on a usage or I/O error.
#include "apply/kitbatch.h"
#include "buildconfig.h"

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
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace vestora;

// parse returns these inside an optional, so kDone, which ends the program after --help, stays
// distinct from nothing, which lets the work go on.
constexpr int kDone = 0;
constexpr int kSomeFailed = 1;
constexpr int kFailure = 2;

constexpr std::string_view kUsage =
    "usage: vestora-set DATAFOLDER [--kits PATTERN]... key=value... [--dry-run]\n"
    "       vestora-set --help | --version\n";

constexpr std::string_view kHelp =
    "Sets the given fields in the config.txt of every kit folder under DATAFOLDER (the\n"
    "folder whose name ends in GDB), or of those a --kits pattern matches, changing each\n"
    "file as little as possible: only the lines of the keys given change, a missing key gets\n"
    "a line after the last setting, and notes, other keys and line ends stay. A kit whose\n"
    "file already reads as given is not written. Prints each kit file written.\n"
    "\n"
    "  key=value        a field and its value, such as collar=12 or shirt.color1=FF0000;\n"
    "                   lists take their numbers, colours six hexadecimal digits\n"
    "  --kits PATTERN   only kit folders whose path (from DATAFOLDER, with /) matches;\n"
    "                   give it again for more. Text without * or ? matches part of the\n"
    "                   path (\"Team A\"); with them, the last parts of the path (\"*/ga\" is\n"
    "                   every kit named ga, \"uni/*/ga\" those two levels below uni); a\n"
    "                   leading / matches the whole path. Letter case does not matter\n"
    "  --dry-run        print what would change in each kit (key: old -> new), write nothing\n"
    "  --help           print this help\n"
    "  --version        print the version\n"
    "\n"
    "Exit status: 0 all went well, 1 some kit file could not be written, 2 usage or I/O "
    "error.\n";

// An empty dataFolder means not given yet; parse relies on that to tell the folder from the
// fields. No patterns means every kit is selected.
struct Options {
    std::string dataFolder;
    std::vector<std::string> patterns;
    std::vector<FieldAssignment> assignments;
    bool dryRun = false;
};

// File bytes reach a terminal here: control characters would move its cursor or worse.
std::string printable(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        // The cast matters where char is signed: the bytes of UTF-8 letters would be negative and
        // count as below 0x20. With it they pass, while a tab or an escape becomes "?".
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
            c = '?';
        }
    }
    return out;
}

// The name shown to the user: "uni/ga" gives "uni/ga/config.txt", and the data folder itself gives
// just "config.txt".
std::string kitFile(const std::string& folder) {
    return printable(folder.empty() ? std::string("config.txt") : folder + "/config.txt");
}

// fwrite takes the length from the string and reads no format, so a "%" in a folder name is
// printed as it is.
void print(const std::string& line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
}

// Messages go to stderr, so stdout holds only the kit lines and can be piped on.
void report(const std::string& what) {
    const std::string line = "vestora-set: " + what + '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
}

// Prints the message with the short usage, and returns the status so that parse can pass it
// straight on. kUsage views a string literal, so its data ends with the zero that printf needs.
int usageError(const std::string& message) {
    std::fprintf(stderr, "vestora-set: %s\n%s", message.c_str(), kUsage.data());
    return kFailure;
}

// "collar: 12 -> 5, name.size: (none) -> 3".
std::string changesText(const KitPlan& plan) {
    std::string text;
    for (const FieldChange& change : plan.changes) {
        if (!text.empty()) {
            text += ", ";
        }
        text += std::string(kKitFields[change.field].key) + ": " +
                (change.oldValue ? printable(*change.oldValue) : std::string("(none)")) + " -> " +
                change.newValue;
    }
    return text;
}

// The arguments as UTF-8. Windows gives main() them in its 8-bit code page, which may not
// hold every letter of a folder's name.
std::vector<std::string> arguments([[maybe_unused]] int argc, [[maybe_unused]] char** argv) {
#ifdef _WIN32
    int count = 0;
    // Splits the whole command line again in UTF-16. When this fails wide is null, the result is
    // empty, and parse answers with its usage error.
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> utf8;
    for (int i = 0; wide != nullptr && i < count; ++i) {
        // The length leaves out the closing zero, so the converted text has none inside it. The
        // first conversion call only measures, the second fills the string. An empty argument
        // measures 0 and stays an empty string.
        const int size = static_cast<int>(std::wcslen(wide[i]));
        const int length =
            WideCharToMultiByte(CP_UTF8, 0, wide[i], size, nullptr, 0, nullptr, nullptr);
        std::string& text = utf8.emplace_back(static_cast<std::size_t>(std::max(length, 0)), '\0');
        WideCharToMultiByte(CP_UTF8, 0, wide[i], size, text.data(), length, nullptr, nullptr);
    }
    // CommandLineToArgvW gives one block for the array and its texts, freed here after all have
    // been copied.
    LocalFree(wide);
    return utf8;
#else
    return {argv, argv + argc};
#endif
}

// Reads the arguments into options. Returns the exit status when they are answered here
// (--help, --version) or wrong (the usage error is reported); nothing when there is work.
std::optional<int> parse(const std::vector<std::string>& given, Options& options) {
    // Starts at 1 to pass over the program's name. Options may stand anywhere; among the other
    // arguments the first is the data folder and the rest are fields.
    for (std::size_t i = 1; i < given.size(); ++i) {
        const std::string_view argument = given[i];
        if (argument == "--help" || argument == "-h") {
            std::fputs(kUsage.data(), stdout);
            std::fputs(kHelp.data(), stdout);
            // Output is buffered, so a full disk or a closed pipe may show only at the flush; the
            // help then counts as failed.
            return std::fflush(stdout) == 0 ? kDone : kFailure;
        }
        if (argument == "--version") {
            std::puts("vestora-set " VESTORA_VERSION);
            return std::fflush(stdout) == 0 ? kDone : kFailure;
        }
        if (argument == "--dry-run") {
            options.dryRun = true;
        } else if (argument == "--kits" || argument.starts_with("--kits=")) {
            // Only the separate form can lack its pattern; "--kits=" with nothing after it gives
            // an empty pattern, which matches every path.
            if (argument == "--kits" && i + 1 == given.size()) {
                return usageError("--kits needs a pattern");
            }
            options.patterns.emplace_back(argument == "--kits" ? std::string_view(given[++i])
                                                               : argument.substr(7));
        } else if (argument.starts_with("-")) {
            // A data folder whose name starts with "-" ends up here too; written as "./-name" it
            // is accepted.
            return usageError("unknown option " + std::string(argument));
        } else if (options.dataFolder.empty()) {
            // An empty folder would leave dataFolder looking as if it had not been given, and the
            // next argument would take its place.
            if (argument.empty()) {
                return usageError("give the data folder first");
            }
            options.dataFolder = argument;
        } else {
            std::string error;
            const std::optional<FieldAssignment> assignment = assignmentFromText(argument, error);
            if (!assignment) {
                return usageError(error);
            }
            const auto same = std::find_if(
                options.assignments.begin(), options.assignments.end(),
                [&](const FieldAssignment& other) { return other.field == assignment->field; });
            // Repeating a field with the same value is harmless and allowed: "collar=12 collar=12"
            // passes, "collar=12 collar=5" is an error, since neither value should win silently.
            if (same != options.assignments.end() && same->value != assignment->value) {
                return usageError(std::string(kKitFields[assignment->field].key) +
                                  " is given twice");
            }
            options.assignments.push_back(*assignment);
        }
    }
    // Checked after the loop, because only then is it known that no later argument supplies what
    // is missing.
    if (options.dataFolder.empty()) {
        return usageError("give the data folder and the fields to set");
    }
    if (options.assignments.empty()) {
        return usageError("give the fields to set, such as collar=12");
    }
    return std::nullopt;
}

// The patterns add to each other: a kit is taken when at least one of them matches.
bool selected(const std::string& folder, const std::vector<std::string>& patterns) {
    return patterns.empty() ||
           std::any_of(patterns.begin(), patterns.end(), [&folder](const std::string& pattern) {
               return kitPathMatches(folder, pattern);
           });
}

} // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
    // The same bytes as on every system, line ends included.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
#endif
    Options options;
    if (const std::optional<int> answered = parse(arguments(argc, argv), options)) {
        return *answered;
    }

    // A stream's buffer must be set before anything is written to it. parse writes to stdout only
    // when it returns a status, so stdout is still unused here. The buffer is static because
    // stdout uses it until the program has exited, after main's locals are gone.
    static char buffer[1 << 16];
    std::setvbuf(stdout, buffer, _IOFBF, sizeof buffer);
    // A path from UTF-8, which on Linux keeps the bytes given.
    const std::filesystem::path dataFolder(
        std::u8string(options.dataFolder.begin(), options.dataFolder.end()));
    // The walk asks for a flag; nothing sets this one, so list.cancelled stays false.
    const std::atomic<bool> cancel{false};
    const KitFolderList list = listKitFolders(dataFolder, cancel);
    if (!list.error.empty()) {
        report("could not read the data folder " + list.error);
        return kFailure;
    }
    std::size_t matched = 0;
    std::size_t written = 0;
    std::size_t held = 0;
    // Folders that could not be listed count as failures from the start, since kits in them may
    // have been missed. This makes the exit status 1 even when all the kits found were written.
    std::size_t failed = list.unlisted.size();
    for (const std::string& unlisted : list.unlisted) {
        report("could not list " + printable(unlisted) + ": its kits are left as they are");
    }
    // One kit at a time: planned, written and dropped, so memory stays flat.
    for (const std::string& folder : list.folders) {
        if (!selected(folder, options.patterns)) {
            continue;
        }
        ++matched;
        // The same planning serves both modes, so a dry run meets the same refusals, counts them
        // as failed and exits with 1 for them.
        const KitPlan plan = planKit(dataFolder, folder, options.assignments);
        if (plan.action == KitPlan::Action::Refused) {
            ++failed;
            report(kitFile(folder) + ": " + printable(plan.reason));
            continue;
        }
        if (plan.action == KitPlan::Action::AlreadyHeld) {
            ++held;
            continue;
        }
        if (options.dryRun) {
            // In a dry run this counts the kits that would be written, and the summary words it
            // so.
            ++written;
            print(kitFile(folder) + ": " + changesText(plan) + '\n');
            continue;
        }
        const KitWriteResult result = writePlannedKit(dataFolder, plan);
        if (result.written) {
            ++written;
            print(kitFile(folder) + '\n');
        }
        // A reason can come with a written file, when it is in place but may not last. Its name
        // has been printed, but it counts as failed: written went from 4 to 5 above and goes back
        // to 4 here, so no kit is counted twice.
        if (!result.reason.empty()) {
            ++failed;
            written -= result.written ? 1 : 0;
            report(kitFile(folder) + ": " + printable(result.reason));
        } else if (!result.notice.empty()) {
            report(kitFile(folder) + ": written, but " + printable(result.notice));
        }
    }
    // ferror also catches an earlier write that failed when the buffer filled up, which a last
    // successful flush would not show.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::perror("vestora-set: could not print the kit files written");
        return kFailure;
    }
    // With no match, a mistyped folder or pattern is the likely cause, so this is an error and not
    // an empty success. When some folders could not be listed, the kits may be there, and the
    // summary with status 1 follows instead.
    if (matched == 0 && list.unlisted.empty()) {
        report(list.folders.empty() ? "no kit folder in the data folder"
                                    : "no kit folder matches the --kits patterns");
        return kFailure;
    }
    // Sent to stderr so that the list of kits on stdout stays free of it. Each matched kit is in
    // exactly one of the three counts; failed also holds the unlisted folders.
    std::fprintf(stderr, "%zu kit files %s, %zu already held the values, %zu failed\n", written,
                 options.dryRun ? "would be written" : "written", held, failed);
    return failed > 0 ? kSomeFailed : kDone;
}
