// Setting fields in a kit file by changing as few bytes as possible: named cases with the
// exact bytes expected, then the edit's promises over the fixtures and generated kit files.
#include "kitconfig/minimaledit.h"

#include "sampledata/sampledata.h"
#include "tests/minimaleditcheck.h"
#include "tests/support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <vector>

namespace vestora {
namespace {

// Parses each "key=value" text in the order given, so two texts for one field stay in that order.
// A text that does not parse throws with the parser's own message, so a misspelt row fails its
// test instead of running with fewer assignments.
std::vector<FieldAssignment> assignments(const std::vector<std::string>& texts) {
    std::vector<FieldAssignment> result;
    for (const std::string& text : texts) {
        std::string error;
        const std::optional<FieldAssignment> assignment = assignmentFromText(text, error);
        // GoogleTest's fatal assertions work only in functions that return void, so this one
        // throws; GoogleTest reports the exception as a failure of the running test.
        if (!assignment) {
            throw std::invalid_argument(error);
        }
        result.push_back(*assignment);
    }
    return result;
}

// One row of the edit table. A row whose before and after are equal states that the edit must
// leave the file alone.
struct EditCase {
    // Becomes part of the test's name, so it must be unique in the table and made of letters and
    // digits.
    const char* name;
    std::string before;
    // Kept as text and parsed only when the case runs, so a bad entry fails its own case and not
    // the whole table.
    std::vector<std::string> set;
    std::string after;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// EditCase. Without it a failure would show the struct as raw bytes.
void PrintTo(const EditCase& c, std::ostream* os) {
    *os << c.name;
}

class MinimalEdit : public ::testing::TestWithParam<EditCase> {};

TEST_P(MinimalEdit, ChangesOnlyTheAssignedValues) {
    const EditCase& c = GetParam();
    const std::vector<FieldAssignment> set = assignments(c.set);
    const std::string after = minimallyEditedKitFile(c.before, set);
    // The exact bytes pin what the promises leave open, such as where a new line goes and which
    // line end it takes.
    EXPECT_TRUE(test::sameBytes(c.after, after));
    // Checks the row as well as the edit: an expected text that itself broke a promise, say by
    // changing how an unassigned field reads, would pass the comparison above but fail here.
    EXPECT_EQ(test::brokenPromise(c.before, set, after), "");
}

// The UTF-8 byte-order mark, kept apart from the text after it because a hex escape runs on
// through hex digits: in "\xBFcollar" the c would be taken into the escape.
const std::string kBom = "\xEF\xBB\xBF";

// A value counts as the loader reads it: "collar = 76" goes past the list's 75 and reads as 7, so
// assigning 7 changes nothing, while assigning 12 replaces both digits and leaves no stray 6. Line
// ends need the same care: in "# x\rcollar = 1\n\n" a new line ended by the file's first line end,
// a lone CR, would join the LF of the blank line after it into one CRLF and swallow that line, so
// CRLF is expected there.
INSTANTIATE_TEST_SUITE_P(
    Cases, MinimalEdit,
    ::testing::Values(
        EditCase{"WellFormedLineTakesTheNewValue",
                 "collar = 12\r\nname.y = 1\r\n",
                 {"collar=5"},
                 "collar = 5\r\nname.y = 1\r\n"},
        EditCase{"ValueAlreadyReadLeavesTheFileAlone",
                 "collar = 12\r\nname.y = 1\r\n",
                 {"collar=12", "name.y=1"},
                 "collar = 12\r\nname.y = 1\r\n"},
        EditCase{"ValueBeyondTheListIsReplacedWhole",
                 "collar = 76\r\n",
                 {"collar=12"},
                 "collar = 12\r\n"},
        EditCase{"ValueTheLoaderReadsFromALongerOneIsHeld",
                 "collar = 76\r\n",
                 {"collar=7"},
                 "collar = 76\r\n"},
        EditCase{"TextAfterTheValueStays",
                 "collar = 5 # home collar\r\n",
                 {"collar=12"},
                 "collar = 12 # home collar\r\n"},
        EditCase{
            "CommaAfterTheValueStays", "collar = 5,old\r\n", {"collar=12"}, "collar = 12,old\r\n"},
        EditCase{"QuotedValueIsReplaced", "collar = \"5\"\r\n", {"collar=12"}, "collar = 12\r\n"},
        EditCase{"ValueInAQuotedFieldKeepsItsClosingQuote",
                 "\"note\r\ncollar = 5\" end\r\n",
                 {"collar=12"},
                 "\"note\r\ncollar = 12\" end\r\n"},
        EditCase{
            "TwoBlanksAfterEqualsAreMended", "collar =  5\r\n", {"collar=12"}, "collar = 12\r\n"},
        EditCase{"KeyWithoutValueGetsOne",
                 "collar =\r\nname.y = 1\r\n",
                 {"collar=3"},
                 "collar = 3\r\nname.y = 1\r\n"},
        EditCase{"LineWithoutBlanksIsMendedInPlace",
                 "# kit\r\nname.size=7\r\ntight = 1\r\n",
                 {"name.size=9"},
                 "# kit\r\nname.size = 9\r\ntight = 1\r\n"},
        EditCase{"TabIndentStays", "\tcollar = 1\r\n", {"collar=5"}, "\tcollar = 5\r\n"},
        EditCase{"FirstOfAKeyGivenTwiceIsChanged",
                 "collar = 1\r\ncollar = 2\r\n",
                 {"collar=5"},
                 "collar = 5\r\ncollar = 2\r\n"},
        EditCase{"ReadLineIsChangedNotAMisshapenOneBeforeIt",
                 "collar=1\r\nname.y = 1\r\ncollar = 2\r\n",
                 {"collar=5"},
                 "collar=1\r\nname.y = 1\r\ncollar = 5\r\n"},
        EditCase{"KeyReadAfterACommaInANoteGetsALineBeforeIt",
                 "name.y = 1\r\n# old kit, collar = 9\r\n",
                 {"collar=5"},
                 "name.y = 1\r\ncollar = 5\r\n# old kit, collar = 9\r\n"},
        EditCase{"KeyReadInQuotesGetsALineBeforeIt",
                 "\"collar = 9\"\r\n",
                 {"collar=5"},
                 "collar = 5\r\n\"collar = 9\"\r\n"},
        EditCase{"MisshapenLineBeforeTheNoteIsMendedInstead",
                 "collar=1\r\n# old kit, collar = 9\r\n",
                 {"collar=5"},
                 "collar = 5\r\n# old kit, collar = 9\r\n"},
        EditCase{"MissingKeyFollowsTheLastSettingLine",
                 "# notes\r\ncollar = 1\r\nradar.color = 1A2B3C\r\n\r\n",
                 {"name.y=2"},
                 "# notes\r\ncollar = 1\r\nname.y = 2\r\nradar.color = 1A2B3C\r\n\r\n"},
        EditCase{"MissingKeysComeInTableOrderWithTheFilesLineEnd",
                 "collar = 1\nname.y = 1\n",
                 {"team.color1=00ff00", "shirt.model=200"},
                 "collar = 1\nname.y = 1\nshirt.model = 200\nteam.color1 = 00ff00\n"},
        EditCase{"MissingKeyAfterALastLineWithoutLineEnd",
                 "collar = 1\r\nname.y = 1",
                 {"tight=1"},
                 "collar = 1\r\nname.y = 1\r\ntight = 1"},
        EditCase{"LoneCrLineEndsAreTheFilesOwn",
                 "collar = 1\rname.y = 1\r",
                 {"tight=0"},
                 "collar = 1\rname.y = 1\rtight = 0\r"},
        EditCase{"NewLineKeepsTheLastSettingLinesOwnLineEnd",
                 "# x\ncollar = 1\r\n# y\n",
                 {"tight=1"},
                 "# x\ncollar = 1\r\ntight = 1\n# y\n"},
        EditCase{"LoneCrOfANewLineDoesNotJoinAnLfAfterIt",
                 "# x\rcollar = 1\n\n",
                 {"tight=1"},
                 "# x\rcollar = 1\ntight = 1\r\n\n"},
        EditCase{"FileWithoutSettingLinesGetsTheLineAtItsEnd",
                 "# nothing yet",
                 {"tight=1"},
                 "# nothing yet\r\ntight = 1"},
        EditCase{"EmptyFileGetsOneLine", "", {"collar=4"}, "collar = 4\r\n"},
        EditCase{
            "ByteOrderMarkStays", kBom + "collar = 1\r\n", {"collar=4"}, kBom + "collar = 4\r\n"},
        EditCase{"ByteOrderMarkAloneStaysFirst", kBom, {"collar=4"}, kBom + "collar = 4\r\n"},
        EditCase{"KeyInOtherCaseStaysAndTheKeyIsAdded",
                 "Collar = 9\r\n",
                 {"collar=5"},
                 "Collar = 9\r\ncollar = 5\r\n"},
        EditCase{"TightIsAddedBesideTightness",
                 "tightness = 3\r\n",
                 {"tight=1"},
                 "tightness = 3\r\ntight = 1\r\n"},
        EditCase{"ColourInOtherCaseIsRewritten",
                 "shirt.color1 = ff0000\r\n",
                 {"shirt.color1=FF0000"},
                 "shirt.color1 = FF0000\r\n"},
        EditCase{"ShortColourIsReplaced",
                 "shirt.color1 = F0\r\nname.y = 1\r\n",
                 {"shirt.color1=00FF00"},
                 "shirt.color1 = 00FF00\r\nname.y = 1\r\n"},
        EditCase{"ListWithoutValueAtTheEndStaysReadAsNone",
                 "collar = 1\r\nname.y = ",
                 {"tight=1"},
                 "collar = 1\r\ntight = 1\r\nname.y = "},
        EditCase{"ListWithoutValueBeforeTheFinalLineEndStaysReadAsNone",
                 "collar = 1\r\nname.y = \r\n",
                 {"tight=1"},
                 "collar = 1\r\ntight = 1\r\nname.y = \r\n"},
        EditCase{"KeyWithoutBlankAtTheEndStaysReadAsNone",
                 "collar = 1\r\nname.y =",
                 {"tight=1"},
                 "collar = 1\r\ntight = 1\r\nname.y ="},
        EditCase{"ValueReadFromTheNextLineInQuotesStays",
                 "\"x\rcollar = 1\rname.y =\r7\"",
                 {"tight=1", "collar=2"},
                 "\"x\rcollar = 2\rtight = 1\rname.y =\r7\""},
        EditCase{"SeveralAtOnce",
                 "collar = 1\r\n# note\r\nname.y=2\r\n",
                 {"collar=9", "name.y=3", "icon.type=4"},
                 "collar = 9\r\n# note\r\nname.y = 3\r\nicon.type = 4\r\n"},
        EditCase{"LaterAssignmentOfAFieldCounts",
                 "collar = 1\r\n",
                 {"collar=2", "collar=3"},
                 "collar = 3\r\n"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// One value offered to one field, and whether the field takes it.
struct ValueCase {
    const char* name;
    // Must be the key of a real field, since the test dereferences the lookup's result without
    // checking it.
    const char* key;
    const char* value;
    bool accepted;
};

void PrintTo(const ValueCase& c, std::ostream* os) {
    *os << c.name;
}

class FieldValues : public ::testing::TestWithParam<ValueCase> {};

// Tests the check on its own, without a file. The same check decides in brokenPromise which
// assignments count, so a wrong answer here would also shift what the promise tests demand.
TEST_P(FieldValues, AreAcceptedAsTheEditorTakesThem) {
    const ValueCase& c = GetParam();
    EXPECT_EQ(fieldValueAccepted(*findKitField(c.key), c.value), c.accepted);
}

// Numbers are taken only in their plain spelling: 75 is collar's last entry and passes, 76 is one
// too far, and "05" and "+5" are refused though both mean 5. Colours need exactly six hexadecimal
// digits in either case, without a hash sign.
INSTANTIATE_TEST_SUITE_P(
    Values, FieldValues,
    ::testing::Values(ValueCase{"ListEntry", "collar", "75", true},
                      ValueCase{"ListZero", "tight", "0", true},
                      ValueCase{"BeyondTheList", "collar", "76", false},
                      ValueCase{"LeadingZero", "collar", "05", false},
                      ValueCase{"Sign", "collar", "+5", false},
                      ValueCase{"EmptyList", "collar", "", false},
                      ValueCase{"ThreeDigitsForShirtModel", "shirt.model", "255", true},
                      ValueCase{"ColourUpperCase", "short.color", "A0B1C2", true},
                      ValueCase{"ColourLowerCase", "short.color", "a0b1c2", true},
                      ValueCase{"ColourWithHash", "short.color", "#A0B1C2", false},
                      ValueCase{"ColourTooShort", "short.color", "A0B1C", false},
                      ValueCase{"ColourNotHex", "short.color", "G0B1C2", false},
                      ValueCase{"NumberForColour", "short.color", "5", false}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// The messages are compared word for word, so rewording one means changing it here too.
TEST(AssignmentText, NamesWhatIsWrong) {
    std::string error;
    // The blanks around key and value are dropped. The 2 is collar's position in kKitFields, so
    // placing a field before it changes this number.
    EXPECT_EQ(assignmentFromText(" collar = 5 ", error), (FieldAssignment{2, "5"}));
    EXPECT_FALSE(assignmentFromText("colar=5", error));
    // Only the start is compared, so fields further down the table can change without touching
    // this test; on failure the whole message is printed.
    EXPECT_TRUE(error.starts_with("unknown key \"colar\"; the keys are shirt.model short.model"))
        << error;
    EXPECT_FALSE(assignmentFromText("collar=76", error));
    EXPECT_EQ(error, "collar does not take \"76\": it takes a number from 0 to 75");
    EXPECT_FALSE(assignmentFromText("team.color1=red", error));
    EXPECT_EQ(error, "team.color1 does not take \"red\": it takes six hexadecimal digits (red, "
                     "green, blue), such as FF0000");
    // The key is known here, so the complaint must be about the missing equals sign and not about
    // the key.
    EXPECT_FALSE(assignmentFromText("collar", error));
    EXPECT_EQ(error, "\"collar\" is not written as key=value");
}

// Assignments the property runs over each file with: one field of each kind, several at
// once, and every field.
std::vector<std::vector<FieldAssignment>> assignmentSets() {
    // The colour 0a0B0c mixes cases on purpose: brokenPromise compares texts exactly, so the edit
    // must write the digits as given and not in one case.
    std::vector<std::vector<FieldAssignment>> sets = {
        assignments({"collar=5"}),
        assignments({"shirt.model=120", "tight=0", "tightness=15"}),
        assignments({"team.color2=0a0B0c", "name.size=3", "icon.type=0"}),
    };
    // With every field assigned, a file that lacks several keys must gain all their lines in one
    // edit.
    std::vector<FieldAssignment> all;
    for (std::size_t i = 0; i < kKitFieldCount; ++i) {
        // Half the maximum is within any list's range; for collar, 75 / 2 gives 37. A value out of
        // range would not do, because brokenPromise treats a refused assignment as if the field
        // were not assigned.
        all.push_back({i, kKitFields[i].isList() ? std::to_string(kKitFields[i].maximum / 2)
                                                 : std::string("C0FFEE")});
    }
    sets.push_back(all);
    return sets;
}

// For files with no expected result written down: runs each assignment set on the untouched file,
// not on the result of the set before. A broken promise does not stop the loop, so one run shows
// every set that fails.
void expectPromisesKept(const std::string& name, const std::string& file) {
    for (const std::vector<FieldAssignment>& set : assignmentSets()) {
        const std::string after = minimallyEditedKitFile(file, set);
        EXPECT_EQ(test::brokenPromise(file, set, after), "")
            << name << "\n  before: " << test::visible(file)
            << "\n  after:  " << test::visible(after);
    }
}

TEST(MinimalEditPromises, HoldForTheFixtures) {
    const std::filesystem::path data = test::utf8Path(VESTORA_SOURCE_DIR "/tests/data");
    std::size_t files = 0;
    // The iterator does not go into subfolders, so the check folder is named beside its parent.
    for (const auto& folder : {data, data / "check"}) {
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.is_regular_file() && entry.path().extension() == ".txt") {
                expectPromisesKept(entry.path().filename().string(), test::fileBytes(entry.path()));
                ++files;
            }
        }
    }
    // Guards against an empty run: if the fixtures were moved or renamed, the loop would find
    // nothing to check and the test would still pass.
    EXPECT_GT(files, 10U);
}

// The generator writes kit files as people do: mixed line ends, notes, stray and broken
// lines, missing keys.
TEST(MinimalEditPromises, HoldForGeneratedKitFiles) {
    // This makes 100 * 4 = 400 kits, with indexes 0 to 399. The seed is fixed so that a kit named
    // in a failure can be looked up again.
    const sampledata::Plan plan{.teams = 100, .kitsPerTeam = 4, .seed = 11};
    for (std::size_t index = 0; index < plan.teams * plan.kitsPerTeam; ++index) {
        for (const sampledata::GeneratedFile& file : sampledata::generatedKit(plan, index).files) {
            // Picks the kit files out of whatever else a kit holds: ten characters ending in
            // ".txt", which leaves six before the extension.
            if (file.name.size() == 10 && file.name.ends_with(".txt")) {
                expectPromisesKept(file.name + " of kit " + std::to_string(index), file.bytes);
            }
        }
    }
}

} // namespace
} // namespace vestora
