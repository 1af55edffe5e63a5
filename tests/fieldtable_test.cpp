/*
 * Holds the table of kit fields to a few rules: a field's line changes its own editor text and no
 * other, keys overlap in one known pair, design names are not shared, and a key is found by its
 * exact spelling. The first three tests walk the whole table, so a new field is covered without a
 * change here.
 */
#include "kitconfig/fieldtable.h"

#include "kitconfig/configtext.h"
#include "kitconfig/fieldreader.h"
#include "kitconfig/kitvalues.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace vestora {
namespace {

// A kit file of one line, as the saver writes it, sets that field alone to the longest value
// it takes: the last entry of a list, a whole colour.
TEST(FieldTable, EachFieldReadsItsLongestValueWholeFromItsOwnLine) {
    // The filler makes a change to any slot other than the field's own show up in the comparison.
    EditorTexts before;
    before.fill("before");
    for (const KitField& field : kKitFields) {
        const std::string value = field.isList() ? std::to_string(field.maximum) : "A1B2C3";
        const std::string file = std::string(field.key) + " = " + value + "\r\n";
        EditorTexts expected = before;
        expected[fieldIndex(field)] = value;
        EXPECT_EQ(loadedEditorTexts(configurationText(readFields(file)), before), expected)
            << field.key;
    }
}

TEST(FieldTable, OnlyTightOccursInsideAnotherKeyOrLinePrefix) {
    for (const KitField& inner : kKitFields) {
        for (const KitField& outer : kKitFields) {
            // A key is always inside its own prefix, so that pair is skipped; other pairs are
            // tried in both orders.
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
    // One set takes all three kinds of name, so a label equal to another field's editor fails too.
    std::set<std::string_view> names;
    for (const KitField& field : kKitFields) {
        EXPECT_TRUE(names.insert(field.label).second) << field.label;
        EXPECT_TRUE(names.insert(field.editor).second) << field.editor;
        EXPECT_TRUE(names.insert(field.partner).second) << field.partner;
    }
}

TEST(FieldTable, KeysFindTheirFields) {
    EXPECT_EQ(kitField("collar").editor, "ComboBox8");
    EXPECT_EQ(fieldIndex(kitField("short.color")), 21u);
    // Keys match in exact case and in full: tigh does not find tight.
    EXPECT_EQ(findKitField("Collar"), nullptr);
    EXPECT_EQ(findKitField("tigh"), nullptr);
}

} // namespace
} // namespace vestora
