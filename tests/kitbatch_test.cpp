// Changing many kits at once: which folders are kits, which a filter picks, what a plan says
// for kit files of every shape, and writing and undoing a plan against a file that changed.
#include "apply/kitbatch.h"

#include "kitconfig/configtext.h"
#include "tests/support.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <atomic>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace vestora {
namespace {

namespace fs = std::filesystem;

using test::fileBytes;
using test::utf8Path;

// Makes the missing parent folders first, so a test can name a deep path at once; folders that
// already exist are no error. An existing file at path gets the new bytes, which is how tests
// change a kit behind a plan's back.
void write(const fs::path& path, std::string_view bytes) {
    fs::create_directories(path.parent_path());
    test::writeBytes(path, bytes);
}

// Takes the value without looking at error, so text must be an assignment that parses, such as
// "collar=5". Spaces around the equals sign are not needed here, though the planned file is
// written with them.
FieldAssignment set(std::string_view text) {
    std::string error;
    return assignmentFromText(text, error).value();
}

// The blank first line, the CRLF ends and the note are there to be kept: restoring must give back
// exactly these bytes, not merely the same field values.
const std::string kKit = "\r\ncollar = 12\r\nname.size = 4\r\n# a note\r\n";

class KitBatch : public ::testing::Test {
protected:
    fs::path kit(std::string_view folder) const { return data_ / utf8Path(folder); }
    void makeKit(std::string_view folder, std::string_view bytes = kKit,
                 std::string_view name = "config.txt") const {
        write(kit(folder) / name, bytes);
    }

