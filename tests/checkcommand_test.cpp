// vestora-check as a person or a script runs it: the real executable on a small data
// folder, its output lines, its CSV and its exit status. On Windows too, where it takes its
// arguments and prints names as UTF-8.
#include "buildconfig.h"
#include "tests/support.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#endif

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace {

namespace fs = std::filesystem;

using vestora::test::fileBytes;
using vestora::test::noSuchFileReason;
using vestora::test::TemporaryFolder;
using vestora::test::utf8Path;

// Makes the missing parent folders first, so one call can place a kit several levels below a
// folder that does not exist yet. Parents that are already there are no error, so sibling kits can
// share a team folder.
void write(const fs::path& path, std::string_view bytes) {
    fs::create_directories(path.parent_path());
    vestora::test::writeBytes(path, bytes);
}

std::string fixture(std::string_view name) {
    return vestora::test::fixture("check/" + std::string(name));
}

// In C++20 u8string() gives char8_t text, which does not convert to std::string, so it is copied
// unit by unit. path.string() would not do: on Windows it uses the system's code page instead of
// UTF-8.
std::string utf8(const fs::path& path) {
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs vestora-check with arguments, UTF-8, its output going to the files out and err.
int runCheck(const std::vector<std::string>& arguments, const fs::path& out, const fs::path& err) {
    return vestora::test::runProgram(VESTORA_CHECK_COMMAND, arguments, out, err);
}

// The system's own words for a path that is no folder, as vestora-check passes them on.
std::string notAFolderReason() {
#ifdef _WIN32
    // ERROR_DIRECTORY is a Win32 code and ENOTDIR an errno value, so each needs its own category
    // to get the right message.
    return std::system_category().message(ERROR_DIRECTORY);
#else
    return std::generic_category().message(ENOTDIR);
#endif
}

class CheckCommand : public ::testing::Test {
protected:
    // Builds three data folders anew for each test. data_ has four kits: ga is clean, gb and pa
    // have one problem each, and pb has a note. The expected counts below follow from this, so a
    // kit added here changes them.
    CheckCommand() {
        const fs::path team = data_ / "uni" / utf8Path("Atlético");
        write(team / "ga" / "config.txt", fixture("clean.txt"));
        write(team / "gb" / "config.txt", fixture("value_beyond_list.txt"));
        // The same bytes as the clean kit ga, so the upper-case file name is all there is to
        // report.
        write(team / "pa" / "CONFIG.TXT", fixture("clean.txt"));
        write(team / "pb" / "config.txt", fixture("unknown_line.txt"));
        write(clean_ / "uni" / "Team A" / "ga" / "config.txt", fixture("clean.txt"));
        write(clean_ / "uni" / "Team A" / "gb" / "config.txt", fixture("clean.txt"));
        write(notes_ / "uni" / "Team A" / "ga" / "config.txt", fixture("hand_written_notes.txt"));
        write(notes_ / "uni" / "Team A" / "gb" / "config.txt", fixture("unknown_line.txt"));
    }

    // The captured output lies beside the data folders, not inside one, so it is never part of
    // what is checked. Both files are reused by the next run; their contents are copied into the
    // Outcome first.
    Outcome run(const std::vector<std::string>& arguments) const {
        const fs::path out = temporary_.path() / "out.txt";
        const fs::path err = temporary_.path() / "err.txt";
        const int status = runCheck(arguments, out, err);
        return {status, fileBytes(out), fileBytes(err)};
    }

    // Must stay the first member: the paths below are initialised from temporary_.path(), and
    // members are initialised in the order they are declared.
    TemporaryFolder temporary_;
    fs::path data_ = temporary_.path() / utf8Path("Chëck GDB");
    fs::path clean_ = temporary_.path() / "Clean GDB";
    fs::path notes_ = temporary_.path() / "Notes GDB";
};

// The é is spelled as its two UTF-8 bytes, so the expected text does not depend on the compiler's
// character set.
const std::string kValueNotInList =
    "uni/Atl\xC3\xA9tico/gb/config.txt:9: value not in list: collar: config.txt says 76; this "
    "list goes from 0 to 75\n";
// No line number follows the file name, since the fault lies in the name and not in a line.
const std::string kNameCase =
    "uni/Atl\xC3\xA9tico/pa/CONFIG.TXT: kit file name case: the kit file is named CONFIG.TXT; "
    "the editor reads only config.txt, so it shows the previous kit's values here\n";
const std::string kUnknownLine =
    "uni/Atl\xC3\xA9tico/pb/config.txt:27: unknown line: \"radar.color = 1A2B3C\" is no setting "
    "the editor knows; a save keeps it\n";

// Problems only: the note of the last kit is counted in the summary, not printed.
TEST_F(CheckCommand, PrintsOneLinePerProblemAndExitsOne) {
    const Outcome result = run({utf8(data_)});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, kValueNotInList + kNameCase);
    // The summary goes to the error stream, which leaves standard output to the problem lines. pb
    // counts among the 4 kits checked but not among the 2 with problems, because it holds just a
    // note.
    EXPECT_EQ(result.err, "4 kit folders checked, 2 with problems; 2 problems: 1 kit file name "
                          "case, 1 value not in list; 1 note not shown (--notes shows it)\n");
}

TEST_F(CheckCommand, NotesArePrintedOnlyWhenAskedFor) {
    const Outcome result = run({utf8(data_), "--notes"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, kValueNotInList + kNameCase + kUnknownLine);
    EXPECT_EQ(result.err, "4 kit folders checked, 2 with problems; 2 problems: 1 kit file name "
                          "case, 1 value not in list; 1 note: 1 unknown line\n");
}

// Notes and keys of other programs are no fault: a script sees a clean data folder, unless
// it asks for the notes.
TEST_F(CheckCommand, FolderWithOnlyNotesExitsZero) {
    const Outcome result = run({utf8(notes_)});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "2 kit folders checked, 0 with problems; 0 problems; 2 notes not shown "
                          "(--notes shows them)\n");
    // The same folder now gives 1 instead of 0: notes that are asked for count towards the exit
    // status, even when --quiet keeps them from being printed.
    const Outcome withNotes = run({utf8(notes_), "--notes", "--quiet"});
    EXPECT_EQ(withNotes.status, 1);
    EXPECT_EQ(withNotes.out + withNotes.err, "");
}

TEST_F(CheckCommand, WritesCsvWithAHeader) {
    const Outcome result = run({utf8(data_), "--csv", "--notes"});
    EXPECT_EQ(result.status, 1);
    // A detail with a comma or a quote is put in quotes, with inner quotes doubled. The last
    // detail starts with a quote itself, so its field opens with three. The first has a semicolon
    // but no comma and stays bare. The line cell is empty for the file name fault.
    EXPECT_EQ(result.out,
              "kit folder,line,level,kind,key,file text,editor shows,detail\n"
              "uni/Atl\xC3\xA9tico/gb,9,problem,value not in list,collar,collar = 76,7,config.txt "
              "says 76; this list goes from 0 to 75\n"
              "uni/Atl\xC3\xA9tico/pa,,problem,kit file name case,,CONFIG.TXT,,\"the kit file is "
              "named CONFIG.TXT; the editor reads only config.txt, so it shows the previous "
              "kit's values here\"\n"
              "uni/Atl\xC3\xA9tico/pb,27,note,unknown line,,radar.color = 1A2B3C,,\"\"\"radar."
              "color = 1A2B3C\"\" is no setting the editor knows; a save keeps it\"\n");
}

TEST_F(CheckCommand, CleanFolderExitsZeroAndQuietPrintsNothing) {
    const Outcome clean = run({utf8(clean_)});
    EXPECT_EQ(clean.status, 0);
    EXPECT_EQ(clean.out, "");
    EXPECT_EQ(clean.err, "2 kit folders checked, 0 with problems; 0 problems\n");
    // Run on the folder with problems, where there would be lines and a summary to hold back; the
    // status still tells of them.
    const Outcome quiet = run({utf8(data_), "--quiet"});
    EXPECT_EQ(quiet.status, 1);
    EXPECT_EQ(quiet.out + quiet.err, "");
}

TEST_F(CheckCommand, UsageAndInputErrorsExitTwo) {
    // The game's folder chosen for its data folder: folders and files, none a kit's.
    const fs::path games = temporary_.path() / "Games";
    write(games / "Tools" / "setup.exe", "MZ");
    write(games / "readme.txt", "Play well");
    // says is a fragment looked for in the error output, so the text around it, such as the full
    // path, need not be spelled out.
    struct Case {
        const char* what;
        std::vector<std::string> arguments;
        std::string says;
    };
    const Case cases[] = {
        {"no data folder", {}, "give the data folder to check"},
        {"two data folders", {utf8(data_), utf8(clean_)}, "give one data folder"},
        {"unknown option", {utf8(data_), "--fix"}, "unknown option --fix"},
        {"unknown short option", {utf8(data_), "-x"}, "unknown option -x"},
        {"folder without kit folders",
         {utf8(games)},
         "vestora-check: no kit folder found under " + utf8(games) + ": is it a data folder?\n"},
        {"missing data folder",
         {utf8(temporary_.path() / utf8Path("Gone GDB"))},
         "Gone GDB: " + noSuchFileReason()},
        {"file as data folder",
         {utf8(data_ / "uni" / utf8Path("Atlético") / "ga" / "config.txt")},
         notAFolderReason()},
    };
    // Status 2 keeps a failed run apart from 1, findings reported. Standard output must stay
    // empty, so a script reading it never takes an error for a finding. c.what names the failing
    // case, as all share these lines.
    for (const Case& c : cases) {
        const Outcome result = run(c.arguments);
        EXPECT_EQ(result.status, 2) << c.what;
        EXPECT_EQ(result.out, "") << c.what;
        EXPECT_NE(result.err.find(c.says), std::string::npos) << c.what << ": " << result.err;
    }
}

TEST_F(CheckCommand, HelpAndVersion) {
    const Outcome help = run({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(
        help.out.starts_with("usage: vestora-check DATAFOLDER [--notes] [--csv] [--quiet]\n"));
    const Outcome shortHelp = run({"-h"});
    EXPECT_EQ(shortHelp.status, 0);
    EXPECT_EQ(shortHelp.out, help.out);
    const Outcome version = run({"--version"});
    EXPECT_EQ(version.status, 0);
    // VESTORA_VERSION has to be a string literal, since it is joined to its neighbours at compile
    // time.
    EXPECT_EQ(version.out, "vestora-check " VESTORA_VERSION "\n");
}

} // namespace
