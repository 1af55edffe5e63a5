/*
 * Runs the kit file checker over fixture files, hand-built strings and generated kits, and
 * compares the findings it returns with the expected ones. The table-driven cases pin one fixture
 * to one finding, and the tests after them cover wording, line counting and notes. A further test
 * holds the quick check and the problems-only check to the result of the full reading, and the
 * last one compares findings with the generator's own record of which fields it broke. The tests
 * share no state: they start from text they load, build or generate themselves, so their order
 * does not matter.
 */
#include "check/kitcheck.h"

#include "kitconfig/configtext.h"
#include "kitconfig/fieldtable.h"
#include "kitconfig/kitvalues.h"
#include "sampledata/sampledata.h"
#include "tests/support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>

namespace vestora {
namespace {

std::string fixture(std::string_view name) {
    std::string bytes = test::fileBytes(
        test::utf8Path(VESTORA_SOURCE_DIR "/tests/data/check/" + std::string(name)));
    // Empty content is treated as a missing file, so a fixture that did not load stops its test
    // here instead of being checked as an empty kit file.
    if (bytes.empty()) {
        throw std::runtime_error("missing fixture " + std::string(name));
    }
    return bytes;
}

// When kind is empty the test returns after checking that there are no findings, so line, key,
// shown and level are not compared for that row.
struct FindingCase {
    const char* fixture;
    std::optional<FindingKind> kind; // nothing: the file has no finding
    // Counted from 1; 0 stands for a finding tied to no line, such as a key that is absent from
    // the file.
    std::size_t line;
    std::string key;
    std::string shown;
    FindingLevel level = FindingLevel::Problem;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FindingCase. Failures then name the fixture file.
void PrintTo(const FindingCase& c, std::ostream* os) {
    *os << c.fixture;
}

class CheckerCases : public ::testing::TestWithParam<FindingCase> {};

// Each fixture is the clean kit file with one fault: it has that one finding and no other,
// a problem unless it is a line the editor does not know.
TEST_P(CheckerCases, FindsTheOneFault) {
    const FindingCase& c = GetParam();
    const std::vector<Finding> findings = checkKitFile(fixture(c.fixture));
    if (!c.kind) {
        // The streamed message is evaluated only when the expectation fails, which means the list
        // has an element, so front() is valid here.
        EXPECT_TRUE(findings.empty()) << findings.front().detail;
        return;
    }
    ASSERT_EQ(findings.size(), 1U) << findings.front().detail;
    const Finding& finding = findings.front();
    EXPECT_EQ(finding.kind, *c.kind) << finding.detail;
    EXPECT_EQ(finding.line, c.line);
    EXPECT_EQ(finding.key, c.key);
    EXPECT_EQ(finding.shown, c.shown);
    EXPECT_FALSE(finding.detail.empty());
    EXPECT_EQ(findingLevel(finding.kind), c.level);
}

// For value_beyond_list.txt the file holds 76, but the value expected in shown is 7. The two
// malformed rows expect the previous kit's value, because there the line's own value is not taken.
INSTANTIATE_TEST_SUITE_P(
    Checker, CheckerCases,
    ::testing::Values(
        FindingCase{"clean.txt", std::nullopt, 0, "", ""},
        FindingCase{"missing_key.txt", FindingKind::MissingKey, 0, "collar",
                    "(previous kit's value)"},
        FindingCase{"key_given_twice.txt", FindingKind::KeyTwice, 27, "collar", "12"},
        FindingCase{"no_blanks_around_equals.txt", FindingKind::MalformedLine, 9, "collar",
                    "(previous kit's value)"},
        FindingCase{"capital_key.txt", FindingKind::MalformedLine, 9, "collar",
                    "(previous kit's value)"},
        FindingCase{"value_beyond_list.txt", FindingKind::ValueNotInList, 9, "collar", "7"},
        FindingCase{"colour_not_hex.txt", FindingKind::BadColourText, 7, "short.color", "FF00GG"},
        FindingCase{"byte_order_mark.txt", FindingKind::ByteOrderMark, 1, "", ""},
        FindingCase{"unknown_line.txt", FindingKind::UnknownLine, 27, "", "", FindingLevel::Note},
        FindingCase{"hand_written_notes.txt", FindingKind::UnknownLine, 1, "", "",
                    FindingLevel::Note}),
    [](const auto& param) {
        std::string name = param.param.fixture;
        // Cuts the extension, so "clean.txt" gives the test name "clean"; a dot is not allowed in
        // a GoogleTest name. A fixture name without a dot would make find return npos and resize
        // throw.
        name.resize(name.find('.'));
        return name;
    });

// The checker says what the window's marks say, in the same words.
TEST(Checker, DetailsSayWhatTheEditorDoes) {
    // Looks at the first finding only, so it must be given a fixture that has at least one.
    const auto detailOf = [](std::string_view name) {
        return checkKitFile(fixture(name)).front().detail;
    };
    EXPECT_EQ(detailOf("value_beyond_list.txt"), "config.txt says 76; this list goes from 0 to 75");
    EXPECT_EQ(detailOf("missing_key.txt"),
              "not in this kit's config.txt: value kept from the previous kit");
    EXPECT_EQ(detailOf("no_blanks_around_equals.txt"),
              "config.txt's line 9, \"collar=12\", is not written as \"collar = 12\": value kept "
              "from the previous kit; a save replaces it");
    // Same fault kind as the line above but a different outcome on saving: "collar=12" is
    // replaced, while "Collar = 12" stays in the file because the game takes it for another key.
    EXPECT_EQ(detailOf("capital_key.txt"),
              "config.txt's line 9, \"Collar = 12\", is not written as \"collar = 12\": value "
              "kept from the previous kit; a save keeps it, another key to the game");
    EXPECT_EQ(detailOf("unknown_line.txt"),
              "\"radar.color = 1A2B3C\" is no setting the editor knows; a save keeps it");
}

// Notes in the shapes people write them, and keys of other programs, are all notes, and
// nothing else is: a kit file annotated by hand has no problem.
TEST(Checker, HandWrittenNotesAreNotesOnly) {
    const std::vector<Finding> findings = checkKitFile(
        "# Home kit 2026\r\n// by hand\r\n" + fixture("clean.txt") +
        "; old collar = 3\r\n  [extra]\r\nradar.color = 1A2B3C\r\nsleeve.length = 2\r\n");
    // Two notes before the clean kit and four after it. The line "; old collar = 3" must count as
    // a note and not as a second collar.
    ASSERT_EQ(findings.size(), 6U);
    for (const Finding& finding : findings) {
        EXPECT_EQ(findingLevel(finding.kind), FindingLevel::Note) << finding.fileText;
    }
}

TEST(Checker, LinesAreCountedAsTheFieldReaderEndsThem) {
    const std::vector<Finding> findings =
        checkKitFile("\xef\xbb\xbfnote\nshirt.model = 3\rcollar = 76\r\n\r\ncollar = 1\nx");
    std::vector<std::pair<std::size_t, FindingKind>> lines;
    for (const Finding& finding : findings) {
        // Most keys are absent from this short text, and their findings would swamp the ones that
        // have a line to compare.
        if (finding.kind != FindingKind::MissingKey) {
            lines.emplace_back(finding.line, finding.kind);
        }
    }
    // The order is part of the expectation: the byte-order mark comes before the note on the same
    // line. The second collar is reported as a repeat even though the first one's value was
    // outside the list.
    const std::vector<std::pair<std::size_t, FindingKind>> expected = {
        {1, FindingKind::ByteOrderMark},
        {1, FindingKind::UnknownLine},
        {3, FindingKind::ValueNotInList},
        {5, FindingKind::KeyTwice},
        {6, FindingKind::UnknownLine}};
    EXPECT_EQ(lines, expected);
    // Missing keys are reported after the findings that belong to lines.
    EXPECT_EQ(findings.back().kind, FindingKind::MissingKey);
}

TEST(Checker, KeyReadFromALineThatIsNoSettingLineIsMalformed) {
    // A comma or a quote can let a key be read from the middle of a line. The value 5 is then
    // shown as read, yet the line is still reported as malformed.
    const std::vector<Finding> findings = checkKitFile("note, collar = 5\r\n\"tight = 1\"\r\n");
    // At least two, since the keys this text lacks add findings of their own after these.
    ASSERT_GE(findings.size(), 2U);
    EXPECT_EQ(findings[0].kind, FindingKind::MalformedLine);
    EXPECT_EQ(findings[0].key, "collar");
    EXPECT_EQ(findings[0].shown, "5");
    EXPECT_EQ(findings[1].kind, FindingKind::MalformedLine);
    EXPECT_EQ(findings[1].key, "tight");
    EXPECT_EQ(findings[1].line, 2U);
}

// The check reads most kit files in one pass of its own; every shape, the one pass's and
// those it leaves to the full reading, finds what the full reading finds, notes alike.
TEST(Checker, OnePassFindsWhatTheFullReadingFinds) {
    const std::string clean = fixture("clean.txt");
    const std::string collarLine = "collar = 12";
    const std::size_t collar = clean.find(collarLine);
    ASSERT_NE(collar, std::string::npos);
    // Swaps only the text of the collar line and leaves its line end, so an empty argument leaves
    // a blank line and a kit without collar.
    const auto withCollarLine = [&](std::string_view line) {
        return clean.substr(0, collar) + std::string(line) +
               clean.substr(collar + collarLine.size());
    };
    struct Case {
        const char* name;
        std::string file;
    };
    const Case cases[] = {
        {"clean", clean},
        {"every fixture at once", fixture("missing_key.txt") + fixture("capital_key.txt") +
                                      fixture("value_beyond_list.txt")},
        {"blanks after the value", withCollarLine("collar = 12  ")},
        {"blanks before the key", withCollarLine(" \t collar = 12")},
        {"value beyond the list", withCollarLine("collar = 76")},
        {"value read in part", withCollarLine("collar = 1x")},
        {"no blanks around equals", withCollarLine("collar=12")},
        {"blank after equals twice", withCollarLine("collar =  12")},
        {"no value", withCollarLine("collar =")},
        {"capital key", withCollarLine("Collar = 12")},
        {"key twice", clean + "\r\ncollar = 5\r\n"},
        {"misshapen before the line read", "collar=3\r\n" + clean},
        {"note with a comma", "# made by hand, do not share\r\n" + clean},
        {"note with a key after a comma", "# old, collar = 5\r\n" + withCollarLine("")},
        {"setting after a comma", withCollarLine("x, collar = 5")},
        {"value with a comma", withCollarLine("collar = 1,1")},
        {"a field after a comma ends the file", withCollarLine("") + "\r\ncollar = ,5"},
        {"a comma ends the file", withCollarLine("") + "\r\ncollar = 5,"},
        {"quoted line", "\"collar = 5\r\n\"\r\n" + clean},
        {"quote inside a note", "# the \"home\" kit\r\n" + clean},
        {"last line without its end", clean.substr(0, clean.find_last_not_of("\r\n") + 1)},
        {"lone line ends",
         [&] {
             std::string file = clean;
             // Each \r\n becomes \r\r, so every line is followed by an empty one and the line
             // numbers roughly double.
             std::replace(file.begin(), file.end(), '\n', '\r');
             return file;
         }()},
        {"line feeds alone",
         [&] {
             std::string file;
             std::copy_if(clean.begin(), clean.end(), std::back_inserter(file),
                          [](char c) { return c != '\r'; });
             return file;
         }()},
        {"line ends mixed", "note\nshirt.model = 3\rcollar = 76\r\n\n\rtight = 1\n" + clean},
        {"tab before equals", withCollarLine("collar\t= 12")},
        {"a key's start of another key", withCollarLine("collar.size = 12")},
        {"byte-order mark", "\xEF\xBB\xBF" + clean},
        {"empty", ""},
    };
    for (const Case& c : cases) {
        // The full reading is the reference for both other checks. Comparing whole vectors also
        // compares the order of the findings.
        const std::vector<Finding> full = checkKitFileInFull(c.file);
        EXPECT_EQ(checkKitFile(c.file), full) << c.name;
        std::size_t notes = 0;
        const std::vector<Finding> problems = checkKitFileProblems(c.file, notes);
        std::vector<Finding> fullProblems;
        // The split is by kind: unknown lines are left out of the problems and only counted. With
        // 6 findings of which 2 are unknown lines, the problems must be the other 4, in the same
        // order, and notes must be 2.
        std::copy_if(full.begin(), full.end(), std::back_inserter(fullProblems),
                     [](const Finding& f) { return f.kind != FindingKind::UnknownLine; });
        EXPECT_EQ(problems, fullProblems) << c.name;
        EXPECT_EQ(notes, full.size() - fullProblems.size()) << c.name;
    }
}

// The generated data folder breaks fields on purpose and says which: the checker finds a
// fault on every broken field and none on a field the loader reads whole.
TEST(Checker, FlagsExactlyTheFieldsTheSampleDataBroke) {
    // 100 teams with 4 kits each give 400 kits, and the fixed seed keeps the plan the same from
    // run to run.
    const sampledata::Plan plan{.teams = 100, .kitsPerTeam = 4, .seed = 5};
    std::size_t broken = 0;
    for (std::size_t index = 0; index < plan.teams * plan.kitsPerTeam; ++index) {
        const sampledata::GeneratedKit kit = sampledata::generatedKit(plan, index);
        if (kit.files.front().name != "config.txt") {
            continue;
        }
        const std::vector<Finding> findings = checkKitFile(kit.files.front().bytes);
        for (std::size_t i = 0; i < kKitFieldCount; ++i) {
            const std::string_view key = kKitFields[i].key;
            // Any kind of finding counts as a flag as long as it names this key; findings without
            // a key match no field.
            const bool flagged = std::any_of(findings.begin(), findings.end(),
                                             [key](const Finding& f) { return f.key == key; });
            // An expected entry without a value marks a field the generator broke. The comparison
            // works both ways, so a missed fault and a false alarm both fail.
            EXPECT_EQ(flagged, !kit.expected[i].has_value()) << kit.folder << ' ' << key;
            broken += kit.expected[i] ? 0 : 1;
        }
    }
    // Keeps the test from passing on nothing: had the generator broken no field, or had the kits
    // all been skipped, the comparisons above would not show it.
    EXPECT_GT(broken, 100U);
}

} // namespace
} // namespace vestora
