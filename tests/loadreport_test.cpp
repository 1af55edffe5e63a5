/*
 * Checks what a load report says about a kit file's text: the outcome and note of a single field,
 * the one-line summary of the whole kit, and that both match what the loader does. Table cases
 * feed one altered line or one altered kit through loadReport and compare exact wording. Fixture
 * files supply whole kits, and the last test runs generated kits through the report and the loader
 * side by side.
 */
#include "kitconfig/loadreport.h"

#include "kitconfig/configtext.h"
#include "kitconfig/kitvalues.h"
#include "sampledata/sampledata.h"
#include "tests/support.h"

#include <gtest/gtest.h>

namespace vestora {
namespace {

// Turns a key into its position in kKitFields, which is also its position in a report's fields and
// in the loaded texts. A mistyped key throws instead of indexing past the end.
std::size_t indexOf(std::string_view key) {
    for (std::size_t i = 0; i < kKitFieldCount; ++i) {
        if (kKitFields[i].key == key) {
            return i;
        }
    }
    throw std::logic_error("no such key");
}

std::string fixture(std::string_view name) {
    return test::fileBytes(test::utf8Path(VESTORA_SOURCE_DIR "/tests/data/" + std::string(name)));
}

// One line of a kit file and what the report must say of the field named by key. An empty shown
// means the editor keeps its earlier text, and an empty note means there is nothing to tell.
struct NoteCase {
    const char* name;
    std::string line; // the kit file's first line; "name.y = 1" follows it
    std::string key;
    FieldOutcome outcome;
    std::optional<std::string> shown;
    std::string note;
};

// gtest finds this by argument type and prints the case's name in messages instead of the raw
// bytes of the struct.
void PrintTo(const NoteCase& c, std::ostream* os) {
    *os << c.name;
}

class FieldNoteCases : public ::testing::TestWithParam<NoteCase> {};

TEST_P(FieldNoteCases, SaysWhatTheLoaderDid) {
    const NoteCase& c = GetParam();
    const std::size_t i = indexOf(c.key);
    const LoadReport report = loadReport(c.line + "\r\nname.y = 1\r\n");
    const FieldReport& field = report.fields[i];
    EXPECT_EQ(field.outcome, c.outcome);
    EXPECT_EQ(field.shown, c.shown);
    EXPECT_EQ(fieldNote(kKitFields[i], field), c.note);
}

// The out-of-range cases expect the longest leading part that the list holds: 76 gives 7, 300
// gives 30 and 05 gives 0. For tight, 5 has no shorter part to fall back on, so the earlier value
// stays. In "collar =15" the character after the equals sign is passed over as if it were the
// blank, which leaves 5. A colour is cut to six characters, but a shorter one counts as whole.
INSTANTIATE_TEST_SUITE_P(
    LoadReport, FieldNoteCases,
    ::testing::Values(
        NoteCase{"WellFormed", "collar = 12", "collar", FieldOutcome::ReadWhole, "12", ""},
        NoteCase{"TabIndented", "\tcollar = 12", "collar", FieldOutcome::ReadWhole, "12", ""},
        NoteCase{"Collar76ShowsAs7", "collar = 76", "collar", FieldOutcome::ReadInPart, "7",
                 "config.txt says 76; this list goes from 0 to 75"},
        NoteCase{"ShirtModel300ShowsAs30", "shirt.model = 300", "shirt.model",
                 FieldOutcome::ReadInPart, "30",
                 "config.txt says 300; this list goes from 0 to 255"},
        NoteCase{"Collar05ShowsAs0", "collar = 05", "collar", FieldOutcome::ReadInPart, "0",
                 "config.txt says 05; this list goes from 0 to 75"},
        NoteCase{"KeyMissing", "# nothing", "collar", FieldOutcome::NotFound, std::nullopt,
                 "not in this kit's config.txt: value kept from the previous kit"},
        NoteCase{"Tight5Kept", "tight = 5", "tight", FieldOutcome::NotFound, std::nullopt,
                 "config.txt says 5; this list goes from 0 to 1: value kept from the previous "
                 "kit"},
        NoteCase{"NoValueKept", "collar = ", "collar", FieldOutcome::NotFound, std::nullopt,
                 "config.txt gives no value: value kept from the previous kit"},
        NoteCase{"NoBlanksKept", "collar=5", "collar", FieldOutcome::NotFound, std::nullopt,
                 "config.txt's line 1, \"collar=5\", is not written as \"collar = 5\": value "
                 "kept from the previous kit"},
        NoteCase{"CapitalKeyKept", "Collar = 5", "collar", FieldOutcome::NotFound, std::nullopt,
                 "config.txt's line 1, \"Collar = 5\", is not written as \"collar = 5\": value "
                 "kept from the previous kit"},
        NoteCase{"NoBlankAfterEqualsShowsPart", "collar =15", "collar", FieldOutcome::ReadInPart,
                 "5",
                 "config.txt's line 1, \"collar =15\", is not written as \"collar = 15\": the "
                 "list shows 5"},
        NoteCase{"LongColourCut", "short.color = FF0000AA", "short.color", FieldOutcome::ReadInPart,
                 "FF0000", "config.txt says FF0000AA; the box shows FF0000"},
        NoteCase{"ShortColourWhole", "short.color = FFF", "short.color", FieldOutcome::ReadWhole,
                 "FFF", ""}),
    [](const auto& param) { return std::string(param.param.name); });

// A kit with a missing key, two values beyond their lists and a malformed line: what the
// status strip and the marks say.
TEST(LoadReport, MissingKeyOutOfRangeValuesAndMalformedLine) {
    const std::string file = fixture("missing_key_out_of_range_malformed.txt");
    // Stops here if the fixture is empty, as the checks below would then fail for a reason that
    // has nothing to do with the report.
    ASSERT_FALSE(file.empty());
    const LoadReport report = loadReport(file);
    // The groups add up to all fields: 21 whole, 2 beyond their lists, 1 missing and 1 malformed
    // make 25. The 2 kept from before are the missing and the malformed field counted again, not
    // further ones.
    EXPECT_EQ(loadSummary(report), "21 of 25 settings read whole; 2 beyond their lists, 1 "
                                   "missing, 1 not written as key = value; 2 kept from before");
    for (std::size_t i = 0; i < kKitFieldCount; ++i) {
        const std::string_view key = kKitFields[i].key;
        // Both name.y and tight end as NotFound, though for different reasons: the first has no
        // line, the second a malformed one. The two values beyond their lists are still shown in
        // part.
        const FieldOutcome expected = key == "name.y" || key == "tight" ? FieldOutcome::NotFound
                                      : key == "collar" || key == "shirt.model"
                                          ? FieldOutcome::ReadInPart
                                          : FieldOutcome::ReadWhole;
        EXPECT_EQ(report.fields[i].outcome, expected) << key;
    }
    const FieldReport& collar = report.fields[indexOf("collar")];
    EXPECT_EQ(collar.line, 4U);
    EXPECT_EQ(collar.lineText, "collar = 76");
    EXPECT_EQ(collar.fileValue, "76");
    // The field was not found, yet the report remembers the line that tried to set it. That is
    // what separates a malformed setting from a missing one in the summary.
    EXPECT_EQ(report.fields[indexOf("tight")].misshapenLine, 12U);
}

// Here file holds the kit's bytes, not a path.
struct SummaryCase {
    const char* name;
    std::string file;
    std::string summary;
};

void PrintTo(const SummaryCase& c, std::ostream* os) {
    *os << c.name;
}

// The whole kit's fixture with line replaced by replacement ("" drops it).
std::string wholeKitWith(const std::string& line, const std::string& replacement) {
    // Replaces the first match of the text, which need not be a full line. To drop a line, its
    // "\r\n" must be part of the search text, or an empty line stays behind. Text that is not
    // found throws, so a changed fixture cannot quietly turn a case into the unaltered kit.
    std::string file = fixture("team_kit_read_whole.txt");
    const std::size_t at = file.find(line);
    if (at == std::string::npos) {
        throw std::logic_error("no such line");
    }
    return file.replace(at, line.size(), replacement);
}

class SummaryCases : public ::testing::TestWithParam<SummaryCase> {};

// The count says how many fields came whole from the file, and why the others did not: a
// value beyond its list is no setting read.
TEST_P(SummaryCases, CountsWhatWasReadWholeAndWhyTheRestWasNot) {
    EXPECT_EQ(loadSummary(loadReport(GetParam().file)), GetParam().summary);
}

// The fixtures are read while gtest registers the cases, before any test runs. A value beyond its
// list adds to "kept from before" only when no part of it fits: tight = 5 does, the name size
// fixture does not. When missing keys are the sole trouble, the kept remark goes in brackets
// instead of getting a count.
INSTANTIATE_TEST_SUITE_P(
    LoadReport, SummaryCases,
    ::testing::Values(
        SummaryCase{"AllWhole", fixture("team_kit_read_whole.txt"), "25 of 25 settings read whole"},
        SummaryCase{"OneMissing", wholeKitWith("collar = 12\r\n", ""),
                    "24 of 25 settings read whole; 1 missing (kept from before)"},
        SummaryCase{"Malformed", fixture("team_kit_name_size_malformed.txt"),
                    "24 of 25 settings read whole; 1 not written as key = value; 1 kept from "
                    "before"},
        SummaryCase{"BeyondTheList", fixture("team_kit_name_size_beyond_list.txt"),
                    "24 of 25 settings read whole; 1 beyond its list"},
        SummaryCase{"BeyondTheListAndKept", wholeKitWith("tight = 1", "tight = 5"),
                    "24 of 25 settings read whole; 1 beyond its list; 1 kept from before"},
        SummaryCase{"NoValue", wholeKitWith("collar = 12", "collar = "),
                    "24 of 25 settings read whole; 1 without a value; 1 kept from before"},
        SummaryCase{"ColourCut", wholeKitWith("short.color = 123456", "short.color = 123456AB"),
                    "24 of 25 settings read whole; 1 read in part"},
        SummaryCase{"Mixed", fixture("missing_key_out_of_range_malformed.txt"),
                    "21 of 25 settings read whole; 2 beyond their lists, 1 missing, 1 not "
                    "written as key = value; 2 kept from before"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(LoadReport, FileWithoutFieldsReadsNothing) {
    // An empty file and one holding just a UTF-8 byte order mark must give the same report.
    for (const std::string file : {"", "\xef\xbb\xbf"}) {
        const LoadReport report = loadReport(file);
        EXPECT_EQ(report.readCount(), 0U);
        EXPECT_EQ(loadSummary(report),
                  "0 of 25 settings read whole; 25 missing (kept from before)");
    }
    EXPECT_EQ(loadSummary(loadReport(fixture("bom_first_setting.txt"))),
              "25 of 25 settings read whole");
    // The mark is not part of the first line's key.
    EXPECT_EQ(loadReport(fixture("bom_first_setting.txt")).fields[indexOf("shirt.model")].line, 1U);
}

TEST(LoadReport, LongLinesAreCutInNotes) {
    // The line is 508 characters long and lacks the blank after the equals sign, so the note has
    // to quote it. The limit of 300 proves the cut, and the dots must stand inside the closing
    // quote.
    const std::string line = "collar =" + std::string(500, 'x');
    const std::string note =
        fieldNote(kitField("collar"), loadReport(line).fields[indexOf("collar")]);
    EXPECT_LT(note.size(), 300U);
    EXPECT_NE(note.find("...\""), std::string::npos);
}

// The report describes the loader: over untidy generated kit files, each field the report
// finds shows what loadedEditorTexts sets, and each field it does not find keeps its text.
TEST(LoadReport, AgreesWithTheLoaderOnSampleData) {
    // This makes 400 kits. The fixed seed keeps them the same from run to run, so an index in a
    // failure message leads back to its kit.
    const sampledata::Plan plan{.teams = 100, .kitsPerTeam = 4, .seed = 9};
    EditorTexts before;
    // A recognisable text in each editor shows afterwards which ones the loader left alone.
    before.fill("before");
    for (std::size_t index = 0; index < plan.teams * plan.kitsPerTeam; ++index) {
        const sampledata::GeneratedKit kit = sampledata::generatedKit(plan, index);
        // A reference into kit, valid until the end of this pass of the loop.
        const std::string& file = kit.files.front().bytes;
        // If no configuration text can be had from the bytes, the loader is given empty text,
        // while the report always gets the raw bytes.
        const EditorTexts loaded =
            loadedEditorTexts(configurationTextFromFile(file).value_or(""), before);
        const LoadReport report = loadReport(file);
        for (std::size_t i = 0; i < kKitFieldCount; ++i) {
            const FieldReport& field = report.fields[i];
            // Falling back to "before" lets one comparison cover both cases: a found field must
            // match the loaded text, and a field not found must still hold the text it started
            // with.
            EXPECT_EQ(field.shown.value_or("before"), loaded[i]) << index << kKitFields[i].key;
            EXPECT_EQ(field.outcome == FieldOutcome::NotFound, !field.shown.has_value());
        }
    }
}

} // namespace
} // namespace vestora
