// The 25 kit fields, in the order in which start-up, loader and saver walk them.
// Everything that differs between fields lives in this table; code walks it in loops.
#pragma once

#include "core/words.h"

#include <array>
#include <span>
#include <string_view>

namespace vestora {

enum class FieldKind { List, Colour };

struct KitField {
    std::string_view key; // configuration key in config.txt, compared case-sensitively
    FieldKind kind;
    std::string_view caption;  // text of the label beside the editor, in English; the shell
                               // shows it in the user's language
    std::string_view label;    // design name of that label
    std::string_view editor;   // design name of the list editor or the colour text box
    std::string_view partner;  // design name of the check box (lists) or colour picker (colours)
    int maximum;               // list fields: entries run "0" to maximum; colour fields: 0
    int valueOffset;           // distance from the key's first character to its value's
    std::array<int, 3> widths; // piece lengths the loader tries at the value offset, 0 = unused
    int row;                   // place in the field panel, 1 at the top

    // The read widths that are in use, shortest first.
    [[nodiscard]] constexpr std::span<const int> readWidths() const {
        std::size_t count = 0;
        while (count < widths.size() && widths[count] != 0) {
            ++count;
        }
        return {widths.data(), count};
    }
    [[nodiscard]] constexpr bool isList() const { return kind == FieldKind::List; }
};

namespace detail {
constexpr KitField listField(std::string_view key, std::string_view caption, std::string_view label,
                             std::string_view editor, std::string_view checkBox, int maximum,
                             int row) {
    const std::array<int, 3> widths =
        maximum >= 100 ? std::array<int, 3>{1, 2, 3} : std::array<int, 3>{1, 2, 0};
    return {key,     FieldKind::List,
            caption, label,
            editor,  checkBox,
            maximum, static_cast<int>(key.size()) + 3,
            widths,  row};
}
constexpr KitField colourField(std::string_view key, std::string_view caption,
                               std::string_view label, std::string_view editor,
                               std::string_view picker, int row) {
    return {key,       FieldKind::Colour,
            caption,   label,
            editor,    picker,
            0,         static_cast<int>(key.size()) + 3,
            {6, 0, 0}, row};
}
} // namespace detail

inline constexpr std::size_t kKitFieldCount = 25;

inline constexpr std::array<KitField, kKitFieldCount> kKitFields = {{
    detail::listField("shirt.model", VESTORA_WORDS_NOOP("vestora::KitField", "shirt model"),
                      "Label3", "ComboBox1", "CheckBox1", 255, 1),
    detail::listField("short.model", VESTORA_WORDS_NOOP("vestora::KitField", "short model"),
                      "Label4", "ComboBox2", "CheckBox2", 10, 2),
    detail::listField("collar", VESTORA_WORDS_NOOP("vestora::KitField", "Collar"), "Label10",
                      "ComboBox8", "CheckBox8", 75, 8),
    detail::listField("short.number.x", VESTORA_WORDS_NOOP("vestora::KitField", "Short Number X"),
                      "Label11", "ComboBox9", "CheckBox9", 15, 9),
    detail::listField("short.number.y", VESTORA_WORDS_NOOP("vestora::KitField", "Short Number Y"),
                      "Label12", "ComboBox10", "CheckBox10", 15, 10),
    detail::listField("short.number.size",
                      VESTORA_WORDS_NOOP("vestora::KitField", "Short Number Size"), "Label13",
                      "ComboBox11", "CheckBox11", 15, 11),
    detail::listField("back.number.y", VESTORA_WORDS_NOOP("vestora::KitField", "Back Number Y"),
                      "Label14", "ComboBox12", "CheckBox12", 15, 12),
    detail::listField("back.number.size",
                      VESTORA_WORDS_NOOP("vestora::KitField", "Back Number Size"), "Label15",
                      "ComboBox13", "CheckBox13", 15, 13),
    detail::listField("back.number.style",
                      VESTORA_WORDS_NOOP("vestora::KitField", "Back Number Style"), "Label16",
                      "ComboBox14", "CheckBox14", 15, 14),
    detail::listField("front.number.x", VESTORA_WORDS_NOOP("vestora::KitField", "Front Number X"),
                      "Label17", "ComboBox15", "CheckBox15", 15, 15),
    detail::listField("front.number.y", VESTORA_WORDS_NOOP("vestora::KitField", "Front Number Y"),
                      "Label18", "ComboBox16", "CheckBox16", 15, 16),
    detail::listField("tight", VESTORA_WORDS_NOOP("vestora::KitField", "Tight"), "Label19",
                      "ComboBox17", "CheckBox17", 1, 17),
    detail::listField("tightness", VESTORA_WORDS_NOOP("vestora::KitField", "Tightness"), "Label20",
                      "ComboBox18", "CheckBox18", 15, 18),
    detail::listField("name.y", VESTORA_WORDS_NOOP("vestora::KitField", "Name Y"), "Label21",
                      "ComboBox19", "CheckBox19", 15, 19),
    detail::listField("name.size", VESTORA_WORDS_NOOP("vestora::KitField", "Name Size"), "Label25",
                      "ComboBox23", "CheckBox23", 15, 20),
    detail::listField("name.style", VESTORA_WORDS_NOOP("vestora::KitField", "Name Style"),
                      "Label26", "ComboBox24", "CheckBox24", 15, 21),
    detail::listField("name.layout", VESTORA_WORDS_NOOP("vestora::KitField", "Name Layout"),
                      "Label27", "ComboBox25", "CheckBox25", 15, 22),
    detail::listField("icon.type", VESTORA_WORDS_NOOP("vestora::KitField", "Icon Type"), "Label23",
                      "ComboBox21", "CheckBox21", 15, 25),
    detail::colourField("shirt.color1", VESTORA_WORDS_NOOP("vestora::KitField", "Shirt Color1"),
                        "Label5", "FlatEdit1", "ColorPicker1", 3),
    detail::colourField("shirt.color2", VESTORA_WORDS_NOOP("vestora::KitField", "Shirt Color2"),
                        "Label6", "FlatEdit2", "ColorPicker2", 4),
    detail::colourField("shirt.color3", VESTORA_WORDS_NOOP("vestora::KitField", "Shirt Color3"),
                        "Label7", "FlatEdit3", "ColorPicker3", 5),
    detail::colourField("short.color", VESTORA_WORDS_NOOP("vestora::KitField", "Short Color"),
                        "Label8", "FlatEdit4", "ColorPicker4", 6),
    detail::colourField("socks.color", VESTORA_WORDS_NOOP("vestora::KitField", "Socks Color"),
                        "Label9", "FlatEdit5", "ColorPicker5", 7),
    detail::colourField("team.color1", VESTORA_WORDS_NOOP("vestora::KitField", "Team Color1"),
                        "Label22", "FlatEdit6", "ColorPicker6", 23),
    detail::colourField("team.color2", VESTORA_WORDS_NOOP("vestora::KitField", "Team Color2"),
                        "Label24", "FlatEdit7", "ColorPicker7", 24),
}};

namespace detail {

// The index of the field with this key, or the table's size. Indices rather than pointers:
// GCC's null-pointer sanitizer makes a comparison with null no constant expression.
constexpr std::size_t keyIndex(std::string_view key) {
    std::size_t at = 0;
    while (at < kKitFields.size() && kKitFields[at].key != key) {
        ++at;
    }
    return at;
}

} // namespace detail

// The field with this key, or null.
constexpr const KitField* findKitField(std::string_view key) {
    const std::size_t at = detail::keyIndex(key);
    return at < kKitFields.size() ? &kKitFields[at] : nullptr;
}

// The field with a key known when building: a key that is not in the table fails to build.
consteval const KitField& kitField(std::string_view key) {
    const std::size_t at = detail::keyIndex(key);
    if (at == kKitFields.size()) {
        throw "no kit field has this key";
    }
    return kKitFields[at];
}

// The field's place in the table, the index of its text in the editor texts.
constexpr std::size_t fieldIndex(const KitField& field) {
    return static_cast<std::size_t>(&field - kKitFields.data());
}

} // namespace vestora
