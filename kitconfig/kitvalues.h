// The 25 editor values as 8-bit text, and how the loader and the saver carry them between
// the editors and the kit files' texts.
#pragma once

#include "kitconfig/fieldtable.h"

#include <array>
#include <bitset>
#include <optional>
#include <string>
#include <string_view>

namespace vestora {

// One text per kit field, in field-table order: a list's shown entry ("" with none) or a
// colour box's text.
using EditorTexts = std::array<std::string, kKitFieldCount>;

// A set of kit fields, by field-table index.
using FieldSet = std::bitset<kKitFieldCount>;
inline const FieldSet kAllFields = FieldSet().set();

// How the loader reads each field from a configuration text: where it found the key
// (findKeys), and the text the field's editor is set to, or nothing when the editor keeps
// its text (the key is absent, or no piece of a list's value is an entry of the list).
// This is the one reading that loading, the load report and the checker share.
struct FieldReading {
    std::optional<std::size_t> keyPosition;
    std::optional<std::string> text;
};
[[nodiscard]] std::array<FieldReading, kKitFieldCount>
fieldReadings(std::string_view configuration);

// What the editors show after a kit is loaded from configuration (a configuration text),
// given what they show now. A field whose key is not found keeps its text. A list field is
// set, as its editor would be, to the pieces of its read widths at the value position in
// turn, shortest first, so it ends on the longest piece that is an entry of its list (or
// with no selection when the value position lies past the end of the text). A colour field
// gets the piece of width 6 cut at the end of its line, so no line break reaches the box.
[[nodiscard]] EditorTexts loadedEditorTexts(std::string_view configuration, EditorTexts current);

struct FilledTemplate {
    std::string text;
    // How many keys were replaced: none means the template holds no setting, and saving it
    // would replace a kit's settings with nothing.
    std::size_t settingCount = 0;
};

// The template text with every occurrence of a key replaced by that field's setting line:
// the key, " = " and its text. Where "tightness" stands, "tightness" is replaced, not the
// "tight" it begins with. The inserted texts are not searched for keys again, so a colour
// box holding a key's name cannot change another line. A template line holding the key of a
// field outside written is left out whole, line end included; its keys still count.
[[nodiscard]] FilledTemplate filledTemplate(std::string_view templateText, const EditorTexts& texts,
                                            const FieldSet& written = kAllFields);

// The bytes of a kit file written from a filled template: the text and a final CR LF. As
// the template text starts with CR LF, the file starts with an empty line.
[[nodiscard]] std::string kitFileText(std::string_view filledTemplate);

// The bytes of a kit file written from a filled template over an existing kit file whose
// bytes are oldKitFile: kitFileText(filledTemplate), then every line of the old file that
// is not a setting line of one of the 25 keys (see settingLineField), in order, byte for
// byte, each followed by CR LF, so notes and the settings of keys the editor does not know
// survive a save. Not carried: the old file's byte-order mark, its empty lines (and lines
// of blanks only), and lines equal to a line of the filled template, so saving again gives
// the same bytes. With an empty oldKitFile the result is kitFileText(filledTemplate).
// The setting lines of the fields in keptKeys are kept too, as the file has them, among the
// other kept lines: those fields are the ones the filled template leaves out.
[[nodiscard]] std::string kitFileTextKeeping(std::string_view filledTemplate,
                                             std::string_view oldKitFile,
                                             const FieldSet& keptKeys = {});

// The bytes a save writes over a kit file whose bytes are oldKitFile: the template filled
// with the fields in written, then the old file's lines kept, among them its own setting
// lines of every field not written. settingCount is the template's, as in FilledTemplate.
struct SavedKitFile {
    std::string bytes;
    std::size_t settingCount = 0;
};
[[nodiscard]] SavedKitFile savedKitFile(std::string_view templateText, const EditorTexts& texts,
                                        const FieldSet& written, std::string_view oldKitFile);

// The 25 values as the lines of a kit file, "key = value" and CR LF each, in the order of
// the field panel's rows: what Copy Kit Values puts on the clipboard.
[[nodiscard]] std::string kitValuesText(const EditorTexts& texts);

// What pasting text (a kit file's lines, or any text) into the editors does, read as the
// loader reads a kit file: the fields it sets and their texts, and how many of its lines
// (not counting empty ones) set nothing.
struct PastedValues {
    EditorTexts texts; // the current texts with the fields in set replaced
    FieldSet set;
    std::size_t ignoredLines = 0;
};
[[nodiscard]] PastedValues pastedValues(std::string_view text, EditorTexts current);

} // namespace vestora
