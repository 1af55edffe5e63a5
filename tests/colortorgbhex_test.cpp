/*
 * Checks that ColorToRgbHex writes the three low bytes of a colour number as upper-case
 * hexadecimal, lowest byte first.
 */
#include "fields/colortorgbhex.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace vestora {
namespace {

TEST(ColorToRgbHex, GivesRedGreenBlueDigitsOfTheLow24Bits) {
    struct Case {
        const char* what;
        std::int32_t colour;
        std::string text;
    };
    // The low byte is red, so 0x563412 reads 12, 34, 56. -2 is 0xFFFFFFFE: FE comes first, FF
    // twice after it, and the top byte drops out.
    const Case cases[] = {
        {"red", 0x0000FF, "FF0000"},
        {"green", 0x00FF00, "00FF00"},
        {"blue", 0xFF0000, "0000FF"},
        {"black", 0, "000000"},
        {"white", 0xFFFFFF, "FFFFFF"},
        {"red 12 green 34 blue 56", 0x563412, "123456"},
        {"single digit bytes", 0x0A0B0C, "0C0B0A"},
        {"high byte set", 0x7F563412, "123456"},
        {"negative", -2, "FEFFFF"},
        {"negative low bits", static_cast<std::int32_t>(0x80563412u), "123456"},
        {"most negative", INT32_MIN, "000000"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ColorToRgbHex(c.colour), c.text) << c.what;
    }
}

} // namespace
} // namespace vestora
