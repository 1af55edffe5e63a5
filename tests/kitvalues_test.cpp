/*
 * Checks how a kit file's bytes become the editors' texts and how those texts become a kit file
 * again. Loading runs through readFields, configurationText and loadedEditorTexts; saving runs
 * through templateText, filledTemplate and kitFileText, with kitFileTextKeeping or savedKitFile
 * where lines of an older file must survive. EditorTexts holds one text per field at its field
 * index, so the tests reach a field by its key through indexOf. Much of the behaviour is pinned by
 * tables of named cases, and the closing tests chain writing and reading to show that values come
 * back unchanged. Line ends and eight-bit characters count in the comparisons.
 */
#include "kitconfig/kitvalues.h"

#include "kitconfig/configtext.h"
#include "kitconfig/fieldreader.h"
#include "kitconfig/listeditorrule.h"
#include "kitconfig/loadreport.h"

#include "tests/support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace vestora {
namespace {

// Turns a key into the index used by EditorTexts and FieldSet. An unknown key throws, so a
// mistyped key in a case table fails its test by name instead of reaching the dereference of a
// null field.
std::size_t indexOf(std::string_view key) {
    const KitField* field = findKitField(key);
    if (field == nullptr) {
        throw std::logic_error("no kit field has the key " + std::string(key));
    }
    return fieldIndex(*field);
}

// Puts lineEnd between the lines, and after the last one only when finalLineEnd is set: "a" and
// "b" with CR LF and no final line end give "a\r\nb". No lines give an empty text in either case.
std::string joinLines(const std::vector<std::string>& lines, std::string_view lineEnd,
                      bool finalLineEnd) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        text += lines[i];
        if (i + 1 < lines.size() || finalLineEnd) {
            text += lineEnd;
        }
    }
    return text;
}

// The loader's road from a kit file's bytes to the editors.
EditorTexts loadFile(std::string_view file, const EditorTexts& before) {
    // The texts in before stand for what the editors showed already; a field that the file does
    // not give keeps its text from there.
    return loadedEditorTexts(configurationText(readFields(file)), before);
}

// The saver's road from the template file's bytes to the kit file's bytes.
std::string saveWith(std::string_view templateFile, const EditorTexts& texts) {
    // No older kit file takes part here, so the result holds just the template's lines with the
    // texts filled in.
    return kitFileText(filledTemplate(templateText(readFields(templateFile)), texts).text);
}

// One setting read from a small kit file. The lines carry no line ends, since LineEnds supplies
// them. Where before and after are equal the file must not touch the editor; an empty after with a
// filled before means that the key was there with an empty value, which clears the editor.
struct LoadCase {
    const char* name;
    std::vector<std::string> lines;
    std::string key;
    std::string before;
    std::string after;
};

// How the lines of a LoadCase are joined. With finalLineEnd false the last value runs up to the
// end of the file, so reading it cannot rely on a line end to stop at.
struct LineEnds {
    const char* name;
    std::string_view lineEnd;
    bool finalLineEnd;
};

// Cases print as their names, not as bytes, in test listings.
void PrintTo(const LoadCase& c, std::ostream* os) {
    *os << c.name;
}
void PrintTo(const LineEnds& ends, std::ostream* os) {
    *os << ends.name;
}

// Runs over the product of both tables, so a rule for reading a value has to hold under every kind
// of line end listed.
class LoaderCases : public ::testing::TestWithParam<std::tuple<LoadCase, LineEnds>> {};

TEST_P(LoaderCases, SetsTheEditorFromTheKitFile) {
    const auto& [c, ends] = GetParam();
    // Fields other than the one under test start empty, and the test does not look at them
    // afterwards.
    EditorTexts before;
    before[indexOf(c.key)] = c.before;
    const EditorTexts after = loadFile(joinLines(c.lines, ends.lineEnd, ends.finalLineEnd), before);
    EXPECT_EQ(after[indexOf(c.key)], c.after);
}

