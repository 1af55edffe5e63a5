/*
 * Checks which entries a list field offers and which text its editor holds after a proposed one is
 * set, using real kit fields for the ranges.
 */
#include "kitconfig/listeditorrule.h"

#include <gtest/gtest.h>

namespace vestora {
namespace {

TEST(ListEntries, RunFromZeroToMaximum) {
    const auto shirt = listEntries(kitField("shirt.model"));
    ASSERT_EQ(shirt.size(), 256u);
    EXPECT_EQ(shirt.front(), "0");
    EXPECT_EQ(shirt.back(), "255");
    EXPECT_EQ(listEntries(kitField("tight")), (std::vector<std::string>{"0", "1"}));
}

TEST(ListEditorRule, EntrySelectsEmptyClearsOtherTextKeeps) {
    struct Case {
        std::string_view key, current, proposed, expected;
    };
    // A proposal must equal an entry exactly: 76 exceeds collar's 75, and "7\r" and 05 match none.
    // Empty text clears. The colour field team.color1 has no entries, so even 1 leaves its text
    // alone.
    const Case cases[] = {
        {"collar", "3", "12", "12"},       {"collar", "3", "", ""},
        {"collar", "3", "76", "3"},        {"collar", "3", "05", "3"},
        {"collar", "3", "-1", "3"},        {"collar", "3", "7\r", "3"},
        {"tight", "0", "1", "1"},          {"tight", "0", "5", "0"},
        {"shirt.model", "", "255", "255"}, {"shirt.model", "", "256", ""},
        {"team.color1", "x", "1", "x"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(listEditorAfterSet(*findKitField(c.key), c.current, c.proposed), c.expected)
            << c.key << " set to '" << c.proposed << "'";
    }
}

} // namespace
} // namespace vestora
