// The value lists of the list fields and the rule by which a list editor takes a text:
// an entry selects it, the empty text clears the selection, any other text changes nothing.
#pragma once

#include "kitconfig/fieldtable.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vestora {

// "0", "1", ... up to the field's maximum: plain decimal, no sign, no leading zeros.
[[nodiscard]] std::vector<std::string> listEntries(const KitField& field);

// The index of text in the field's value list, or nothing when text is not an entry.
[[nodiscard]] std::optional<int> listEntryIndex(const KitField& field, std::string_view text);

// Whether a list editor takes text when set to it: an entry or the empty text.
[[nodiscard]] bool listEditorTakes(const KitField& field, std::string_view text);

// What a list editor showing current shows after it is set to proposed.
[[nodiscard]] std::string listEditorAfterSet(const KitField& field, std::string_view current,
                                             std::string_view proposed);

} // namespace vestora