// For a list field the longest leading part that is an entry of the list counts: shirt.model goes
// up to 255, so 300 reads as 30, and tight = 10 reads as 1. If not even the first character fits,
// as in tight = 5 or collar = -1, the editor keeps its text. A colour is up to six characters
// taken as they are, whatever the bytes. The key must match in case, start its line apart from
// blanks, and be followed by a blank and the equals sign; the first such line wins.
INSTANTIATE_TEST_SUITE_P(
    Loader, LoaderCases,
    ::testing::Combine(
        ::testing::Values(
            LoadCase{"ShirtModel12MidFile",
                     {"short.model = 3", "shirt.model = 12", "collar = 4"},
                     "shirt.model",
                     "",
                     "12"},
            LoadCase{
                "ShirtModel255", {"shirt.model = 255", "collar = 4"}, "shirt.model", "", "255"},
            LoadCase{"ShirtModel300ReadsAs30", {"shirt.model = 300"}, "shirt.model", "", "30"},
            LoadCase{"Collar76ReadsAs7", {"collar = 76", "tight = 1"}, "collar", "3", "7"},
            LoadCase{"ShortModel11ReadsAs1", {"short.model = 11"}, "short.model", "3", "1"},
            LoadCase{"Collar05ReadsAs0", {"collar = 05"}, "collar", "3", "0"},
            LoadCase{"CollarMinus1Keeps", {"collar = -1", "tight = 1"}, "collar", "3", "3"},
            LoadCase{"Tight5Keeps", {"tight = 5"}, "tight", "0", "0"},
            LoadCase{"Tight10ReadsAs1", {"tight = 10"}, "tight", "0", "1"},
            LoadCase{"FrontNumberY7BeforeMoreLines",
                     {"front.number.y = 7", "name.y = 2"},
                     "front.number.y",
                     "",
                     "7"},
            LoadCase{"FrontNumberY12",
                     {"front.number.y = 12", "name.y = 2"},
                     "front.number.y",
                     "",
                     "12"},
            LoadCase{"NoBlanksAroundEqualsKeeps", {"collar=5", "name.y = 2"}, "collar", "3", "3"},
            LoadCase{"CapitalKeyIsAbsent", {"Collar = 5"}, "collar", "3", "3"},
            LoadCase{"KeyMissingKeeps", {"collar = 4"}, "name.y", "7", "7"},
            LoadCase{"LastLineCollarEqualsClears", {"name.y = 2", "collar ="}, "collar", "3", ""},
            LoadCase{"LastLineCollarEqualsBlankClears", {"collar = "}, "collar", "3", ""},
            LoadCase{"LeadingBlanksDropped", {"   collar = 12"}, "collar", "", "12"},
            LoadCase{"FirstOfTwoLinesCounts", {"collar = 4", "collar = 9"}, "collar", "", "4"},
            LoadCase{"TightnessBeforeTightReadsTight",
                     {"tightness = 3", "tight = 1"},
                     "tight",
                     "0",
                     "1"},
            LoadCase{"TightnessBeforeTightReadsTightness",
                     {"tightness = 3", "tight = 1"},
                     "tightness",
                     "",
                     "3"},
            LoadCase{"KeyInsideANoteIgnored",
                     {"# collar colour from the home kit", "collar = 12"},
                     "collar",
                     "",
                     "12"},
            LoadCase{"LongerKeyIgnored",
                     {"shirt.model.old = 5", "shirt.model = 12"},
                     "shirt.model",
                     "",
                     "12"},
            LoadCase{
                "ColourSixCharacters", {"short.color = FF0000AA"}, "short.color", "", "FF0000"},
            LoadCase{"ColourKeptAsWritten",
                     {"team.color1 = 00ff00", "tight = 1"},
                     "team.color1",
                     "",
                     "00ff00"},
            LoadCase{"ShortColourStopsAtLineEnd",
                     {"short.color = FFF", "socks.color = 00FF00"},
                     "short.color",
                     "",
                     "FFF"},
            LoadCase{
                "EmptyColourValue", {"short.color = ", "tight = 1"}, "short.color", "AAAAAA", ""},
            LoadCase{"ColourMissingKeeps", {"collar = 4"}, "team.color2", "123456", "123456"},
            LoadCase{"EightBitColourBytes",
                     {"socks.color = \xe9\xe9\xe9\xe9\xe9\xe9"},
                     "socks.color",
                     "",
                     "\xe9\xe9\xe9\xe9\xe9\xe9"}),
        ::testing::Values(LineEnds{"CrLf", "\r\n", true}, LineEnds{"Lf", "\n", true},
                          LineEnds{"Cr", "\r", true}, LineEnds{"NoFinalLineEnd", "\r\n", false})),
    [](const auto& param) {
        // Joins both names, as in Collar76ReadsAs7_Cr, because googletest needs a distinct name
        // for each combination, made of letters, digits and underscores.
        return std::string(std::get<0>(param.param).name) + "_" + std::get<1>(param.param).name;
    });

