// The 25 editor values as 8-bit text, and how the loader and the saver carry them between
// the editors and the kit files' texts.
#pragma once

#include "kitconfig/fieldtable.h"

#include <array>
#include <string>
#include <string_view>

namespace vestora {

// One text per kit field, in field-table order: a list's shown entry ("" with none) or a
// colour box's text.
using EditorTexts = std::array<std::string, kKitFieldCount>;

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
// box holding a key's name cannot change another line.
[[nodiscard]] FilledTemplate filledTemplate(std::string_view templateText,
                                            const EditorTexts& texts);

// The bytes of a kit file written from a filled template: the text and a final CR LF. As
// the template text starts with CR LF, the file starts with an empty line.
[[nodiscard]] std::string kitFileText(std::string_view filledTemplate);

} // namespace vestora
