#include "kitconfig/kitvalues.h"

#include "kitconfig/configtext.h"
#include "kitconfig/listeditorrule.h"

namespace vestora {
namespace {

std::string_view cutAtLineEnd(std::string_view text) {
    return text.substr(0, text.find_first_of("\r\n"));
}

// The field whose key starts text at pos, the longer key winning ("tightness" over
// "tight"), or kKitFieldCount when no key starts there.
std::size_t keyAt(std::string_view text, std::size_t pos) {
    std::size_t found = kKitFieldCount;
    for (std::size_t i = 0; i < kKitFieldCount; ++i) {
        const std::string_view key = kKitFields[i].key;
        if (text.substr(pos, key.size()) == key &&
            (found == kKitFieldCount || key.size() > kKitFields[found].key.size())) {
            found = i;
        }
    }
    return found;
}

} // namespace

EditorTexts loadedEditorTexts(std::string_view configuration, EditorTexts current) {
    for (std::size_t i = 0; i < kKitFieldCount; ++i) {
        const KitField& field = kKitFields[i];
        const std::optional<std::size_t> keyPos = findKey(configuration, field.key);
        if (!keyPos) {
            continue;
        }
        const std::size_t valuePos = *keyPos + static_cast<std::size_t>(field.valueOffset);
        for (const int width : field.readWidths()) {
            const std::string_view value =
                piece(configuration, valuePos, static_cast<std::size_t>(width));
            current[i] = field.isList() ? listEditorAfterSet(field, current[i], value)
                                        : std::string(cutAtLineEnd(value));
        }
    }
    return current;
}

FilledTemplate filledTemplate(std::string_view templateText, const EditorTexts& texts) {
    FilledTemplate result;
    std::string& filled = result.text;
    filled.reserve(templateText.size() * 2);
    std::size_t pos = 0;
    while (pos < templateText.size()) {
        const std::size_t i = keyAt(templateText, pos);
        if (i == kKitFieldCount) {
            filled += templateText[pos++];
            continue;
        }
        filled += kKitFields[i].key;
        filled += " = ";
        filled += texts[i];
        pos += kKitFields[i].key.size();
        ++result.settingCount;
    }
    return result;
}

std::string kitFileText(std::string_view filledTemplate) {
    std::string text(filledTemplate);
    text += "\r\n";
    return text;
}

} // namespace vestora