// A save into a new file. Keys not listed in texts have an empty editor, and file is the whole
// expected result, with the empty line that a kit file starts with.
struct SaveCase {
    const char* name;
    std::string templateFile;
    std::vector<std::pair<std::string, std::string>> texts;
    std::string file;
};

void PrintTo(const SaveCase& c, std::ostream* os) {
    *os << c.name;
}

class SaverCases : public ::testing::TestWithParam<SaveCase> {};

TEST_P(SaverCases, WritesTheFilledTemplate) {
    const SaveCase& c = GetParam();
    EditorTexts texts;
    for (const auto& [key, text] : c.texts) {
        texts[indexOf(key)] = text;
    }
    EXPECT_TRUE(test::sameBytes(c.file, saveWith(c.templateFile, texts)));
}

// A template line holding a key becomes "key = text". Both orders of tight and tightness are here
// because one key is the start of the other, and a search for the shorter one could hit the
// longer. A colour text that happens to be a key, such as team.color2, must not be filled in a
// second time. The indented "  collar\n" comes out as "collar = 7\r\n": the blanks go, and the
// line end becomes CR LF, which is also added where the template's last line has none.
INSTANTIATE_TEST_SUITE_P(
    Saver, SaverCases,
    ::testing::Values(SaveCase{"TwoPlaceholders",
                               "shirt.model\r\nshort.model\r\n",
                               {{"shirt.model", "12"}, {"short.model", "3"}},
                               "\r\nshirt.model = 12\r\nshort.model = 3\r\n"},
                      SaveCase{"TightThenTightness",
                               "tight\r\ntightness\r\n",
                               {{"tight", "1"}, {"tightness", "3"}},
                               "\r\ntight = 1\r\ntightness = 3\r\n"},
                      SaveCase{"TightnessThenTight",
                               "tightness\r\ntight\r\n",
                               {{"tight", "1"}, {"tightness", "3"}},
                               "\r\ntightness = 3\r\ntight = 1\r\n"},
                      SaveCase{"CollarTwice",
                               "collar\r\ncollar\r\n",
                               {{"collar", "12"}},
                               "\r\ncollar = 12\r\ncollar = 12\r\n"},
                      SaveCase{"NothingLoadedYet",
                               "collar\r\nshort.color\r\n",
                               {},
                               "\r\ncollar = \r\nshort.color = \r\n"},
                      SaveCase{"OtherLinesAndEmptyLinesKept",
                               "Kit settings\r\n\r\n  collar\n",
                               {{"collar", "7"}},
                               "\r\nKit settings\r\n\r\ncollar = 7\r\n"},
                      SaveCase{"KeyNameInAColourBoxNotReplaced",
                               "shirt.color1\r\nteam.color2\r\n",
                               {{"shirt.color1", "team.color2"}, {"team.color2", "00FF00"}},
                               "\r\nshirt.color1 = team.color2\r\nteam.color2 = 00FF00\r\n"},
                      SaveCase{"EightBitTextKept",
                               "socks.color",
                               {{"socks.color", "\xe9x\xff"}},
                               "\r\nsocks.color = \xe9x\xff\r\n"}),
    [](const auto& param) { return std::string(param.param.name); });

// Reads the template in the source tree instead of a copy made for the tests, so editing that file
// can change the outcome of the tests that call this.
std::string installedTemplate() {
    return test::fileBytes(test::utf8Path(VESTORA_SOURCE_DIR "/Temp/config.txt"));
}

std::string fixture(std::string_view name) {
    return test::fileBytes(test::utf8Path(VESTORA_SOURCE_DIR "/tests/data/") /
                           test::utf8Path(name));
}

