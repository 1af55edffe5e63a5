#include "kitconfig/minimaledit.h"

#include "fields/colourtext.h"
#include "kitconfig/configtext.h"
#include "kitconfig/fieldreader.h"
#include "kitconfig/kitvalues.h"
#include "kitconfig/listeditorrule.h"
#include "kitconfig/textlines.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace vestora {
namespace {

constexpr std::string_view kDefaultLineEnd = "\r\n";

// A change to the file: length bytes at at replaced by text.
struct Edit {
    std::size_t at;
    std::size_t length;
    std::string text;
};

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// The line end of the file's first line, or CR LF when it has none.
std::string_view ownLineEnd(std::string_view file) {
    const std::size_t end = file.find_first_of("\r\n");
    return end == std::string_view::npos ? kDefaultLineEnd
                                         : file.substr(end, lineEndLength(file, end));
}

// The start of the line holding pos: just after the line end before it, or after the
// byte-order mark.
std::size_t lineStartOf(std::string_view file, std::size_t pos) {
    const std::size_t first = file.size() - withoutByteOrderMark(file).size();
    while (pos > first && !isLineEnd(file[pos - 1])) {
        --pos;
    }
    return pos;
}

std::size_t skipBlanks(std::string_view file, std::size_t pos) {
    while (pos < file.size() && isBlank(file[pos])) {
        ++pos;
    }
    return pos;
}

// Whether pos lies in a field the field reader reads in double quotes, from its opening
// quote to its closing one.
bool inQuotedField(std::string_view file, std::size_t pos) {
    bool quoted = false;
    forEachField(file, [&](std::string_view field) {
        const auto start = static_cast<std::size_t>(field.data() - file.data());
        if (start > 0 && file[start - 1] == '"' && start - 1 <= pos &&
            pos <= start + field.size()) {
            quoted = true;
        }
    });
    return quoted;
}

// Where a value that starts at pos ends: at a blank, comma or line end, none of which is a
// character of a value the editor writes, and at a double quote where the value stands in a
// field the reader reads in quotes. A comma or such a quote ends the field the loader reads,
// so the edit never reaches past one and the fields stay as they are.
std::size_t valueEnd(std::string_view file, std::size_t pos) {
    const auto ends = [&file](std::size_t at, bool atQuote) {
        return isBlank(file[at]) || isLineEnd(file[at]) || file[at] == ',' ||
               (atQuote && file[at] == '"');
    };
    std::size_t end = pos;
    while (end < file.size() && !ends(end, true)) {
        ++end;
    }
    // In an unquoted field a double quote is a character like any other ("5").
    if (end < file.size() && file[end] == '"' && !inQuotedField(file, end)) {
        while (end < file.size() && !ends(end, false)) {
            ++end;
        }
    }
    return end;
}

// The edit that makes the setting line whose key starts at keyPos read "key = value": the
// blanks, "=" and value after the key are replaced, the rest of the line stays.
Edit mended(std::string_view file, std::size_t keyPos, const KitField& field,
            std::string_view value) {
    const std::size_t afterKey = keyPos + field.key.size();
    std::size_t pos = skipBlanks(file, afterKey);
    if (pos < file.size() && file[pos] == '=') {
        pos = valueEnd(file, skipBlanks(file, pos + 1));
    }
    return {afterKey, pos - afterKey, " = " + std::string(value)};
}

// Whether the key of field i found at keyPos starts a setting line of it, after blanks.
bool keyStartsItsLine(std::string_view file, std::size_t keyPos, std::size_t i) {
    const std::size_t lineStart = lineStartOf(file, keyPos);
    const std::size_t lineEnd = std::min(file.find_first_of("\r\n", keyPos), file.size());
    return skipBlanks(file, lineStart) == keyPos &&
           settingLineField(file.substr(lineStart, lineEnd - lineStart)) == i;
}

std::string settingLine(const KitField& field, std::string_view value) {
    return std::string(field.key) + " = " + std::string(value);
}

// The text from which the loader reads the value of a key that is to stay as it is: a
// range of the configuration text.
struct ReadValue {
    std::size_t start;
    std::size_t end;
    std::size_t field;
};

// The fields of the file line by line: the first setting line of each key (the position of
// its key), and where the last setting line ends, after its line end.
struct SettingLines {
    std::array<std::optional<std::size_t>, kKitFieldCount> firstKey;
    std::optional<std::size_t> lastEnd;
};

SettingLines settingLinesOf(std::string_view file) {
    SettingLines lines;
    forEachLine(file, [&](std::string_view line, std::size_t) {
        const std::optional<std::size_t> field = settingLineField(line);
        if (!field) {
            return;
        }
        const auto lineStart = static_cast<std::size_t>(line.data() - file.data());
        if (!lines.firstKey[*field]) {
            lines.firstKey[*field] = lineStart + line.find_first_not_of(" \t");
        }
        lines.lastEnd = lineStart + line.size() + lineEndLength(file, lineStart + line.size());
    });
    return lines;
}

std::string applied(std::string_view file, std::vector<Edit>& edits) {
    // Insertions at one place keep their order; a replacement never meets another.
    std::stable_sort(edits.begin(), edits.end(),
                     [](const Edit& a, const Edit& b) { return a.at < b.at; });
    std::string result;
    std::size_t size = file.size();
    for (const Edit& edit : edits) {
        size += edit.text.size();
    }
    result.reserve(size);
    std::size_t copied = 0;
    for (const Edit& edit : edits) {
        result.append(file.substr(copied, edit.at - copied));
        result += edit.text;
        copied = edit.at + edit.length;
    }
    result.append(file.substr(copied));
    return result;
}

} // namespace

