/*
 * Turns configuration text into editor texts, and editor texts back into the bytes of a kit file,
 * with the field-table index tying a reading, a text and a set bit to the same field. On the way
 * in, fieldReadings finds and reads the fields and loadedEditorTexts lays the results over the
 * current texts. On the way out, savedKitFile passes the text made by filledTemplate to
 * kitFileTextKeeping, which appends what is kept of the old file. pastedValues reads through
 * loadReport instead, because it also needs the line each value came from.
 */
#include "kitconfig/kitvalues.h"

#include "kitconfig/configtext.h"
#include "kitconfig/listeditorrule.h"
#include "kitconfig/loadreport.h"
#include "kitconfig/textlines.h"

#include <algorithm>
#include <unordered_set>

namespace vestora {
namespace {

// Without a line end the search gives npos, and substr then returns the whole text.
std::string_view cutAtLineEnd(std::string_view text) {
    return text.substr(0, text.find_first_of("\r\n"));
}

// The field whose key starts text at pos, the longer key winning ("tightness" over
// "tight"), or kKitFieldCount when no key starts there.
std::size_t keyAt(std::string_view text, std::size_t pos) {
    std::size_t found = kKitFieldCount;
    for (std::size_t i = 0; i < kKitFieldCount; ++i) {
        const std::string_view key = kKitFields[i].key;
        // The piece shrinks near the end of text, so a key cut off there does not match. pos must
        // not exceed the size of text, or substr throws.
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
        // For "collar = 5" before a CR LF the pieces are "5" and "5" with the CR; the second is no
        // entry, so "5" stands.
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
        // An empty text is still a reading and clears the editor; only an absent one leaves
        // current[i] alone.
        if (readings[i].text) {
            current[i] = std::move(*readings[i].text);
        }
    }
    return current;
}

FilledTemplate filledTemplate(std::string_view templateText, const EditorTexts& texts,
                              const FieldSet& written) {
    FilledTemplate result;
    std::string& filled = result.text;
    filled.reserve(templateText.size() * 2);
    // Line by line, each with the line end before it, so a line left out takes its own
    // line end along and the template's first line end stays.
    std::size_t lineStart = 0;
    while (lineStart < templateText.size()) {
        std::size_t pos = lineStart;
        // A run of line ends is taken whole, so empty lines belong to the line after them and go
        // with it when it is left out.
        while (pos < templateText.size() && isLineEnd(templateText[pos])) {
            ++pos;
        }
        const std::size_t lineEnd =
            std::min(templateText.find_first_of("\r\n", pos), templateText.size());
        std::string line(templateText.substr(lineStart, pos - lineStart));
        bool leftOut = false;
        while (pos < lineEnd) {
            // The view stops at lineEnd, so a key cannot match across a line break.
            const std::size_t i = keyAt(templateText.substr(0, lineEnd), pos);
            if (i == kKitFieldCount) {
                line += templateText[pos++];
                continue;
            }
            // Counted before the line's fate is known, so a template whose lines are all left out
            // still reports its settings.
            ++result.settingCount;
            leftOut = leftOut || !written[i];
            line += kKitFields[i].key;
            line += " = ";
            line += texts[i];
            // Steps over the key in the template only; the value just added to line is never
            // scanned.
            pos += kKitFields[i].key.size();
        }
        if (!leftOut) {
            filled += line;
        }
        lineStart = lineEnd;
    }
    return result;
}

std::string kitFileText(std::string_view filledTemplate) {
    std::string text(filledTemplate);
    text += "\r\n";
    return text;
}

std::string kitFileTextKeeping(std::string_view filledTemplate, std::string_view oldKitFile,
                               const FieldSet& keptKeys) {
    std::unordered_set<std::string_view> written;
    // The set holds views into filledTemplate, not into the copy in text, which may reallocate as
    // lines are appended.
    forEachLine(filledTemplate,
                [&written](std::string_view line, std::size_t) { written.insert(line); });
    std::string text = kitFileText(filledTemplate);
    forEachLine(oldKitFile, [&](std::string_view line, std::size_t) {
        const bool blank = line.find_first_not_of(" \t") == std::string_view::npos;
        const std::optional<std::size_t> setting = settingLineField(line);
        // Lines kept from the old file are not added to written, so a note that stands there twice
        // is kept twice.
        if (!blank && (!setting || keptKeys[*setting]) && !written.contains(line)) {
            text += line;
            text += "\r\n";
        }
    });
    return text;
}

SavedKitFile savedKitFile(std::string_view templateText, const EditorTexts& texts,
                          const FieldSet& written, std::string_view oldKitFile) {
    FilledTemplate filled = filledTemplate(templateText, texts, written);
    // The complement ties the two steps together: a field the template leaves out is the one whose
    // old setting line is kept.
    return {kitFileTextKeeping(filled.text, oldKitFile, ~written), filled.settingCount};
}

std::string kitValuesText(const EditorTexts& texts) {
    std::array<std::size_t, kKitFieldCount> byRow{};
    for (std::size_t i = 0; i < kKitFieldCount; ++i) {
        // Inverts the row numbers: shirt.color1 has index 18 and row 3, so byRow[2] becomes 18.
        // This needs the rows to be a permutation of 1 to 25, which fieldtable.cpp asserts.
        byRow[static_cast<std::size_t>(kKitFields[i].row - 1)] = i;
    }
    std::string text;
    for (const std::size_t i : byRow) {
        text += kKitFields[i].key;
        text += " = ";
        text += texts[i];
        text += "\r\n";
    }
    return text;
}

PastedValues pastedValues(std::string_view text, EditorTexts current) {
    PastedValues pasted;
    const LoadReport report = loadReport(text);
    std::unordered_set<std::size_t> usedLines;
    for (std::size_t i = 0; i < kKitFieldCount; ++i) {
        const FieldReport& field = report.fields[i];
        if (field.outcome != FieldOutcome::NotFound && field.shown) {
            current[i] = *field.shown;
            pasted.set.set(i);
            // A set, because one line can supply several fields. The numbers match those below
            // since both come from walking the same text with forEachLine.
            usedLines.insert(field.line);
        }
    }
    forEachLine(text, [&](std::string_view line, std::size_t number) {
        const bool blank = line.find_first_not_of(" \t") == std::string_view::npos;
        // A line that names a field but was not the one read, such as a misshapen or repeated
        // setting, counts as ignored too.
        if (!blank && !usedLines.contains(number)) {
            ++pasted.ignoredLines;
        }
    });
    pasted.texts = std::move(current);
    return pasted;
}

} // namespace vestora
