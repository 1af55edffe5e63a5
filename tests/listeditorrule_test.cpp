#include "kitconfig/listeditorrule.h"

#include <gtest/gtest.h>

namespace vestora {
namespace {

const KitField& field(std::string_view key) {
    for (const KitField& f : kKitFields) {
        if (f.key == key) {
            return f;
        }
    }
    throw std::logic_error("no such key");
}

TEST(ListEntries, RunFromZeroToMaximum) {
    const auto shirt = listEntries(field("shirt.model"));
    ASSERT_EQ(shirt.size(), 256u);
    EXPECT_EQ(shirt.front(), "0");
    EXPECT_EQ(shirt.back(), "255");
    EXPECT_EQ(listEntries(field("tight")), (std::vector<std::string>{"0", "1"}));
}

TEST(ListEditorRule, EntrySelectsEmptyClearsOtherTextKeeps) {
    struct Case {
        std::string_view key, current, proposed, expected;
    };
    const Case cases[] = {
        {"collar", "3", "12", "12"},       {"collar", "3", "", ""},
        {"collar", "3", "76", "3"},        {"collar", "3", "05", "3"},
        {"collar", "3", "-1", "3"},        {"collar", "3", "7\r", "3"},
        {"tight", "0", "1", "1"},          {"tight", "0", "5", "0"},
        {"shirt.model", "", "255", "255"}, {"shirt.model", "", "256", ""},
        {"team.color1", "x", "1", "x"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(listEditorAfterSet(field(c.key), c.current, c.proposed), c.expected)
            << c.key << " set to '" << c.proposed << "'";
    }
}

} // namespace
} // namespace vestora
