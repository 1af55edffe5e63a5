/*
 * Checks how kit configuration text is written from fields and how setting keys are found in it.
 * Two strictnesses are at work: findKey and findKeys take a key only when one blank and an equals
 * sign follow it, while the settingLine functions also accept other spacing and, in one form,
 * other letter case. Where two functions should agree, the tests run both on the same text and
 * compare the results.
 */
#include "kitconfig/configtext.h"

#include "kitconfig/fieldreader.h"
#include "kitconfig/fieldtable.h"

#include <gtest/gtest.h>

#include <random>

#include <string>
#include <vector>

namespace vestora {
namespace {

TEST(ConfigurationText, HeaderThenEachFieldAfterCrLf) {
    const std::vector<std::string> fields{"collar = 3", "", "tight = 1"};
    // CR LF goes before each field, not after it, so the text has no line end at its end and an
    // empty field leaves an empty line. The template is the same text without the header, and so
    // starts with CR LF.
    EXPECT_EQ(configurationText(fields),
              "# Config > Vestora v0.2 by Talvex #\r\ncollar = 3\r\n\r\ntight = 1");
    EXPECT_EQ(templateText(fields), "\r\ncollar = 3\r\n\r\ntight = 1");
    EXPECT_EQ(configurationText({}), "# Config > Vestora v0.2 by Talvex #");
    EXPECT_EQ(templateText({}), "");
}

TEST(FindKey, OnlyWholeKeysAtTheStartOfALine) {
    struct Case {
        const char* what;
        std::string text;
        std::string key;
        std::optional<std::size_t> pos;
    };
    // A match needs only blanks or tabs before it on its line and " =" straight after it. In the
    // note case the "#" line takes 3 characters and the note 31 plus its CR LF, so the real key is
    // at 3 + 33 = 36; the "collar" that opens the note is passed over because " c" follows it.
    const Case cases[] = {
        {"first line", "collar = 3", "collar", 0},
        {"after CR LF", "#\r\ncollar = 3", "collar", 3},
        {"after lone LF", "#\ncollar = 3", "collar", 2},
        {"after lone CR", "#\rcollar = 3", "collar", 2},
        {"after a tab", "#\r\n\tcollar = 3", "collar", 4},
        {"after blanks and tabs", "#\r\n \t  collar = 3", "collar", 7},
        {"blanks at the start of the text", "  collar = 3", "collar", 2},
        {"after a word and a blank", "#\r\nold collar = 3", "collar", std::nullopt},
        {"equals sign at the end", "#\r\ncollar =", "collar", 3},
        {"key alone at the end", "#\r\ncollar", "collar", std::nullopt},
        {"inside a note", "#\r\nthe collar = 3", "collar", std::nullopt},
        {"note starting with a key", "#\r\ncollar colour from the home kit\r\ncollar = 3", "collar",
         36},
        {"longer key first", "#\r\ntightness = 3\r\ntight = 1", "tight", 18},
        {"longer key only", "#\r\ntightness = 3", "tight", std::nullopt},
        {"followed by a dot", "#\r\nshirt.model.old = 1", "shirt.model", std::nullopt},
        {"followed by a blank", "#\r\ntight  = 1", "tight", std::nullopt},
        {"followed by a digit", "#\r\nteam.color12 = 1", "team.color1", std::nullopt},
        {"followed by a letter", "#\r\ncollarX = 1", "collar", std::nullopt},
        {"followed by no blank", "#\r\ncollar=5", "collar", std::nullopt},
        {"first of two lines", "#\r\ncollar = 1\r\ncollar = 2", "collar", 3},
        {"case differs", "#\r\nCollar = 1", "collar", std::nullopt},
        {"absent", "#\r\nname.y = 1", "collar", std::nullopt},
        {"header holds no key", "# Config > Vestora v0.2 by Talvex #", "tight", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(findKey(c.text, c.key), c.pos) << c.what;
    }
}

// The loader takes all 25 keys from one pass; it must find what findKey finds, key by key.
TEST(FindKeys, FindsWhatFindKeyFindsForEachKey) {
    // The fixed seed gives the same texts on each run, so a failure can be repeated.
    std::mt19937 random(77);
    // Keys, near misses such as "tightness" and "Collar", and loose separators are joined at
    // random, which yields many texts that almost hold a key.
    const std::string_view pieces[] = {"collar", "tight",       "tightness",   " = ",    " =", "=",
                                       " ",      "\t",          "\r\n",        "\n",     "\r", "5",
                                       "x",      "shirt.model", "team.color1", "Collar", "#"};
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        // A count of 0 puts the empty text to the test as well.
        const auto count = std::uniform_int_distribution<int>(0, 20)(random);
        for (int n = 0; n < count; ++n) {
            text += pieces[std::uniform_int_distribution<std::size_t>(0, std::size(pieces) -
                                                                             1)(random)];
        }
        const auto found = findKeys(text);
        for (std::size_t i = 0; i < kKitFieldCount; ++i) {
            // Results stand in the order of kKitFields, so the index picks both the result and its
            // key.
            ASSERT_EQ(found[i], findKey(text, kKitFields[i].key)) << kKitFields[i].key << text;
        }
    }
}

TEST(ConfigurationTextFromFile, IsTheTextOfTheFieldsWithoutAListOfThem) {
    // Mixed line ends, quoted commas, a byte order mark and an unclosed quote are where a direct
    // conversion could drift from reading the fields first.
    const std::string texts[] = {
        "collar = 3\r\n",         "\r\n\r\n\n\r",        "a,b,\"c,d\"\r\n  e",
        "\xef\xbb\xbf tight = 1", "\"unclosed\r\nquote", " ",
    };
    for (const std::string& text : texts) {
        EXPECT_EQ(configurationTextFromFile(text), configurationText(readFields(text))) << text;
        EXPECT_EQ(templateTextFromFile(text), templateText(readFields(text))) << text;
    }
    // An empty file has no configuration text at all, not even the header, and a byte order mark
    // alone counts as empty. The template of an empty file is still a text, the empty one.
    EXPECT_EQ(configurationTextFromFile(""), std::nullopt);
    EXPECT_EQ(configurationTextFromFile("\xef\xbb\xbf"), std::nullopt);
    EXPECT_EQ(templateTextFromFile(""), "");
}

TEST(SettingLine, KeyAfterBlanksThenBlanksAndEquals) {
    struct Case {
        const char* line;
        std::optional<std::string_view> key;
        std::optional<std::string_view> keyIgnoringCase;
    };
    // "collar=5" names its key here although findKey would pass it over. A key found ignoring case
    // comes back in the table's own spelling, so "TIGHTNESS=3" gives "tightness".
    const Case cases[] = {
        {"collar = 5", "collar", "collar"},
        {"collar=5", "collar", "collar"},
        {" \t collar  =  5", "collar", "collar"},
        {"collar =", "collar", "collar"},
        {"tightness = 3", "tightness", "tightness"},
        {"tight=1", "tight", "tight"},
        {"Collar = 5", std::nullopt, "collar"},
        {"TIGHTNESS=3", std::nullopt, "tightness"},
        {"collarX = 5", std::nullopt, std::nullopt},
        {"collar 5", std::nullopt, std::nullopt},
        {"collar", std::nullopt, std::nullopt},
        {"# collar = 5", std::nullopt, std::nullopt},
        {"\"collar = 5\"", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
    };
    // Turns the field index into its key, so that a failure prints a name rather than a number.
    const auto keyOf = [](std::optional<std::size_t> field) -> std::optional<std::string_view> {
        if (!field) {
            return std::nullopt;
        }
        return kKitFields[*field].key;
    };
    for (const Case& c : cases) {
        EXPECT_EQ(keyOf(settingLineField(c.line)), c.key) << c.line;
        EXPECT_EQ(keyOf(settingLineFieldIgnoringCase(c.line)), c.keyIgnoringCase) << c.line;
    }
}

TEST(SettingLine, WellFormedOnlyAsKeyBlankEqualsBlankValue) {
    struct Case {
        const char* line;
        bool wellFormed;
        std::string_view value;
    };
    // Blanks around the whole line do no harm, but inside it there must be one blank on each side
    // of the equals sign; the second may be absent when no value follows. The value is still read
    // from badly spaced lines, and a "#" after it belongs to it.
    const Case cases[] = {
        {"collar = 5", true, "5"},     {"\t collar = 5  ", true, "5"},
        {"collar = ", true, ""},       {"collar =", true, ""},
        {"collar = 1,2", true, "1,2"}, {"collar=5", false, "5"},
        {"collar  =  5", false, "5"},  {"collar =5", false, "5"},
        {"collar =  5", false, "5"},   {"collar =\t5", false, "5"},
        {"collar\t= 5", false, "5"},   {"collar = 5 # note", true, "5 # note"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isWellFormedSettingLine(c.line, "collar"), c.wellFormed) << c.line;
        const std::string_view line = c.line;
        // settingValue is given the line from its key on, so leading blanks are cut off by
        // starting at the first "c", which in these cases is that of "collar".
        EXPECT_EQ(settingValue(line.substr(line.find('c')), "collar"), c.value) << c.line;
    }
}

} // namespace
} // namespace vestora
