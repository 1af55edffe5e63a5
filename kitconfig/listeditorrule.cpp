/*
 * Treats a list field's values as the plain numbers from 0 to its maximum, so an entry's index
 * equals its value. listEntryIndex decides what is an entry, listEditorTakes adds the empty text,
 * and listEditorAfterSet applies that rule to a current text.
 */
#include "kitconfig/listeditorrule.h"

namespace vestora {

std::vector<std::string> listEntries(const KitField& field) {
    std::vector<std::string> entries;
    // One more than the maximum, because 0 is an entry too.
    entries.reserve(static_cast<std::size_t>(field.maximum) + 1);
    for (int value = 0; value <= field.maximum; ++value) {
        entries.push_back(std::to_string(value));
    }
    return entries;
}

std::optional<int> listEntryIndex(const KitField& field, std::string_view text) {
    // Entries have no sign and no leading zero, so "05" or "+5" are not entries.
    if (!field.isList() || text.empty() || text.size() > 3 || (text.size() > 1 && text[0] == '0')) {
        return std::nullopt;
    }
    // At most three digits get here, so value stays within 999 and cannot overflow; "75" goes 7,
    // then 75.
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    if (value > field.maximum) {
        return std::nullopt;
    }
    return value;
}

bool listEditorTakes(const KitField& field, std::string_view text) {
    return text.empty() || listEntryIndex(field, text).has_value();
}

std::string listEditorAfterSet(const KitField& field, std::string_view current,
                               std::string_view proposed) {
    if (listEditorTakes(field, proposed)) {
        return std::string(proposed);
    }
    return std::string(current);
}

} // namespace vestora
