/*
 * Compares the program's field table kKitFields with a second copy written out by hand, then
 * checks properties that lookups by key or by name rely on. Because the copy is independent, a
 * change to the real table has to be repeated here, in the same order, before the first test
 * passes again. The remaining tests work on kKitFields alone, or on the functions that search it.
 */
#include "kitconfig/fieldtable.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace vestora {
namespace {

// The field table as the design writes it out, row for row in processing order.
struct DesignedField {
    // The views point at string literals in the table below, which live as long as the program.
    std::string_view key, caption, label, editor, partner;
    int maximum; // -1: a colour field
    // Equals the key length plus 3 for \" = \" in each row: \"collar\" has 6 characters, so its
    // value starts at 9.
    int offset;
    // Only shirt.model, whose maximum of 255 has three digits, lists a width of 3. The colour rows
    // have the single width 6.
    std::vector<int> widths;
    int row;
};

// Order matters, as entries are compared by index. List fields come first and colour fields last,
// so index and row differ: icon.type is at index 17 with row 25, and shirt.color1 follows at 18
// with row 3.
const DesignedField kDesigned[] = {
    {"shirt.model", "shirt model", "Label3", "ComboBox1", "CheckBox1", 255, 14, {1, 2, 3}, 1},
    {"short.model", "short model", "Label4", "ComboBox2", "CheckBox2", 10, 14, {1, 2}, 2},
    {"collar", "Collar", "Label10", "ComboBox8", "CheckBox8", 75, 9, {1, 2}, 8},
    {"short.number.x", "Short Number X", "Label11", "ComboBox9", "CheckBox9", 15, 17, {1, 2}, 9},
    {"short.number.y", "Short Number Y", "Label12", "ComboBox10", "CheckBox10", 15, 17, {1, 2}, 10},
    {"short.number.size",
     "Short Number Size",
     "Label13",
     "ComboBox11",
     "CheckBox11",
     15,
     20,
     {1, 2},
     11},
    {"back.number.y", "Back Number Y", "Label14", "ComboBox12", "CheckBox12", 15, 16, {1, 2}, 12},
    {"back.number.size",
     "Back Number Size",
     "Label15",
     "ComboBox13",
     "CheckBox13",
     15,
     19,
     {1, 2},
     13},
    {"back.number.style",
     "Back Number Style",
     "Label16",
     "ComboBox14",
     "CheckBox14",
     15,
     20,
     {1, 2},
     14},
    {"front.number.x", "Front Number X", "Label17", "ComboBox15", "CheckBox15", 15, 17, {1, 2}, 15},
    {"front.number.y", "Front Number Y", "Label18", "ComboBox16", "CheckBox16", 15, 17, {1, 2}, 16},
    {"tight", "Tight", "Label19", "ComboBox17", "CheckBox17", 1, 8, {1, 2}, 17},
    {"tightness", "Tightness", "Label20", "ComboBox18", "CheckBox18", 15, 12, {1, 2}, 18},
    {"name.y", "Name Y", "Label21", "ComboBox19", "CheckBox19", 15, 9, {1, 2}, 19},
    {"name.size", "Name Size", "Label25", "ComboBox23", "CheckBox23", 15, 12, {1, 2}, 20},
    {"name.style", "Name Style", "Label26", "ComboBox24", "CheckBox24", 15, 13, {1, 2}, 21},
    {"name.layout", "Name Layout", "Label27", "ComboBox25", "CheckBox25", 15, 14, {1, 2}, 22},
    {"icon.type", "Icon Type", "Label23", "ComboBox21", "CheckBox21", 15, 12, {1, 2}, 25},
    {"shirt.color1", "Shirt Color1", "Label5", "FlatEdit1", "ColorPicker1", -1, 15, {6}, 3},
    {"shirt.color2", "Shirt Color2", "Label6", "FlatEdit2", "ColorPicker2", -1, 15, {6}, 4},
    {"shirt.color3", "Shirt Color3", "Label7", "FlatEdit3", "ColorPicker3", -1, 15, {6}, 5},
    {"short.color", "Short Color", "Label8", "FlatEdit4", "ColorPicker4", -1, 14, {6}, 6},
    {"socks.color", "Socks Color", "Label9", "FlatEdit5", "ColorPicker5", -1, 14, {6}, 7},
    {"team.color1", "Team Color1", "Label22", "FlatEdit6", "ColorPicker6", -1, 14, {6}, 23},
    {"team.color2", "Team Color2", "Label24", "FlatEdit7", "ColorPicker7", -1, 14, {6}, 24},
};

TEST(FieldTable, IsTheDesignedTableRowForRow) {
    // Must hold before the loop, which uses one index for both tables.
    ASSERT_EQ(std::size(kDesigned), kKitFields.size());
    for (std::size_t i = 0; i < kKitFields.size(); ++i) {
        const KitField& field = kKitFields[i];
        const DesignedField& designed = kDesigned[i];
        // Adds the key to any failure message in this turn, so the failing row can be told from
        // its neighbours.
        SCOPED_TRACE(std::string(designed.key));
        EXPECT_EQ(field.key, designed.key);
        EXPECT_EQ(field.caption, designed.caption);
        EXPECT_EQ(field.label, designed.label);
        EXPECT_EQ(field.editor, designed.editor);
        EXPECT_EQ(field.partner, designed.partner);
        EXPECT_EQ(field.isList(), designed.maximum >= 0);
        // A colour field is marked -1 here but stores 0 in the real table, hence the clamp;
        // isList() tells it from a list whose maximum is 0.
        EXPECT_EQ(field.maximum, std::max(designed.maximum, 0));
        EXPECT_EQ(field.valueOffset, designed.offset);
        EXPECT_EQ(std::vector<int>(field.readWidths().begin(), field.readWidths().end()),
                  designed.widths);
        EXPECT_EQ(field.row, designed.row);
    }
}

// A plain text search for \"tight\" also hits a \"tightness = \" line. This test keeps that the
// sole such pair, so a new key that contains another one, or is contained in one, fails here.
TEST(FieldTable, OnlyTightOccursInsideAnotherKeyOrLinePrefix) {
    for (const KitField& inner : kKitFields) {
        for (const KitField& outer : kKitFields) {
            // Compares addresses, so an entry is skipped only against itself; a duplicated key in
            // two entries would still be reported.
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
    // One set for all three columns: a label may not share its name with an editor or a partner
    // either, since insert reports false for any name already present.
    std::set<std::string_view> names;
    for (const KitField& field : kKitFields) {
        EXPECT_TRUE(names.insert(field.label).second) << field.label;
        EXPECT_TRUE(names.insert(field.editor).second) << field.editor;
        EXPECT_TRUE(names.insert(field.partner).second) << field.partner;
    }
}

TEST(FieldTable, KeysFindTheirFields) {
    EXPECT_EQ(kitField("collar").editor, "ComboBox8");
    // The index is the position in the table counted from 0, not the row, which is 6 for this
    // field.
    EXPECT_EQ(fieldIndex(kitField("short.color")), 21u);
    // Lookup takes the exact key: a different capital or a mere beginning of a key finds nothing
    // and gives null.
    EXPECT_EQ(findKitField("Collar"), nullptr);
    EXPECT_EQ(findKitField("tigh"), nullptr);
}

} // namespace
} // namespace vestora