    // Must stay declared before data_, whose initializer calls temporary_.path(); members are
    // initialized in the order of their declaration.
    test::TemporaryFolder temporary_;
    // Just a path: the folder comes into being with the first kit written below it. The missing
    // folder test relies on this by making no kit.
    fs::path data_ = temporary_.path() / "Kits GDB";
    std::atomic<bool> cancel_{false};
};

// The order compares whole paths as bytes. "uni/Team A-B/ga" comes before "uni/Team A/ga" because
// '-' is 0x2D and '/' is 0x2F; comparing folder by folder would turn the two round. A kit file
// named CONFIG.TXT counts too, while an empty folder, one inside a kit and a folder with just
// notes.txt do not.
TEST_F(KitBatch, KitFoldersAreThoseHoldingAKitFileSortedByteByByte) {
    makeKit("uni/Team A/ga");
    makeKit("uni/Team A/gb", kKit, "CONFIG.TXT");
    makeKit("uni/Team A-B/ga");
    makeKit("uni/Atl\xC3\xA9tico/pa");
    fs::create_directories(kit("faces/Team A"));
    fs::create_directories(kit("uni/Team A/ga/old"));
    write(kit("uni/notes.txt"), "not a kit");
    std::string error;
    EXPECT_EQ(kitFolders(data_, cancel_, error),
              (std::vector<std::string>{"uni/Atl\xC3\xA9tico/pa", "uni/Team A-B/ga",
                                        "uni/Team A/ga", "uni/Team A/gb"}));
    EXPECT_EQ(error, "");
}

// The data folder's own kit is given as the empty path, relative to the data folder like the rest,
// and sorts first.
TEST_F(KitBatch, DataFolderItselfMayBeAKit) {
    makeKit("");
    makeKit("ga");
    std::string error;
    EXPECT_EQ(kitFolders(data_, cancel_, error), (std::vector<std::string>{"", "ga"}));
}

TEST_F(KitBatch, MissingDataFolderIsAnErrorNamingIt) {
    std::string error;
    EXPECT_TRUE(kitFolders(data_, cancel_, error).empty());
    EXPECT_NE(error.find("Kits GDB: " + test::noSuchFileReason()), std::string::npos) << error;
}

// The flag is set before the walk begins, so the existing kit must not be reported. An empty list
// alone would look like a folder without kits; listKitFolders tells the two apart with its
// cancelled member.
TEST_F(KitBatch, CancelledWalkGivesNothing) {
    makeKit("uni/Team A/ga");
    cancel_ = true;
    std::string error;
    EXPECT_TRUE(kitFolders(data_, cancel_, error).empty());
    EXPECT_TRUE(listKitFolders(data_, cancel_).cancelled);
}

#ifndef _WIN32
// One link leads out of the data folder and the other to a folder within it. Following the second
// would list the same kit twice, as "uni/Team A/ga" and as "uni/Team A again/ga".
TEST_F(KitBatch, LinksToFoldersAreNotFollowed) {
    makeKit("uni/Team A/ga");
    const fs::path outside = temporary_.path() / "Other GDB";
    write(outside / "uni" / "Team Z" / "ga" / "config.txt", kKit);
    fs::create_directory_symlink(outside / "uni" / "Team Z", kit("uni/Team Z"));
    fs::create_directory_symlink(kit("uni/Team A"), kit("uni/Team A again"));
    std::string error;
    EXPECT_EQ(kitFolders(data_, cancel_, error), (std::vector<std::string>{"uni/Team A/ga"}));
}
#endif

struct FilterCase {
    // Becomes part of the test's name, so it must be unique in the list and hold just letters,
    // digits and underscores, as GoogleTest demands.
    const char* name;
    const char* path;
    const char* filter;
    bool matches;
};

// GoogleTest finds this by the namespace of its argument, so it must stay beside the type. Without
// it a failing case would be shown as the raw bytes of the struct.
void PrintTo(const FilterCase& c, std::ostream* os) {
    *os << c.name;
}

class KitFilter : public ::testing::TestWithParam<FilterCase> {};

TEST_P(KitFilter, MatchesAsDocumented) {
    EXPECT_EQ(kitPathMatches(GetParam().path, GetParam().filter), GetParam().matches);
}

INSTANTIATE_TEST_SUITE_P(
    Filters, KitFilter,
    ::testing::Values(
        FilterCase{"EmptyMatchesAll", "uni/Team A/ga", "", true},
        FilterCase{"TextIsPartOfThePath", "uni/Team A/ga", "team a", true},
        FilterCase{"TextMayCrossASlash", "uni/Team A/ga", "A/g", true},
        FilterCase{"TextNotInThePath", "uni/Team A/ga", "Team B", false},
        FilterCase{"StarIsOnePart", "uni/Team A/ga", "uni/*/ga", true},
        FilterCase{"StarDoesNotCrossASlash", "uni/Team A/x/ga", "uni/*/ga", false},
        FilterCase{"PatternMatchesTheLastParts", "uni/Team A/ga", "*/ga", true},
        FilterCase{"PatternMatchesTheLastPartsOnly", "uni/Team A/ga/old", "*/ga", false},
        FilterCase{"PatternIgnoresCase", "uni/Team A/GA", "team ?/ga", true},
        FilterCase{"QuestionMarkIsOneCharacter", "uni/Team A/ga", "uni/Team ?/ga", true},
        FilterCase{"QuestionMarkIsOneLetterOfSeveralBytes", "uni/Atl\xC3\xA9tico/ga", "Atl?tico/ga",
                   true},
        FilterCase{"QuestionMarkIsNotTwo", "uni/Team AB/ga", "Team ?/ga", false},
        FilterCase{"StarInsideAPart", "uni/Team Alpha/ga", "Team*a/g?", true},
        FilterCase{"LeadingSlashMatchesTheWholePath", "uni/Team A/ga", "/uni/*/ga", true},
        FilterCase{"LeadingSlashRefusesAPathLongerThanIt", "old/uni/Team A/ga", "/uni/*/ga", false},
        FilterCase{"PatternLongerThanThePath", "ga", "*/ga", false},
        FilterCase{"TrailingSlashIsIgnored", "uni/Team A/ga", "*/g*/", true}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// A kit folder as a test makes it, and what planning collar 5 in it gives.
struct PlanCase {
    const char* name;
    // Called with both folders already made. outside lies beside the data folder, not in it, so a
    // link to it leaves the data folder.
    std::function<void(const fs::path& kitFolder, const fs::path& outside)> make;
    KitPlan::Action action;
    // Just the start is compared, because a reason may go on with a path that differs from run to
    // run. The empty text of the other cases matches whatever the reason is.
    std::string reasonStart; // of Refused
};

void PrintTo(const PlanCase& c, std::ostream* os) {
    *os << c.name;
}

// Takes the parameter through WithParamInterface, since TestWithParam would bring in a second
// ::testing::Test base beside the one KitBatch has.
class PlanOfKit : public KitBatch, public ::testing::WithParamInterface<PlanCase> {};

TEST_P(PlanOfKit, SaysWhatAWriteWouldDo) {
    const PlanCase& c = GetParam();
    const fs::path outside = temporary_.path() / "Outside";
    fs::create_directories(outside);
    fs::create_directories(kit("uni/Team A/ga"));
    c.make(kit("uni/Team A/ga"), outside);
    const FieldAssignment assignments[] = {set("collar=5")};
    const KitPlan plan = planKit(data_, "uni/Team A/ga", assignments);
    EXPECT_EQ(plan.folder, "uni/Team A/ga");
    EXPECT_EQ(plan.action, c.action);
    EXPECT_TRUE(plan.reason.starts_with(c.reasonStart)) << plan.reason;
    // Holds both ways: a plan to write must carry the new bytes, and a plan with another action
    // must carry none.
    EXPECT_EQ(plan.newBytes.empty(), c.action != KitPlan::Action::Write);
}

const PlanCase kPlanCases[] = {
    PlanCase{"KitFileToChange",
             [](const fs::path& folder, const fs::path&) {
                 test::writeBytes(folder / "config.txt", kKit);
             },
             KitPlan::Action::Write, ""},
    PlanCase{"KitFileHoldingTheValue",
             [](const fs::path& folder, const fs::path&) {
                 test::writeBytes(folder / "config.txt", "collar = 5\r\n");
             },
             KitPlan::Action::AlreadyHeld, ""},
    PlanCase{"KitFileNamedInCapitals",
             [](const fs::path& folder, const fs::path&) {
                 // The walk lists such a folder as a kit, yet planning refuses it, so the user is
                 // told of the name and the kit is not silently left out.
                 test::writeBytes(folder / "CONFIG.TXT", kKit);
             },
             KitPlan::Action::Refused, "the kit file is named CONFIG.TXT"},
    PlanCase{"NoKitFile", [](const fs::path&, const fs::path&) {}, KitPlan::Action::Refused,
             "no config.txt"},
    PlanCase{"FolderNamedConfigTxt",
             [](const fs::path& folder, const fs::path&) {
                 fs::create_directory(folder / "config.txt");
             },
             KitPlan::Action::Refused, "config.txt is a folder, not a file"},
    PlanCase{"KitFileTooLarge",
             [](const fs::path& folder, const fs::path&) {
                 // One byte past the bound, 1048576 + 1 = 1048577, the size the reason must name.
                 test::writeBytes(folder / "config.txt", std::string(kKitFileMaxBytes + 1, '#'));
             },
             KitPlan::Action::Refused, "config.txt is 1048577 bytes; kit files over 1048576"},
    PlanCase{"ResultTooLarge",
             [](const fs::path& folder, const fs::path&) {
                 // The file is exactly at the bound, so it may be read; it is the result that
                 // grows too large. It is one long line without an end, and the added "collar = 5"
                 // costs 10 bytes and a CRLF 2 more: 1048576 + 12 = 1048588.
                 test::writeBytes(folder / "config.txt", std::string(kKitFileMaxBytes, '#'));
             },
             KitPlan::Action::Refused, "the new config.txt would be 1048588 bytes"}
#ifndef _WIN32
    ,
    PlanCase{"Fifo",
             [](const fs::path& folder, const fs::path&) {
                 // Opening a pipe for reading in the usual way waits until someone opens it for
                 // writing, so a plan that did not look at the kind first could hang here.
                 ASSERT_EQ(::mkfifo((folder / "config.txt").c_str(), 0644), 0);
             },
             KitPlan::Action::Refused, "config.txt is a FIFO (named pipe), not a file"},
    PlanCase{"LinkLeadingOutOfTheDataFolder",
             [](const fs::path& folder, const fs::path& outside) {
                 test::writeBytes(outside / "config.txt", kKit);
                 fs::create_symlink(outside / "config.txt", folder / "config.txt");
             },
             KitPlan::Action::Refused, "config.txt is a symbolic link to "},
    PlanCase{"LinkToAKitFileInside",
             [](const fs::path& folder, const fs::path&) {
                 test::writeBytes(folder.parent_path() / "shared.txt", kKit);
                 // A relative link is resolved from the folder that holds it, so this one leads to
                 // "uni/Team A/shared.txt". That is still inside the data folder, and the kit may
                 // be written, unlike with the link before it.
                 fs::create_symlink("../shared.txt", folder / "config.txt");
             },
             KitPlan::Action::Write, ""}
#endif
};

INSTANTIATE_TEST_SUITE_P(Kits, PlanOfKit, ::testing::ValuesIn(kPlanCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// Four assignments give three changes: tight already holds 1 and is left out. Existing lines are
// replaced where they stand, and team.color1, which the file lacks, is added at the end.
TEST_F(KitBatch, PlanNamesEachChangedFieldWithWhatTheLoaderReadBefore) {
    makeKit("ga", "collar = 76\r\nname.size=7\r\ntight = 1\r\n");
    const FieldAssignment assignments[] = {set("collar=5"), set("name.size=3"), set("tight=1"),
                                           set("team.color1=00FF00")};
    const KitPlan plan = planKit(data_, "ga", assignments);
    ASSERT_EQ(plan.action, KitPlan::Action::Write);
    EXPECT_EQ(plan.oldBytes, "collar = 76\r\nname.size=7\r\ntight = 1\r\n");
    EXPECT_EQ(plan.newBytes,
              "collar = 5\r\nname.size = 3\r\ntight = 1\r\nteam.color1 = 00FF00\r\n");
    // A change holds the field's number, the old value and the new one. The old value is what the
    // loader made of the line and not its text: "collar = 76" counts as 7, and "name.size=7" as no
    // value at all.
    EXPECT_EQ(plan.changes,
              (std::vector<FieldChange>{
                  {2, "7", "5"}, {14, std::nullopt, "3"}, {23, std::nullopt, "00FF00"}}));
}

// One plan serves both ways, as it carries the old and the new bytes. The second restore is
// refused because the file holds the old bytes again and not the ones the plan wrote.
TEST_F(KitBatch, WriteThenRestorePutsBackTheOldBytes) {
    makeKit("ga");
    const FieldAssignment assignments[] = {set("collar=5")};
    const KitPlan plan = planKit(data_, "ga", assignments);
    const KitWriteResult written = writePlannedKit(data_, plan);
    EXPECT_TRUE(written.written);
    EXPECT_EQ(written.reason, "");
    EXPECT_EQ(fileBytes(kit("ga") / "config.txt"), plan.newBytes);
    EXPECT_EQ(fs::directory_iterator(kit("ga"))->path().filename(), "config.txt")
        << "no temporary file is left";

    const KitWriteResult restored = restorePlannedKit(data_, plan);
    EXPECT_TRUE(restored.written);
    EXPECT_EQ(fileBytes(kit("ga") / "config.txt"), kKit);
    EXPECT_FALSE(restorePlannedKit(data_, plan).written) << "nothing left to undo";
}

TEST_F(KitBatch, FileChangedSincePlannedIsNotWritten) {
    makeKit("ga");
    const FieldAssignment assignments[] = {set("collar=5")};
    const KitPlan plan = planKit(data_, "ga", assignments);
    // Replaces the file between planning and writing, as another program might. The plan was made
    // from the earlier bytes, so writing it would wipe out the new collar value.
    makeKit("ga", "collar = 9\r\n");
    const KitWriteResult result = writePlannedKit(data_, plan);
    EXPECT_FALSE(result.written);
    EXPECT_EQ(result.reason, "config.txt changed on disk since it was read; it is left as it is");
    EXPECT_EQ(fileBytes(kit("ga") / "config.txt"), "collar = 9\r\n");
}

TEST_F(KitBatch, FileChangedSinceWrittenIsNotRestored) {
    makeKit("ga");
    const FieldAssignment assignments[] = {set("collar=5")};
    const KitPlan plan = planKit(data_, "ga", assignments);
    // An ASSERT, since the refusal below means something just after a write that succeeded.
    // Undoing must not throw away an edit made after that write.
    ASSERT_TRUE(writePlannedKit(data_, plan).written);
    makeKit("ga", "collar = 9\r\n");
    const KitWriteResult result = restorePlannedKit(data_, plan);
    EXPECT_FALSE(result.written);
    EXPECT_EQ(result.reason,
              "config.txt changed on disk since it was written; it is left as it is");
    EXPECT_EQ(fileBytes(kit("ga") / "config.txt"), "collar = 9\r\n");
}

// The plan holds the complete new bytes and could make the file again, but a kit file that was
// taken away must stay away.
TEST_F(KitBatch, KitFileGoneSincePlannedIsNotWritten) {
    makeKit("ga");
    const FieldAssignment assignments[] = {set("collar=5")};
    const KitPlan plan = planKit(data_, "ga", assignments);
    fs::remove(kit("ga") / "config.txt");
    const KitWriteResult result = writePlannedKit(data_, plan);
    EXPECT_FALSE(result.written);
    EXPECT_EQ(result.reason, "no config.txt");
    EXPECT_FALSE(fs::exists(kit("ga") / "config.txt"));
}

#ifndef _WIN32
TEST_F(KitBatch, KitFolderSwappedForALinkOutsideIsNotWritten) {
    makeKit("uni/Team A/ga");
    const FieldAssignment assignments[] = {set("collar=5")};
    const KitPlan plan = planKit(data_, "uni/Team A/ga", assignments);
    const fs::path outside = temporary_.path() / "Outside";
    // The file outside gets the same bytes the plan was made from, so comparing contents would
    // find nothing changed. The refusal has to come from where the kit folder leads.
    write(outside / "ga" / "config.txt", kKit);
    fs::rename(kit("uni/Team A"), temporary_.path() / "Team A");
    // The link takes the place of "Team A", one level above the kit folder, so "uni/Team A/ga"
    // still leads to a real folder that is no link itself. Checking just the last part of the path
    // would not notice the swap.
    fs::create_directory_symlink(outside, kit("uni/Team A"));
    const KitWriteResult result = writePlannedKit(data_, plan);
    EXPECT_FALSE(result.written);
    EXPECT_TRUE(result.reason.starts_with("the kit folder leads out of the data folder, to "))
        << result.reason;
    EXPECT_EQ(fileBytes(outside / "ga" / "config.txt"), kKit);
}
#endif

} // namespace
} // namespace vestora
