/*
 * Tests the text form of the settings file and the data folder entry in it, which stands between
 * apostrophes. File bytes become a settings text, the folder is read from that text or replaced in
 * it, and the text becomes file bytes again. The tables check each step alone with exact strings.
 * The round trip at the end chains the steps as repeated starts would, where a line end gained or
 * lost on each pass would show as a changing file size.
 */
#include "settings/settingstext.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace vestora {
namespace {

// One file content and the settings text it must give; the name becomes part of the test's name.
struct TextCase {
    const char* name;
    std::string fileBytes;
    std::string settingsText;
};

// GoogleTest finds this overload through the type's namespace and shows the case by its name
// instead of dumping the object.
void PrintTo(const TextCase& c, std::ostream* os) {
    *os << c.name;
}

class SettingsTextFromFile : public ::testing::TestWithParam<TextCase> {};

TEST_P(SettingsTextFromFile, BuildsSettingsText) {
    EXPECT_EQ(settingsTextFromFile(GetParam().fileBytes), GetParam().settingsText);
}

// Each line or field in the result is preceded by CR LF and the last has none after it: "a,
// b\r\n\r\nc\r\n" gives "\r\na\r\nb\r\n\r\nc". Empty lines are dropped at the start but kept in
// the middle. A line that begins with an apostrophe and holds an entry is not split at commas. The
// last byte order mark has a literal of its own, because the a after it would be read as a further
// hex digit of the escape.
INSTANTIATE_TEST_SUITE_P(
    Settings, SettingsTextFromFile,
    ::testing::Values(
        TextCase{"InstalledEntry", "' \\'\r\n", "\r\n' \\'"},
        TextCase{"WrittenEntry", "\r\n'D:\\Games\\Data\\GDB\\'\r\n",
                 "\r\n'D:\\Games\\Data\\GDB\\'"},
        TextCase{"LeadingBlanksAndEmptyLinesDropped", "\r\n  \r\n\r\n   '/home/u/GDB/'\r\n",
                 "\r\n'/home/u/GDB/'"},
        TextCase{"WithoutApostrophesFieldByField", "a, b\r\n\r\nc\r\n", "\r\na\r\nb\r\n\r\nc"},
        TextCase{"AdjacentApostrophes", "''\r\n", "\r\n''"}, TextCase{"EmptyFile", "", ""},
        TextCase{"OnlyEmptyLines", "\r\n\r\n", ""},
        TextCase{"EntryLineNotSplitAtCommas", "\r\n'/home/u/a, b GDB/'\r\n",
                 "\r\n'/home/u/a, b GDB/'"},
        TextCase{"ApostropheInsideEntry", "\r\n'/home/u/it's GDB/'\r\n", "\r\n'/home/u/it's GDB/'"},
        TextCase{"OtherLinesStillSplit", "x,y\r\n'/a, GDB/', z\r\nm,n",
                 "\r\nx\r\ny\r\n'/a, GDB/', z\r\nm\r\nn"},
        TextCase{"EmptyLinesAfterEntryKept", "'/GDB/'\r\n\r\nx\r\n", "\r\n'/GDB/'\r\n\r\nx"},
        TextCase{"LoneLineEnds", "\n'/a/GDB/'\rq\n", "\r\n'/a/GDB/'\r\nq"},
        TextCase{"EntryLineWithoutLineEnd", "'/a/GDB/'", "\r\n'/a/GDB/'"},
        TextCase{"ByteOrderMarkBeforeEntry", "\xef\xbb\xbf'/a/GDB/'\r\n", "\r\n'/a/GDB/'"},
        TextCase{"ByteOrderMarkWithoutEntry",
                 "\xef\xbb\xbf"
                 "a\r\n",
                 "\r\na"}),
    [](const ::testing::TestParamInfo<TextCase>& param) { return std::string(param.param.name); });

TEST(RecordedDataFolder, TakesTheEntryWithoutItsSeparator) {
    struct Case {
        std::string settingsText;
        std::optional<std::string> folder;
    };
    // An entry that is empty, or blank but for a separator, records no folder, nor does one whose
    // closing apostrophe is on another line. An apostrophe inside the path does not end it, as in
    // it's GDB. Of two entries the first counts, and text may stand before it.
    const Case cases[] = {
        {"\r\n' \\'", std::nullopt},
        {"\r\n' /'", std::nullopt},
        {"\r\n''", std::nullopt},
        {"\r\n'\\'", std::nullopt},
        {"", std::nullopt},
        {"\r\nno entry here", std::nullopt},
        {"\r\n'/a/GDB/\r\nx'", std::nullopt},
        {"\r\n'D:\\Games\\Data\\GDB\\'", "D:\\Games\\Data\\GDB"},
        {"\r\n'/home/u/Data/GDB/'", "/home/u/Data/GDB"},
        {"\r\n'/home/u/it's GDB/'", "/home/u/it's GDB"},
        {"\r\n'/home/u/a, b GDB/'", "/home/u/a, b GDB"},
        {"\r\n'/home/u/GDB/'\r\n'/other/GDB/'", "/home/u/GDB"},
        {"\r\nfolder = '/x/GDB/'", "/x/GDB"},
        {"\r\n'/x/GDB'", "/x/GDB"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(recordedDataFolder(c.settingsText), c.folder) << c.settingsText;
    }
}

TEST(WithDataFolder, ReplacesEveryOccurrenceOfTheEntry) {
    struct Case {
        std::string settingsText, folder;
        char separator;
        std::string expected;
    };
    // Two equal entries are both replaced and the line between them stays. Where no entry is
    // found, as with the single apostrophe in it's, a new one goes in front and the old text is
    // kept after it.
    const Case cases[] = {
        {"\r\n' \\'", "D:\\Games\\Data\\GDB", '\\', "\r\n'D:\\Games\\Data\\GDB\\'"},
        {"\r\n' \\'", "/home/u/Data/GDB", '/', "\r\n'/home/u/Data/GDB/'"},
        {"\r\n' \\'\r\nkeep\r\n' \\'", "/h/GDB", '/', "\r\n'/h/GDB/'\r\nkeep\r\n'/h/GDB/'"},
        {"\r\n'/a/it's GDB/'\r\nx", "/b/GDB", '/', "\r\n'/b/GDB/'\r\nx"},
        {"", "/h/GDB", '/', "\r\n'/h/GDB/'"},
        {"\r\nno entry", "/h/GDB", '/', "\r\n'/h/GDB/'\r\nno entry"},
        {"\r\nit's", "/h/GDB", '/', "\r\n'/h/GDB/'\r\nit's"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(withDataFolder(c.settingsText, c.folder, c.separator), c.expected)
            << c.settingsText;
    }
}

TEST(SettingsFileBytes, InstalledFileAfterAChoice) {
    // The text has no line end after its last line; settingsFileBytes adds it, and reading the
    // file drops it again.
    const std::string text =
        withDataFolder(settingsTextFromFile("' \\'\r\n"), "D:\\Games\\Data\\GDB", '\\');
    EXPECT_EQ(settingsFileBytes(text), "\r\n'D:\\Games\\Data\\GDB\\'\r\n");
}

TEST(IsAcceptedDataFolder, OnlyExactGdbOrLowerCaseEndings) {
    struct Case {
        std::string_view path;
        bool accepted;
    };
    // The last three characters decide, so MYGDB and xgdb pass while mixed case does not. A
    // separator at the end is refused, as is a path shorter than three characters.
    const Case cases[] = {
        {"D:\\Games\\Data\\GDB", true},
        {"/home/u/Data/GDB", true},
        {"/home/u/xgdb", true},
        {"/home/u/MYGDB", true},
        {"/home/u/Gdb", false},
        {"/home/u/gDB", false},
        {"/", false},
        {"C:\\", false},
        {"/home/u/GDB/", false},
        {"", false},
        {"DB", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isAcceptedDataFolder(c.path), c.accepted) << c.path;
    }
}

// A folder chosen, written, read back at the next start and chosen again, many times: the
// same folder comes back and the file keeps its size.
TEST(SettingsRoundTrip, FolderSurvivesRestartsAndFileKeepsItsSize) {
    // These hold the characters that could upset the parsing: commas, apostrophes, quotes, a
    // leading blank, and an accented letter both as UTF-8 and as a single byte that is not valid
    // UTF-8.
    const std::string folders[] = {
        "/home/u/a, b GDB",           "/home/u/it's GDB",          "D:\\O'Neil, J\\GDB",
        "/home/u/\xc3\xa9quipes/GDB", "C:\\Jeux\\\xe9quipes\\GDB", "/home/u/\"q\" GDB",
        "/home/u/ lead GDB",
    };
    // A blank entry, an older entry between empty lines and a note, and an empty file.
    const std::string olderFiles[] = {"' \\'\r\n", "\r\n\r\n\r\n'/old/GDB/'\r\nnote\r\n", ""};
    for (const std::string& older : olderFiles) {
        for (const std::string& folder : folders) {
            std::string bytes = older;
            std::size_t size = 0;
            for (int start = 0; start < 5; ++start) {
                const std::string text = withDataFolder(settingsTextFromFile(bytes), folder, '/');
                bytes = settingsFileBytes(text);
                ASSERT_EQ(recordedDataFolder(settingsTextFromFile(bytes)), folder) << bytes;
                // The first pass may change the size, since it tidies the older file and puts in
                // the new folder. From then on it must stay: an empty file with the 16 characters
                // of /home/u/it's GDB gives 23 bytes on each pass, with two line ends, two
                // apostrophes and the separator.
                if (start > 0) {
                    EXPECT_EQ(bytes.size(), size) << folder;
                }
                size = bytes.size();
            }
        }
    }
}

} // namespace
} // namespace vestora