// A UTF-8 byte-order mark before the first setting and blanks before keys hid settings from
// the anchored lookup; the fixtures set all 25 fields to these values.
TEST(LoaderFixtures, ByteOrderMarkAndIndentedSettingsGiveAll25Values) {
    // The texts stand in field index order, the 18 list fields first and then the 7 colours.
    // Moving a field in the table means moving its value here too.
    const EditorTexts written = {
        "201",    "10",     "75",     "15",     "1",      "12",     "3",     "4",  "5",
        "6",      "7",      "1",      "14",     "8",      "9",      "11",    "13", "2",
        "FF0000", "00FF00", "0000FF", "123456", "ABCDEF", "F0F0F0", "0A0B0C"};
    EditorTexts before;
    // No expected value is "0", so a field that the loader passes over keeps this text and shows
    // up in the comparison.
    before.fill("0");
    for (const char* name : {"bom_first_setting.txt", "tab_indented_settings.txt"}) {
        const std::string file = fixture(name);
        // An empty result would make the comparisons below fail for a reason that has nothing to
        // do with reading settings, so it stops the test here with the fixture's name.
        ASSERT_FALSE(file.empty()) << name;
        EXPECT_EQ(loadFile(file, before), written) << name;
        // The same bytes also go through configurationTextFromFile, so both ways of getting the
        // configuration text are held to the same result. value() throws if no text came back,
        // which fails the test.
        EXPECT_EQ(loadedEditorTexts(configurationTextFromFile(file).value(), before), written)
            << name;
    }
}

// One older kit file that is being saved over. An empty oldFile stands for a kit that had no file
// yet.
struct KeepCase {
    const char* name;
    std::string oldFile;
    std::string carried; // what follows the filled template's kit file text
};

void PrintTo(const KeepCase& c, std::ostream* os) {
    *os << c.name;
}

class SaveKeepingCases : public ::testing::TestWithParam<KeepCase> {};

// Template "Kit settings", collar, short.color; the editors show 12 and FF0000.
TEST_P(SaveKeepingCases, AppendsTheLinesTheEditorDoesNotKnow) {
    // The two fields named by the template get texts; the others stay empty and do not show in the
    // result, as the template has no line for them.
    EditorTexts texts;
    texts[indexOf("collar")] = "12";
    texts[indexOf("short.color")] = "FF0000";
    const std::string filled =
        filledTemplate(templateText(readFields("Kit settings\r\ncollar\r\nshort.color\r\n")), texts)
            .text;
    const std::string fresh = "\r\nKit settings\r\ncollar = 12\r\nshort.color = FF0000\r\n";
    // Pins the freshly written part first, so that a failure of the next check can only concern
    // the lines carried over from the old file.
    ASSERT_EQ(kitFileText(filled), fresh);
    EXPECT_EQ(kitFileTextKeeping(filled, GetParam().oldFile), fresh + GetParam().carried);
}

// An old line is dropped if it is blank, if it sets a known key, even in a malformed way such as
// collar=5 or with a key that the template lacks, or if the new text already has it, like "Kit
// settings". Other lines follow in their old order, blanks at their start included, each ending in
// CR LF. Keys compare by case and whole, so Collar and collarX are unknown and stay. The explicit
// length of 10 is needed because a string built from the bare literal would end at its NUL byte.
INSTANTIATE_TEST_SUITE_P(
    SaverKeeping, SaveKeepingCases,
    ::testing::Values(
        KeepCase{"NoOldFile", "", ""},
        KeepCase{"NoteAndUnknownKeyKept", "# home kit\r\ncollar = 5\r\nradar.color = 1A2B3C\r\n",
                 "# home kit\r\nradar.color = 1A2B3C\r\n"},
        KeepCase{"KeysTheTemplateLacksReplacedToo", "name.y = 3\r\nnote\r\n", "note\r\n"},
        KeepCase{"MalformedSettingLinesReplaced",
                 "collar=5\r\ncollar  =  5\r\n\t collar = 7\r\ntightness=2\r\n", ""},
        KeepCase{"OtherKeysToTheGameKept", "Collar = 5\r\ncollarX = 1\r\n",
                 "Collar = 5\r\ncollarX = 1\r\n"},
        KeepCase{"EmptyAndBlankLinesDropped", "\r\n  \r\n\t\r\nnote\r\n\r\n", "note\r\n"},
        KeepCase{"LinesTheTemplateWritesNotCarried", "Kit settings\r\nshort.color = FF0000\r\n",
                 ""},
        KeepCase{"IndentedNoteKeptWithItsBlanks", "  # note\r\n", "  # note\r\n"},
        KeepCase{"LfAndLoneCrLinesEndInCrLf", "a\nb\rc", "a\r\nb\r\nc\r\n"},
        KeepCase{"ByteOrderMarkDropped", "\xef\xbb\xbf# first\r\n", "# first\r\n"},
        KeepCase{"CommasAndQuotesKeptWhole", "x = \"a, b\", c\r\n", "x = \"a, b\", c\r\n"},
        KeepCase{"EightBitAndNulBytesKept", std::string("# caf\xe9\0\xff\r\n", 10),
                 std::string("# caf\xe9\0\xff\r\n", 10)}),
    [](const auto& param) { return std::string(param.param.name); });

