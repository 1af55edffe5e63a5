/*
 * Feeds readFields one text per case and compares the whole list of fields, so a missing, extra or
 * reordered field fails. The cases pin down separators, line ends, quoting, leading blanks and the
 * byte order mark.
 */
#include "kitconfig/fieldreader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vestora {
namespace {

// One row of the table: the input bytes and the fields expected from them, in order.
struct ReaderCase {
    const char* name;
    std::string text;
    std::vector<std::string> fields;
};

// Cases print as their names, not as bytes, in test listings.
void PrintTo(const ReaderCase& c, std::ostream* os) {
    *os << c.name;
}

class FieldReaderCases : public ::testing::TestWithParam<ReaderCase> {};

TEST_P(FieldReaderCases, SplitsIntoFields) {
    EXPECT_EQ(readFields(GetParam().text), GetParam().fields);
}

// A line end closes a field but opens none after it: \"a\\nb\\n\" gives two fields, while the
// blank line in \"\\r\\na\\r\\n\\r\\nb\" gives an empty one of its own.
INSTANTIATE_TEST_SUITE_P(
    FieldReader, FieldReaderCases,
    ::testing::Values(
        ReaderCase{"EmptyText", "", {}},
        ReaderCase{"SettingLine", "shirt.model = 12\r\n", {"shirt.model = 12"}},
        ReaderCase{"LeadingBlanksSkipped", "  collar = 3\r\n", {"collar = 3"}},
        ReaderCase{"CommaSplits", "shirt.model = 1,2\r\n", {"shirt.model = 1", "2"}},
        ReaderCase{"ThreeFields", "a,b,c", {"a", "b", "c"}},
        ReaderCase{"EmptyLineIsEmptyField", "\r\na\r\n\r\nb", {"", "a", "", "b"}},
        ReaderCase{"NoFinalLineEnd", "a\r\nb", {"a", "b"}},
        ReaderCase{"LoneLfEndsLine", "a\nb\n", {"a", "b"}},
        ReaderCase{"LoneCrEndsLine", "a\rb\r", {"a", "b"}},
        ReaderCase{"MixedLineEnds", "a\r\nb\nc\rd", {"a", "b", "c", "d"}},
        ReaderCase{"QuotesGroup", "\"x, y\",z\r\n", {"x, y", "z"}},
        ReaderCase{"AfterClosingQuoteDropped", "\"x\"tail,z", {"x", "z"}},
        ReaderCase{"UnclosedQuoteRunsToEnd", "\"x,\r\ny", {"x,\r\ny"}},
        ReaderCase{"TrailingBlanksKept", "a  \r\n", {"a  "}},
        ReaderCase{"ApostrophesAreText", "' \\'\r\n", {"' \\'"}},
        ReaderCase{"EightBitBytesKept", "team = \xe9\xff\r\n", {"team = \xe9\xff"}},
        ReaderCase{
            "ByteOrderMarkBelongsToNoField", "\xef\xbb\xbf collar = 3\r\nb", {"collar = 3", "b"}},
        ReaderCase{"ByteOrderMarkAloneGivesNoField", "\xef\xbb\xbf", {}},
        ReaderCase{"ByteOrderMarkLaterIsText", "a\r\n\xef\xbb\xbf", {"a", "\xef\xbb\xbf"}},
        ReaderCase{"TabsAreNotSkipped", "\t collar = 3", {"\t collar = 3"}}),
    [](const ::testing::TestParamInfo<ReaderCase>& param) {
        // GoogleTest builds the test name from this, so case names must be unique and use only
        // letters and digits.
        return std::string(param.param.name);
    });

} // namespace
} // namespace vestora