bool fieldValueAccepted(const KitField& field, std::string_view value) {
    return field.isList() ? listEntryIndex(field, value).has_value()
                          : colourOfText(value).has_value();
}

std::string acceptedValuesText(const KitField& field) {
    if (field.isList()) {
        return "a number from 0 to " + std::to_string(field.maximum);
    }
    return "six hexadecimal digits (red, green, blue), such as FF0000";
}

std::optional<FieldAssignment> assignmentFromText(std::string_view text, std::string& error) {
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos) {
        error = "\"" + std::string(text) + "\" is not written as key=value";
        return std::nullopt;
    }
    const std::string_view key = trimmed(text.substr(0, equals));
    const std::string_view value = trimmed(text.substr(equals + 1));
    const KitField* field = findKitField(key);
    if (field == nullptr) {
        error = "unknown key \"" + std::string(key) + "\"; the keys are";
        for (const KitField& known : kKitFields) {
            error += ' ';
            error += known.key;
        }
        return std::nullopt;
    }
    if (!fieldValueAccepted(*field, value)) {
        error = std::string(field->key) + " does not take \"" + std::string(value) +
                "\": it takes " + acceptedValuesText(*field);
        return std::nullopt;
    }
    return FieldAssignment{fieldIndex(*field), std::string(value)};
}