// A kit file with a note, a key the editor does not know and a malformed line of a known
// key, saved twice with the installed template: the note and the unknown key are there
// once after each save, and the second save of the same values gives the same bytes.
TEST(SaverKeeping, TwoSavesKeepNotesOnceAndGiveTheSameBytes) {
    // Gathers the awkward traits in one file: a byte-order mark, LF line ends, an empty line, a
    // malformed collar and a last line without an end. Only the note and radar.color may survive
    // the save.
    const std::string old = "\xef\xbb\xbf# made by hand\nshirt.model = 3\nradar.color = 1A2B3C\n"
                            "collar=5\n\nname.y = 2";
    EditorTexts texts;
    for (std::size_t i = 0; i < kKitFieldCount; ++i) {
        // "1" is an entry of every list and the colour has the full six characters, so the load at
        // the end of the test can give these texts back unaltered.
        texts[i] = kKitFields[i].isList() ? "1" : "00FF00";
    }
    const std::string filled =
        filledTemplate(templateText(readFields(installedTemplate())), texts).text;
    const std::string first = kitFileTextKeeping(filled, old);
    EXPECT_EQ(first, kitFileText(filled) + "# made by hand\r\nradar.color = 1A2B3C\r\n");
    // Saving over its own output must change nothing. If the carried lines were appended without
    // dropping those already written, the file would grow with each save.
    EXPECT_EQ(kitFileTextKeeping(filled, first), first);

    // Changing one value shows that the old collar line is replaced and not carried along as a
    // second one.
    texts[indexOf("collar")] = "9";
    const std::string refilled =
        filledTemplate(templateText(readFields(installedTemplate())), texts).text;
    const std::string second = kitFileTextKeeping(refilled, first);
    EXPECT_EQ(second, kitFileText(refilled) + "# made by hand\r\nradar.color = 1A2B3C\r\n");
    // Loading over empty editors proves that the carried lines neither hide nor override a
    // setting.
    EXPECT_EQ(loadFile(second, {}), texts);
}

// The save rule: a field is written from the editor when the kit's file gave its value whole
// or the user changed it; otherwise the file's own lines of it stay as they are. Template
// "Kit settings", collar, short.color; the kit loaded before showed collar 2.
struct SaveRuleCase {
    // One state of collar in the kit file, combined with the user changing it or leaving it alone.
    const char* name;
    std::string collarLine;               // the kit file's line of collar, with its line end
    // nullopt and "2" differ although collar may already show 2: choosing the shown value still
    // counts as a change and makes the save write it.
    std::optional<std::string> changedTo; // what the user set collar to, if anything
    std::string saved;                    // the kit file a save writes
};

void PrintTo(const SaveRuleCase& c, std::ostream* os) {
    *os << c.name;
}

