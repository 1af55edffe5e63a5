// The CSV cell of the command line check and of "Export CSV…": quoted where the text needs it,
// and never a formula a spreadsheet would run.
#include "check/csvfield.h"

#include <gtest/gtest.h>

#include <string>

namespace vestora {
namespace {

struct Cell {
    const char* name;
    std::string text;
    std::string cell;
};

void PrintTo(const Cell& cell, std::ostream* out) {
    *out << cell.name;
}

const Cell kCells[] = {
    {"PlainText", "shirt.color1", "shirt.color1"},
    {"Empty", "", ""},
    {"Comma", "a,b", "\"a,b\""},
    {"Quote", "say \"hi\"", "\"say \"\"hi\"\"\""},
    {"LineBreak", "one\ntwo", "\"one\ntwo\""},
    {"Formula", "=HYPERLINK(\"http://x\",\"open\")",
     "\"'=HYPERLINK(\"\"http://x\"\",\"\"open\"\")\""},
    {"Sum", "=1+1", "'=1+1"},
    {"Plus", "+1", "'+1"},
    {"Minus", "-2+3", "'-2+3"},
    {"At", "@SUM(A1)", "'@SUM(A1)"},
    {"Tab", "\t=1", "'\t=1"},
    {"CarriageReturn", "\r=1", "\"'\r=1\""},
    {"FormulaSignLater", "a=1+1", "a=1+1"},
    {"ApostropheAlready", "'=1", "'=1"},
    {"Utf8", "café", "café"},
};

class CsvFieldTest : public ::testing::TestWithParam<Cell> {};

TEST_P(CsvFieldTest, QuotesWhatNeedsItAndNeverStartsAFormula) {
    EXPECT_EQ(csvField(GetParam().text), GetParam().cell);
}

INSTANTIATE_TEST_SUITE_P(Cells, CsvFieldTest, ::testing::ValuesIn(kCells),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

} // namespace
} // namespace vestora