std::string minimallyEditedKitFile(std::string_view kitFile,
                                   std::span<const FieldAssignment> assignments) {
    std::array<const std::string*, kKitFieldCount> wanted{};
    for (const FieldAssignment& assignment : assignments) {
        if (assignment.field < kKitFieldCount &&
            fieldValueAccepted(kKitFields[assignment.field], assignment.value)) {
            wanted[assignment.field] = &assignment.value;
        }
    }
    const std::optional<std::string> configuration = configurationTextFromFile(kitFile);
    std::array<FieldReading, kKitFieldCount> readings{};
    if (configuration) {
        readings = fieldReadings(*configuration);
    }
    FieldSet needed;
    for (std::size_t i = 0; i < kKitFieldCount; ++i) {
        needed[i] = wanted[i] != nullptr && readings[i].text != *wanted[i];
    }
    if (needed.none()) {
        return std::string(kitFile);
    }

    // Where the loader finds each key, in the file; and the text each key not to change
    // reads its value from, which no edit may touch. A key written "key =" at the end of a
    // line in quotes (where a lone CR or LF stays a line end of its own) reads the next
    // line's start; one at the very end of the text reads nothing, which text after it would
    // change.
    std::vector<std::pair<std::size_t, std::size_t>> positions;
    std::vector<ReadValue> kept;
    for (std::size_t i = 0; i < kKitFieldCount; ++i) {
        if (const std::optional<std::size_t> at = readings[i].keyPosition) {
            positions.emplace_back(*at, i);
            if (!needed[i]) {
                const std::size_t start = *at + static_cast<std::size_t>(kKitFields[i].valueOffset);
                kept.push_back({start,
                                start + static_cast<std::size_t>(kKitFields[i].readWidths().back()),
                                i});
            }
        }
    }
    toKitFileOffsets(kitFile, positions);
    std::array<std::optional<std::size_t>, kKitFieldCount> found;
    for (const auto& [at, i] : positions) {
        found[i] = at;
    }

    const SettingLines lines = settingLinesOf(kitFile);
    const std::string_view lineEnd = ownLineEnd(kitFile);
    // A new line at pos, a line start (or, afterLastLine, the end of a file whose last line
    // has no line end): moved up before the line of any kept key that would read its value
    // from the new line.
    const auto newLine = [&](std::size_t pos, bool afterLastLine, const std::string& line) {
        for (;;) {
            const std::size_t textPos = configurationTextPosition(kitFile, pos);
            // A key at the very end of the text reads past it, where text after it would be.
            const auto reader = std::find_if(kept.begin(), kept.end(), [&](const ReadValue& read) {
                return read.start == textPos ||
                       (textPos == configuration->size() && read.start > textPos);
            });
            if (reader == kept.end()) {
                break;
            }
            pos = lineStartOf(kitFile, *found[reader->field]);
            afterLastLine = false;
        }
        if (afterLastLine) {
            return Edit{pos, 0, std::string(lineEnd) + line};
        }
        // A lone CR right before an LF would join it into one line end.
        const bool joins = lineEnd == "\r" && pos < kitFile.size() && kitFile[pos] == '\n';
        return Edit{pos, 0, line + std::string(joins ? "\r\n" : lineEnd)};
    };
    // Whether mending the line of the key at keyPos would change what a kept key reads.
    const auto mendTouchesKept = [&](std::size_t keyPos, const KitField& field) {
        const std::size_t textPos = configurationTextPosition(kitFile, keyPos + field.key.size());
        return std::any_of(kept.begin(), kept.end(), [&](const ReadValue& read) {
            return read.start <= textPos && textPos < read.end;
        });
    };

    std::vector<Edit> edits;
    std::vector<std::size_t> missing;
    for (std::size_t i = 0; i < kKitFieldCount; ++i) {
        if (!needed[i]) {
            continue;
        }
        const KitField& field = kKitFields[i];
        const std::string& value = *wanted[i];
        const std::optional<std::size_t> at = found[i];
        const std::optional<std::size_t> ownLine = lines.firstKey[i];
        if (at && keyStartsItsLine(kitFile, *at, i) && !mendTouchesKept(*at, field)) {
            edits.push_back(mended(kitFile, *at, field, value));
        } else if (ownLine && (!at || *ownLine <= *at) && !mendTouchesKept(*ownLine, field)) {
            edits.push_back(mended(kitFile, *ownLine, field, value));
        } else if (at || ownLine) {
            const std::size_t before =
                std::min(at.value_or(kitFile.size()), ownLine.value_or(kitFile.size()));
            edits.push_back(
                newLine(lineStartOf(kitFile, before), false, settingLine(field, value)));
        } else {
            missing.push_back(i);
        }
    }

    const std::size_t fileStart = kitFile.size() - withoutByteOrderMark(kitFile).size();
    const std::size_t appendAt = lines.lastEnd.value_or(kitFile.size());
    // New lines go after a line end, each with its own, so every line keeps its line end; a
    // last line without one gets the file's.
    const bool afterLastLine = appendAt > fileStart && !isLineEnd(kitFile[appendAt - 1]);
    for (const std::size_t i : missing) {
        edits.push_back(newLine(appendAt, afterLastLine, settingLine(kKitFields[i], *wanted[i])));
    }
    return applied(kitFile, edits);
}

} // namespace vestora
