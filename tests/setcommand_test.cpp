// vestora-set as a person or a script runs it: the real executable on small data folders,
// which kit files it writes and how, what it prints and its exit status. On Windows too,
// where it takes its arguments as UTF-16.
#include "buildconfig.h"
#include "kitconfig/minimaledit.h"
#include "tests/support.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace vestora {
namespace {

namespace fs = std::filesystem;

using test::fileBytes;
using test::fixture;
using test::utf8Path;

// The parent folders are made first, so a case can name a kit in a team folder that does not exist
// yet.
void write(const fs::path& path, std::string_view bytes) {
    fs::create_directories(path.parent_path());
    test::writeBytes(path, bytes);
}

// u8string gives UTF-8 on each platform, also where paths are UTF-16 inside, but as char8_t; the
// bytes are copied one by one into the plain string that program arguments use.
std::string utf8(const fs::path& path) {
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

// The kits of the data folder every case starts from: their folders and kit files.
const std::map<std::string, std::string> kKits = {
    {"uni/Team A/ga", "apply/hand_written_kit.txt"},
    {"uni/Team A/gb", "check/clean.txt"},
    {"uni/Team B/ga", "apply/lf_kit_without_final_line_end.txt"},
};

// Gives each test its own data folder with the three kits of kKits, freshly written by the
// constructor. Tests run the executable on it through run, or through runAlone when the data
// folder is not to be the first argument, and then ask changedKits what happened on disk.
class SetCommand : public ::testing::Test {
protected:
    SetCommand() {
        for (const auto& [folder, name] : kKits) {
            write(kitFile(folder), fixture(name));
        }
    }

    [[nodiscard]] fs::path kitFile(const std::string& folder) const {
        return data_ / utf8Path(folder) / "config.txt";
    }

    Outcome run(std::vector<std::string> arguments) const {
        // The data folder goes in front because the command takes it as its first argument; the
        // cases list only what follows it.
        arguments.insert(arguments.begin(), utf8(data_));
        return runAlone(arguments);
    }
    Outcome runAlone(const std::vector<std::string>& arguments) const {
        // The output files lie beside the data folder, not in it, so the command does not meet
        // them among the kits. Each run uses the same two paths, and their bytes are read into the
        // Outcome before the next run.
        const fs::path out = temporary_.path() / "out.txt";
        const fs::path err = temporary_.path() / "err.txt";
        const int status = test::runProgram(VESTORA_SET_COMMAND, arguments, out, err);
        return {status, fileBytes(out), fileBytes(err)};
    }

    // The kits whose file no longer holds its fixture's bytes.
    [[nodiscard]] std::vector<std::string> changedKits() const {
        // The map is walked in key order, so the result is sorted by folder; lists compared with
        // it must be written in that order.
        std::vector<std::string> changed;
        for (const auto& [folder, name] : kKits) {
            if (fileBytes(kitFile(folder)) != fixture(name)) {
                changed.push_back(folder);
            }
        }
        return changed;
    }

    test::TemporaryFolder temporary_;
    // Built from temporary_, which must therefore stay declared before it. The name holds a space
    // and a letter outside ASCII, so each run on it also checks that such a path survives the way
    // through the arguments.
    fs::path data_ = temporary_.path() / utf8Path("S\xC3\xA9t GDB");
};

// One run of the command: the arguments after the data folder, the kits it must write, in folder
// order, and the whole summary expected on standard error.
struct SelectionCase {
    const char* name;
    std::vector<std::string> arguments;
    std::vector<std::string> written;
    std::string summary;
};

// GoogleTest finds this by argument-dependent lookup and shows the case's name in failures instead
// of the object's bytes.
void PrintTo(const SelectionCase& c, std::ostream* os) {
    *os << c.name;
}

class KitSelection : public SetCommand, public ::testing::WithParamInterface<SelectionCase> {};

TEST_P(KitSelection, WritesTheMatchingKitsThatDoNotHoldTheValues) {
    const SelectionCase& c = GetParam();
    const Outcome result = run(c.arguments);
    EXPECT_EQ(result.status, 0) << result.err;
    std::string printed;
    // The written list serves twice: here as the lines expected on standard output, one path for
    // each written kit, and below as the kits whose bytes must differ. A kit printed but not
    // written, or written but not printed, fails.
    for (const std::string& folder : c.written) {
        printed += folder + "/config.txt\n";
    }
    EXPECT_EQ(result.out, printed);
    EXPECT_EQ(result.err, c.summary);
    EXPECT_EQ(changedKits(), c.written);
}

// The name becomes part of the test's name, so it may hold only letters and digits. Text without a
// star is found inside the path, as "team b" is in uni/Team B/ga, and several patterns add up. In
// the last case one differing value is enough for a write: Team A/gb already has collar 12 but is
// written, while Team B/ga holds both values and is counted as already holding them.
INSTANTIATE_TEST_SUITE_P(
    Patterns, KitSelection,
    ::testing::Values(SelectionCase{"NoPatternTakesEveryKit",
                                    {"collar=5"},
                                    {"uni/Team A/ga", "uni/Team A/gb", "uni/Team B/ga"},
                                    "3 kit files written, 0 already held the values, 0 failed\n"},
                      SelectionCase{"StarPatternTakesTheHomeKits",
                                    {"--kits", "*/ga", "collar=5"},
                                    {"uni/Team A/ga", "uni/Team B/ga"},
                                    "2 kit files written, 0 already held the values, 0 failed\n"},
                      SelectionCase{"TextPatternTakesATeamInAnyCase",
                                    {"collar=5", "--kits=team b"},
                                    {"uni/Team B/ga"},
                                    "1 kit files written, 0 already held the values, 0 failed\n"},
                      SelectionCase{"SeveralPatternsTakeWhatAnyMatches",
                                    {"--kits", "Team A/gb", "--kits", "/uni/team b/*", "tight=0"},
                                    {"uni/Team A/gb", "uni/Team B/ga"},
                                    "2 kit files written, 0 already held the values, 0 failed\n"},
                      SelectionCase{"KitsHoldingTheValuesAreNotWritten",
                                    {"collar=12", "shirt.color1=00FF00"},
                                    {"uni/Team A/ga", "uni/Team A/gb"},
                                    "2 kit files written, 1 already held the values, 0 failed\n"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// The kit files written by hand, with a byte-order mark, mixed line ends, notes and a
// misshapen line, or LF line ends and none at the end, changed in their keys' lines only.
TEST_F(SetCommand, WritesTheMinimalEditByteForByte) {
    // Team A/ga has no name.size, as the dry run below shows with "(none)", so this edit must add
    // a key as well as change values.
    const Outcome result =
        run({"collar=5", "name.size=3", "tight=1", "shirt.color1=00FF00", "--kits", "Team A/ga"});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_TRUE(test::sameBytes(fixture("apply/hand_written_kit_after_set.txt"),
                                fileBytes(kitFile("uni/Team A/ga"))));
    // The second run selects the other team, so the two edits cannot mix; the options stand before
    // the fields here and after them above, and both orders must work.
    const Outcome lf = run({"--kits", "Team B", "collar=3", "icon.type=2"});
    EXPECT_EQ(lf.status, 0) << lf.err;
    EXPECT_TRUE(test::sameBytes(fixture("apply/lf_kit_without_final_line_end_after_set.txt"),
                                fileBytes(kitFile("uni/Team B/ga"))));
    // Team A/gb matches neither pattern and must keep its bytes.
    EXPECT_EQ(changedKits(), (std::vector<std::string>{"uni/Team A/ga", "uni/Team B/ga"}));
}

TEST_F(SetCommand, DryRunPrintsTheChangesAndWritesNothing) {
    const Outcome result = run({"--dry-run", "collar=5", "name.size=4"});
    EXPECT_EQ(result.status, 0) << result.err;
    // A line lists only the fields that would change: Team B/ga has no entry for name.size, while
    // "(none)" marks a key the kit file does not hold.
    EXPECT_EQ(result.out, "uni/Team A/ga/config.txt: collar: 7 -> 5, name.size: (none) -> 4\n"
                          "uni/Team A/gb/config.txt: collar: 12 -> 5, name.size: 9 -> 4\n"
                          "uni/Team B/ga/config.txt: collar: 12 -> 5\n");
    EXPECT_EQ(result.err, "3 kit files would be written, 0 already held the values, 0 failed\n");
    EXPECT_TRUE(changedKits().empty());
}

TEST_F(SetCommand, BadArgumentsAreRefusedBeforeAnythingIsWritten) {
    struct Case {
        const char* what;
        std::vector<std::string> arguments;
        std::string says;
    };
    // Several cases put a good field in front of the bad one, so a command that wrote while still
    // reading its arguments would change a kit and fail. The value 76 is one past the highest
    // collar, 75.
    const Case cases[] = {
        {"unknown key", {"collar=5", "colar=5"}, "unknown key \"colar\"; the keys are"},
        {"value beyond the list",
         {"tight=1", "collar=76"},
         "collar does not take \"76\": it takes a number from 0 to 75"},
        {"colour that is no colour text",
         {"collar=5", "shirt.color1=#FF0000"},
         "shirt.color1 does not take \"#FF0000\": it takes six hexadecimal digits"},
        {"no value", {"collar"}, "\"collar\" is not written as key=value"},
        {"key given twice", {"collar=5", "collar=6"}, "collar is given twice"},
        {"no fields", {"--kits", "ga"}, "give the fields to set"},
        {"pattern missing", {"collar=5", "--kits"}, "--kits needs a pattern"},
        {"unknown option", {"collar=5", "--force"}, "unknown option --force"},
        {"no kit matches", {"collar=5", "--kits", "Team C"}, "no kit folder matches"},
    };
    for (const Case& c : cases) {
        // The cases share one data folder, so a kit changed by one case would also fail the cases
        // after it.
        const Outcome result = run(c.arguments);
        EXPECT_EQ(result.status, 2) << c.what;
        EXPECT_EQ(result.out, "") << c.what;
        EXPECT_NE(result.err.find(c.says), std::string::npos) << c.what << ": " << result.err;
        EXPECT_TRUE(changedKits().empty()) << c.what;
    }
    // The system's own wording for a missing file differs between platforms, so the expected
    // reason comes from a helper.
    const Outcome missing = runAlone({utf8(temporary_.path() / "Gone GDB"), "collar=5"});
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err.find("Gone GDB: " + test::noSuchFileReason()), std::string::npos)
        << missing.err;
    EXPECT_EQ(runAlone({}).status, 2);
}

// Kit files the editor would not write are named with the reason, the rest are written, and
// the exit status says that some failed.
TEST_F(SetCommand, KitsThatCannotBeWrittenAreReportedAndExitOne) {
    write(data_ / "uni" / "Team C" / "CONFIG.TXT", fixture("check/clean.txt"));
    // 1100000 bytes is just over the limit of 1048576, so size alone must have the file refused.
    write(data_ / "uni" / "Team D" / "config.txt", std::string(1100000, '#'));
#ifndef _WIN32
    fs::create_directories(data_ / "uni" / "Team E");
    // Opening a FIFO for reading normally waits for a writer, and none comes here: a command that
    // opened it would hang instead of reporting it.
    ASSERT_EQ(::mkfifo((data_ / "uni" / "Team E" / "config.txt").c_str(), 0644), 0);
#endif
    const Outcome result = run({"collar=5", "--kits", "uni/*"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find("vestora-set: uni/Team C/config.txt: the kit file is named "
                              "CONFIG.TXT; the editor reads and writes only config.txt"),
              std::string::npos)
        << result.err;
    EXPECT_NE(result.err.find("vestora-set: uni/Team D/config.txt: config.txt is 1100000 bytes; "
                              "kit files over 1048576 bytes are not read\n"),
              std::string::npos)
        << result.err;
#ifndef _WIN32
    EXPECT_NE(result.err.find("vestora-set: uni/Team E/config.txt: config.txt is a FIFO (named "
                              "pipe), not a file: it is not opened\n"),
              std::string::npos)
        << result.err;
    // The count of three includes the FIFO, so it is checked only where one could be made.
    EXPECT_TRUE(result.err.ends_with("0 kit files written, 0 already held the values, 3 failed\n"))
        << result.err;
#endif
    EXPECT_EQ(fileBytes(data_ / "uni" / "Team C" / "CONFIG.TXT"), fixture("check/clean.txt"));

    // Without a pattern the refused kits are met again beside the three good ones. The good ones
    // must still be written and printed, and the status stays 1.
    const Outcome all = run({"collar=5"});
    EXPECT_EQ(all.status, 1);
    EXPECT_EQ(all.out, "uni/Team A/ga/config.txt\nuni/Team A/gb/config.txt\n"
                       "uni/Team B/ga/config.txt\n");
}

#ifndef _WIN32
// Root writes over any file, so the refusal of a file its user may not write runs as an
// ordinary user, where setpriv can make one and that user can reach the program.
TEST_F(SetCommand, KitFileTheUserMayNotWriteIsReportedAndLeftAlone) {
    const std::string setpriv = "/usr/bin/setpriv";
    // Clearing the supplementary groups matters as much as changing the user: root's groups could
    // otherwise still give access to the files.
    const std::vector<std::string> asNobody = {"--reuid=65534", "--regid=65534", "--clear-groups"};
    // Runs setpriv with the program to start as the first of the given arguments, followed by that
    // program's own arguments.
    const auto runAsNobody = [&](std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), asNobody.begin(), asNobody.end());
        const fs::path out = temporary_.path() / "out.txt";
        const fs::path err = temporary_.path() / "err.txt";
        const int status = test::runProgram(setpriv, arguments, out, err);
        return Outcome{status, fileBytes(out), fileBytes(err)};
    };
    // The order counts: changing the user needs root, and the probe needs setpriv to exist. With
    // sh -c, the argument after the script becomes $0, so the probe asks as the ordinary user
    // whether the command can be executed; a folder on its path closed to that user fails it too.
    if (::geteuid() != 0 || !fs::exists(setpriv) ||
        runAsNobody({"/bin/sh", "-c", "test -x \"$0\"", VESTORA_SET_COMMAND}).status != 0) {
        GTEST_SKIP() << "needs root, setpriv and a program an ordinary user may run";
    }
    // The fixture wrote the kits as root, so they belong to root and the ordinary user has no
    // right to write them.
    const Outcome result = runAsNobody({VESTORA_SET_COMMAND, utf8(data_), "collar=5"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find("vestora-set: uni/Team A/gb/config.txt: Permission denied\n"),
              std::string::npos)
        << result.err;
    EXPECT_TRUE(changedKits().empty());
}
#endif

TEST_F(SetCommand, HelpAndVersion) {
    for (const char* option : {"--help", "-h"}) {
        const Outcome help = runAlone({option});
        EXPECT_EQ(help.status, 0);
        // Only the first usage line is fixed, so the rest of the help can change without touching
        // this test.
        EXPECT_TRUE(help.out.starts_with(
            "usage: vestora-set DATAFOLDER [--kits PATTERN]... key=value... [--dry-run]\n"));
    }
    const Outcome version = runAlone({"--version"});
    EXPECT_EQ(version.status, 0);
    // The literals join at compile time, which needs VESTORA_VERSION to be a string literal.
    EXPECT_EQ(version.out, "vestora-set " VESTORA_VERSION "\n");
}

} // namespace
} // namespace vestora
