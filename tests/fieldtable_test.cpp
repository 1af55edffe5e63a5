#include "kitconfig/fieldtable.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace vestora {
namespace {

TEST(FieldTable, ValueOffsetIsKeyLengthPlusThree) {
    for (const KitField& field : kKitFields) {
        EXPECT_EQ(field.valueOffset, static_cast<int>(field.key.size()) + 3) << field.key;
    }
}

TEST(FieldTable, OnlyTightOccursInsideAnotherKeyOrLinePrefix) {
    for (const KitField& inner : kKitFields) {
        for (const KitField& outer : kKitFields) {
            if (&inner == &outer) {
                continue;
            }
            const std::string prefix = std::string(outer.key) + " = ";
            const bool inside = prefix.find(inner.key) != std::string::npos;
            EXPECT_EQ(inside, inner.key == "tight" && outer.key == "tightness")
                << inner.key << " in " << outer.key;
        }
    }
}

TEST(FieldTable, DesignNamesAreUnique) {
    std::set<std::string_view> names;
    for (const KitField& field : kKitFields) {
        EXPECT_TRUE(names.insert(field.label).second) << field.label;
        EXPECT_TRUE(names.insert(field.editor).second) << field.editor;
        EXPECT_TRUE(names.insert(field.partner).second) << field.partner;
    }
}

} // namespace
} // namespace vestora