// Rebuilds the editor's part of a save from the library calls: load, decide which fields are to be
// written, then save over the same file.
class SaveRuleCases : public ::testing::TestWithParam<SaveRuleCase> {
protected:
    // Loads oldFile after a kit that showed collar 2, changes collar if asked, and saves.
    static std::string saveAsTheEditorDoes(std::string_view oldFile,
                                           const std::optional<std::string>& changedTo) {
        // With collar missing or malformed in the file, the editor goes on showing this 2 from the
        // earlier kit. The save must not write it unless the user chose it.
        EditorTexts before;
        before[indexOf("collar")] = "2";
        before[indexOf("short.color")] = "000000";
        EditorTexts texts = loadFile(oldFile, before);
        const LoadReport report = loadReport(oldFile);
        FieldSet written;
        for (std::size_t i = 0; i < kKitFieldCount; ++i) {
            // A value read in part does not qualify: collar = 76 shows as 7, and writing that 7
            // would lose what the file said.
            written[i] = report.fields[i].outcome == FieldOutcome::ReadWhole;
        }
        if (changedTo) {
            texts[indexOf("collar")] = *changedTo;
            // Set without comparing the new text to the old one, so a field that was not read
            // whole is written from here on as well.
            written.set(indexOf("collar"));
        }
        const SavedKitFile saved =
            savedKitFile(templateText(readFields("Kit settings\r\ncollar\r\nshort.color\r\n")),
                         texts, written, oldFile);
        // Counts the settings that the template names, not the lines written, so it stays 2 even
        // when collar's line is left out.
        EXPECT_EQ(saved.settingCount, 2U);
        return saved.bytes;
    }
};

TEST_P(SaveRuleCases, WritesOnlyWhatTheUserSawOrChose) {
    // collarLine brings its own line end, so an empty one leaves no blank line behind. short.color
    // is whole in every case and therefore always comes from the editor.
    const std::string oldFile =
        "# note\r\n" + GetParam().collarLine + "short.color = FF0000\r\nradar.color = 1A2B3C\r\n";
    const std::string saved = saveAsTheEditorDoes(oldFile, GetParam().changedTo);
    EXPECT_TRUE(test::sameBytes(GetParam().saved, saved));
    // Saving that file again unchanged gives the same bytes: problems stay as they are.
    EXPECT_TRUE(test::sameBytes(saved, saveAsTheEditorDoes(saved, std::nullopt)));
}

// Take collar = 76 left alone: the template's collar line is left out, and the old line appears
// among the carried ones, between the note and radar.color where it stood. Once changed to 33, the
// value moves to the template's place and the old line goes. A missing collar left alone is in
// neither part.
INSTANTIATE_TEST_SUITE_P(
    SaveRule, SaveRuleCases,
    ::testing::Values(SaveRuleCase{"ReadWholeUnchanged", "collar = 12\r\n", std::nullopt,
                                   "\r\nKit settings\r\ncollar = 12\r\nshort.color = FF0000\r\n"
                                   "# note\r\nradar.color = 1A2B3C\r\n"},
                      SaveRuleCase{"ReadWholeChanged", "collar = 12\r\n", "33",
                                   "\r\nKit settings\r\ncollar = 33\r\nshort.color = FF0000\r\n"
                                   "# note\r\nradar.color = 1A2B3C\r\n"},
                      SaveRuleCase{"ReadInPartUnchangedKeepsItsLine", "collar = 76\r\n",
                                   std::nullopt,
                                   "\r\nKit settings\r\nshort.color = FF0000\r\n"
                                   "# note\r\ncollar = 76\r\nradar.color = 1A2B3C\r\n"},
                      SaveRuleCase{"ReadInPartChanged", "collar = 76\r\n", "33",
                                   "\r\nKit settings\r\ncollar = 33\r\nshort.color = FF0000\r\n"
                                   "# note\r\nradar.color = 1A2B3C\r\n"},
                      SaveRuleCase{"MalformedUnchangedKeepsItsLine", "collar=7\r\n", std::nullopt,
                                   "\r\nKit settings\r\nshort.color = FF0000\r\n"
                                   "# note\r\ncollar=7\r\nradar.color = 1A2B3C\r\n"},
                      SaveRuleCase{"MalformedChanged", "collar=7\r\n", "33",
                                   "\r\nKit settings\r\ncollar = 33\r\nshort.color = FF0000\r\n"
                                   "# note\r\nradar.color = 1A2B3C\r\n"},
                      SaveRuleCase{"MissingUnchangedStaysMissing", "", std::nullopt,
                                   "\r\nKit settings\r\nshort.color = FF0000\r\n"
                                   "# note\r\nradar.color = 1A2B3C\r\n"},
                      SaveRuleCase{"MissingChanged", "", "33",
                                   "\r\nKit settings\r\ncollar = 33\r\nshort.color = FF0000\r\n"
                                   "# note\r\nradar.color = 1A2B3C\r\n"},
                      SaveRuleCase{"MissingChangedToWhatItShowed", "", "2",
                                   "\r\nKit settings\r\ncollar = 2\r\nshort.color = FF0000\r\n"
                                   "# note\r\nradar.color = 1A2B3C\r\n"}),
    [](const auto& param) { return std::string(param.param.name); });

