/*
 * Carries the 25 texts both ways between editors and kit files. For loading, fieldReadings finds
 * the keys and cuts out the values, and loadedEditorTexts lays the results over what the editors
 * show now. For saving, filledTemplate puts the texts into the template, and kitFileText or
 * kitFileTextKeeping turns the result into the file's bytes.
 */
#include "kitconfig/kitvalues.h"

#include "kitconfig/configtext.h"
#include "kitconfig/listeditorrule.h"
#include "kitconfig/textlines.h"

#include <unordered_set>

namespace vestora {
namespace {

std::string_view cutAtLineEnd(std::string_view text) {
    return text.substr(0, text.find_first_of("\r\n"));
}

// The field whose key starts text at pos, the longer key winning ("tightness" over
// "tight"), or kKitFieldCount when no key starts there.
std::size_t keyAt(std::string_view text, std::size_t pos) {
    // kKitFieldCount doubles as "none found". Keeping the longest match makes the order of the
    // field table irrelevant. pos must not exceed the text's size, or substr throws.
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

std::array<FieldReading, kKitFieldCount> fieldReadings(std::string_view configuration) {
    std::array<FieldReading, kKitFieldCount> readings;
    const auto keyPositions = findKeys(configuration);
    for (std::size_t i = 0; i < kKitFieldCount; ++i) {
        const KitField& field = kKitFields[i];
        FieldReading& reading = readings[i];
        reading.keyPosition = keyPositions[i];
        if (!reading.keyPosition) {
            continue;
        }
        const std::size_t valuePos =
            *reading.keyPosition + static_cast<std::size_t>(field.valueOffset);
        // With widths 1 and 2 and a list up to 75, "76" gives "7", which is taken, then "76",
        // which is refused, so "7" stays. For "5" before a line end, the second piece includes the
        // CR and is refused, so "5" stays.
        for (const int width : field.readWidths()) {
            const std::string_view value =
                piece(configuration, valuePos, static_cast<std::size_t>(width));
            if (!field.isList()) {
                reading.text = std::string(cutAtLineEnd(value));
            } else if (listEditorTakes(field, value)) {
                // Each piece is set in turn: the last one the list takes is what it shows.
                reading.text = std::string(value);
            }
        }
    }
    return readings;
}

EditorTexts loadedEditorTexts(std::string_view configuration, EditorTexts current) {
    std::array<FieldReading, kKitFieldCount> readings = fieldReadings(configuration);
    for (std::size_t i = 0; i < kKitFieldCount; ++i) {
        // An empty text still counts as a reading and clears the editor; only a missing one keeps
        // the current text.
        if (readings[i].text) {
            current[i] = std::move(*readings[i].text);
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
        // Only the key is skipped: a template line "collar" with the text "5" becomes "collar =
        // 5", and whatever follows the key is copied after the value.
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

std::string kitFileTextKeeping(std::string_view filledTemplate, std::string_view oldKitFile) {
    std::unordered_set<std::string_view> written;
    // The set holds views into filledTemplate, not copies. Carried lines are not added to it, so a
    // note that stands twice in the old file is kept twice.
    forEachLine(filledTemplate,
                [&written](std::string_view line, std::size_t) { written.insert(line); });
    std::string text = kitFileText(filledTemplate);
    forEachLine(oldKitFile, [&](std::string_view line, std::size_t) {
        const bool blank = line.find_first_not_of(" \t") == std::string_view::npos;
        if (!blank && !settingLineField(line) && !written.contains(line)) {
            text += line;
            text += "\r\n";
        }
    });
    return text;
}

} // namespace vestora
