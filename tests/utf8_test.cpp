/*
 * Checks isValidUtf8 against a table of named byte strings, one test for each, covering sequences
 * of one to four bytes and the ways they can be malformed.
 */
#include "kitconfig/utf8.h"

#include <gtest/gtest.h>

#include <string_view>

namespace vestora {
namespace {

struct Utf8Case {
    const char* name;
    std::string_view text;
    bool valid;
};

class Utf8 : public testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8, TellsWellFormedText) {
    EXPECT_EQ(isValidUtf8(GetParam().text), GetParam().valid);
}

using namespace std::string_view_literals;
// The literals are split before the final a because a hex escape takes in every hex digit that
// follows, and a is one. Among the rejected: C0 AF spells the slash, 2F, in two bytes where one is
// enough; ED A0 80 gives D800, a surrogate; F4 90 80 80 gives 110000, one past the last code
// point, 10FFFF.
INSTANTIATE_TEST_SUITE_P(Names, Utf8,
                         testing::Values(Utf8Case{"Empty", ""sv, true},
                                         Utf8Case{"Ascii", "Team A"sv, true},
                                         Utf8Case{"TwoBytes",
                                                  "Espa\xC3\xB1"
                                                  "a"sv,
                                                  true},
                                         Utf8Case{"ThreeBytes", "\xE2\x82\xAC"sv, true},
                                         Utf8Case{"FourBytes", "\xF0\x9F\x8F\x86"sv, true},
                                         Utf8Case{"Latin1Letter",
                                                  "Espa\xF1"
                                                  "a"sv,
                                                  false},
                                         Utf8Case{"StrayContinuation", "\x80"sv, false},
                                         Utf8Case{"TruncatedAtEnd", "\xE2\x82"sv, false},
                                         Utf8Case{"OverlongSlash", "\xC0\xAF"sv, false},
                                         Utf8Case{"OverlongThreeBytes", "\xE0\x80\xAF"sv, false},
                                         Utf8Case{"Surrogate", "\xED\xA0\x80"sv, false},
                                         Utf8Case{"BeyondUnicode", "\xF4\x90\x80\x80"sv, false},
                                         Utf8Case{"Cp437BoxDrawing", "\xC9\xCD\xBB"sv, false}),
                         [](const testing::TestParamInfo<Utf8Case>& named) {
                             // GoogleTest puts this into the test's name, so each name must be
                             // unique and made of letters, digits or underscores.
                             return named.param.name;
                         });

} // namespace
} // namespace vestora