// A template line that holds a key left out goes whole, its line end with it; its keys
// still count, so a template is never taken for one without settings.
TEST(FilledTemplate, LeavesOutTheLinesOfFieldsNotWritten) {
    // Both fields have a text, so the set of written fields alone decides that collar is left out.
    EditorTexts texts;
    texts[indexOf("collar")] = "12";
    texts[indexOf("tight")] = "1";
    FieldSet written = kAllFields;
    written.reset(indexOf("collar"));
    // Two template lines hold collar, one alone and one with a note behind it, and both go. The
    // empty line after the first is a line of its own and stays. The count is 3: collar twice and
    // tight once.
    const FilledTemplate filled =
        filledTemplate("\r\nhead\r\ncollar\r\n\r\ntight\r\ncollar, note\r\ntail", texts, written);
    EXPECT_EQ(filled.text, "\r\nhead\r\n\r\ntight = 1\r\ntail");
    EXPECT_EQ(filled.settingCount, 3U);
}

// One pasted text with the fields it should set, and how many of its lines should be reported as
// ignored.
struct PasteCase {
    const char* name;
    std::string text;
    std::vector<std::pair<std::string, std::string>> set; // key, value
    std::size_t ignoredLines;
};

void PrintTo(const PasteCase& c, std::ostream* os) {
    *os << c.name;
}

class PasteCases : public ::testing::TestWithParam<PasteCase> {};

// Pasted text is read as a kit file is; the other fields keep their texts.
TEST_P(PasteCases, SetsTheFieldsTheTextGives) {
    EditorTexts before;
    before[indexOf("collar")] = "2";
    before[indexOf("team.color1")] = "000000";
    const PastedValues pasted = pastedValues(GetParam().text, before);
    // Starting from before makes the comparison cover the fields that the text does not mention,
    // so a paste that clears or alters one of them fails.
    EditorTexts expected = before;
    FieldSet expectedSet;
    for (const auto& [key, value] : GetParam().set) {
        expected[indexOf(key)] = value;
        expectedSet.set(indexOf(key));
    }
    EXPECT_EQ(pasted.texts, expected);
    EXPECT_EQ(pasted.set, expectedSet);
    EXPECT_EQ(pasted.ignoredLines, GetParam().ignoredLines);
}

// Ignored lines are the non-empty ones that set nothing: notes, unknown keys, malformed lines and
// a repeated key. The note and radar.color give 2, while the empty line between them and collar is
// not counted. A value cut down to fit, as 76 to 7, does set its field and counts as 0. The
// byte-order mark is a literal of its own because the c of collar is a hex digit and would be read
// as part of the \xbf escape.
INSTANTIATE_TEST_SUITE_P(
    Paste, PasteCases,
    ::testing::Values(
        PasteCase{"CrLf",
                  "collar = 12\r\nteam.color1 = 00FF00\r\n",
                  {{"collar", "12"}, {"team.color1", "00FF00"}},
                  0},
        PasteCase{"LfWithoutFinalLineEnd",
                  "collar = 12\nteam.color1 = 00FF00",
                  {{"collar", "12"}, {"team.color1", "00FF00"}},
                  0},
        PasteCase{"UnknownKeysAndNotesIgnored",
                  "# from the away kit\r\nradar.color = 1A2B3C\r\n\r\ncollar = 12\r\n",
                  {{"collar", "12"}},
                  2},
        PasteCase{"MalformedLineIgnored", "collar=12\r\ntight = 1\r\n", {{"tight", "1"}}, 1},
        PasteCase{"ValueBeyondTheListReadAsALoadReadsIt", "collar = 76\r\n", {{"collar", "7"}}, 0},
        PasteCase{"ByteOrderMark",
                  "\xef\xbb\xbf"
                  "collar = 12\r\n",
                  {{"collar", "12"}},
                  0},
        PasteCase{
            "KeyTwiceTheFirstCounts", "collar = 12\r\ncollar = 13\r\n", {{"collar", "12"}}, 1},
        PasteCase{"NoSettingAtAll", "hello\r\nworld", {}, 2}, PasteCase{"Empty", "", {}, 0}),
    [](const auto& param) { return std::string(param.param.name); });

