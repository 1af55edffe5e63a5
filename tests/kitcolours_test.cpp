/*
 * Tests how colour texts of a kit become preview colours. One suite feeds single texts to
 * colourOfText; the others check that kitColours gives each part the colour of its own field, and
 * that the part table and the field table match one to one.
 */
#include "fields/colourtext.h"
#include "kitconfig/fieldtable.h"
#include "preview/kitcolours.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace vestora {
namespace {

struct TextCase {
    const char* name;
    std::string text;
    // Empty when the text names no colour.
    std::optional<Rgb> colour;
};

void PrintTo(const TextCase& c, std::ostream* out) {
    *out << c.name;
}

class ColourOfText : public ::testing::TestWithParam<TextCase> {};

TEST_P(ColourOfText, NamesAColourOnlyForSixHexDigits) {
    EXPECT_EQ(colourOfText(GetParam().text), GetParam().colour);
}

// Six characters, one of them a NUL, as a file may hold them.
const std::string kEmbeddedNul{'F', 'F', '\0', '0', '0', '0'};

// Several refused texts, such as "0xFF00", "-1FFFF" and "#FF000", are six characters long, so the
// length alone does not turn them away, and a general number parser might take the signs or the
// prefix. An accepted text is read in pairs: "1a2B3c" gives 0x1A, 0x2B and 0x3C.
INSTANTIATE_TEST_SUITE_P(
    Texts, ColourOfText,
    ::testing::Values(TextCase{"upper_case_red", "FF0000", Rgb{255, 0, 0}},
                      TextCase{"lower_case_green", "00ff00", Rgb{0, 255, 0}},
                      TextCase{"mixed_case", "1a2B3c", Rgb{0x1A, 0x2B, 0x3C}},
                      TextCase{"black", "000000", Rgb{0, 0, 0}},
                      TextCase{"white", "FFFFFF", Rgb{255, 255, 255}},
                      TextCase{"empty", "", std::nullopt},
                      TextCase{"five_digits", "FF000", std::nullopt},
                      TextCase{"seven_digits", "FF00000", std::nullopt},
                      TextCase{"eight_digits_with_alpha", "FF0000AA", std::nullopt},
                      TextCase{"hash_prefix", "#FF000", std::nullopt},
                      TextCase{"hash_prefix_and_six_digits", "#FF0000", std::nullopt},
                      TextCase{"hex_prefix", "0xFF00", std::nullopt},
                      TextCase{"letter_past_f", "FF00G0", std::nullopt},
                      TextCase{"typed_word", "abcxyz", std::nullopt},
                      TextCase{"leading_blank", " FF000", std::nullopt},
                      TextCase{"trailing_line_end", "FF000\r", std::nullopt},
                      TextCase{"minus_sign", "-1FFFF", std::nullopt},
                      TextCase{"plus_sign", "+1FFFF", std::nullopt},
                      TextCase{"embedded_nul", kEmbeddedNul, std::nullopt}),
    [](const ::testing::TestParamInfo<TextCase>& row) { return std::string(row.param.name); });

TEST(KitColours, EachPartTakesItsOwnFieldsText) {
    // The valid colours all differ, so two swapped parts would show. "nonsense" and the empty text
    // leave their own parts without a colour and do not shift the ones after them.
    const KitColours colours =
        kitColours({"FF0000", "00ff00", "0000FF", "123456", "nonsense", "", "ABCDEF"});
    EXPECT_EQ(colours[index(KitPart::ShirtBody)], (Rgb{255, 0, 0}));
    EXPECT_EQ(colours[index(KitPart::ShirtSecond)], (Rgb{0, 255, 0}));
    EXPECT_EQ(colours[index(KitPart::ShirtTrim)], (Rgb{0, 0, 255}));
    EXPECT_EQ(colours[index(KitPart::Shorts)], (Rgb{0x12, 0x34, 0x56}));
    EXPECT_EQ(colours[index(KitPart::Socks)], std::nullopt);
    EXPECT_EQ(colours[index(KitPart::TeamFirst)], std::nullopt);
    EXPECT_EQ(colours[index(KitPart::TeamSecond)], (Rgb{0xAB, 0xCD, 0xEF}));
}

// Every part is coloured by one of the seven colour fields, each field colouring one part.
TEST(KitColours, PartsAreColouredByTheSevenColourFields) {
    // A set drops repeats, so its size equals the number of parts only if no field serves two of
    // them.
    std::set<const KitField*> fields;
    for (const KitField* field : kKitPartFields) {
        EXPECT_FALSE(field->isList()) << field->key;
        fields.insert(field);
    }
    // Counts the fields that are not lists; the same number as the parts means that no colour
    // field is left without a part.
    const auto colourFields = std::count_if(kKitFields.begin(), kKitFields.end(),
                                            [](const KitField& f) { return !f.isList(); });
    EXPECT_EQ(fields.size(), kKitPartCount);
    EXPECT_EQ(colourFields, static_cast<std::ptrdiff_t>(kKitPartCount));
}

} // namespace
} // namespace vestora