// Copied values paste back whole: the copy is a kit file's lines, in the panel's order.
TEST(CopiedValues, PasteBackWhole) {
    EditorTexts texts;
    for (std::size_t i = 0; i < kKitFieldCount; ++i) {
        // The highest entry of each list would come back shorter or not at all if the paste took
        // less than the copy wrote.
        texts[i] = kKitFields[i].isList() ? std::to_string(kKitFields[i].maximum) : "A1B2C3";
    }
    const std::string copied = kitValuesText(texts);
    EXPECT_TRUE(copied.starts_with("shirt.model = 255\r\nshort.model = 10\r\n"
                                   "shirt.color1 = A1B2C3\r\n"));
    EXPECT_TRUE(copied.ends_with("\r\nicon.type = 15\r\n"));
    // Pasting over empty editors means that every text compared below must have come from the
    // copy.
    const PastedValues pasted = pastedValues(copied, {});
    EXPECT_EQ(pasted.texts, texts);
    EXPECT_EQ(pasted.set, kAllFields);
    EXPECT_EQ(pasted.ignoredLines, 0U);
}

TEST(InstalledTemplate, HoldsEachKeyOnceAsAPlaceholderTightFirst) {
    std::vector<std::string> fields = readFields(installedTemplate());
    const auto position = [&](std::string_view key) {
        // A key that is not found gives the position past the last line. A missing tight therefore
        // fails the next check, while a missing tightness is caught by the comparison of the whole
        // lists.
        return std::find(fields.begin(), fields.end(), key) - fields.begin();
    };
    EXPECT_LT(position("tight"), position("tightness"));
    std::vector<std::string> keys;
    for (const KitField& field : kKitFields) {
        keys.emplace_back(field.key);
    }
    // Sorting comes after the order check, which needs the lines as the file has them. Equal
    // sorted lists then mean that no key is missing, doubled or joined by another line.
    std::sort(fields.begin(), fields.end());
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(fields, keys);
}

// Save then load gives back every value, whatever the values and whatever the order of the
// lines in the file.
TEST(RoundTrip, SaveThenLoadGivesTheSameValues) {
    // The fixed seed makes a failing round come up again on the next run with the same standard
    // library.
    std::mt19937 random(20240611);
    // Includes a blank, a hash sign and eight-bit bytes, since a colour text must come back
    // exactly even with blanks at its ends. Line ends are left out because a value stops there.
    const std::string colourCharacters = "0123456789ABCDEFabcdef #\xe9\xff";
    const auto randomTexts = [&] {
        EditorTexts texts;
        for (std::size_t i = 0; i < kKitFieldCount; ++i) {
            const KitField& field = kKitFields[i];
            if (field.isList()) {
                texts[i] =
                    std::to_string(std::uniform_int_distribution<int>(0, field.maximum)(random));
            } else {
                // Six is the most a load takes of a colour; a longer text would come back cut.
                // Length 0 covers the empty colour, which must be read as empty and not as
                // missing.
                const auto length = std::uniform_int_distribution<std::size_t>(0, 6)(random);
                for (std::size_t n = 0; n < length; ++n) {
                    texts[i] += colourCharacters[std::uniform_int_distribution<std::size_t>(
                        0, colourCharacters.size() - 1)(random)];
                }
            }
        }
        return texts;
    };
    std::vector<std::string> lines = readFields(installedTemplate());
    for (int round = 0; round < 300; ++round) {
        // Shuffles the order left by the round before, so tight and tightness, among others, meet
        // in both orders over the rounds.
        std::shuffle(lines.begin(), lines.end(), random);
        const EditorTexts saved = randomTexts();
        const std::string file = saveWith(joinLines(lines, "\r\n", true), saved);
        // The load starts from other random texts instead of empty ones, so a field left unread,
        // an empty colour included, is likely to differ from what was saved. The file's text is
        // printed on failure to show the order that caused it.
        EXPECT_EQ(loadFile(file, randomTexts()), saved) << file;
    }
}

} // namespace
} // namespace vestora
