/*
 * Converts between a kit file's bytes and the joined text in which its settings are looked up, and
 * recognises setting lines. The joined text is a start, either the configuration header or
 * nothing, followed by CR LF and each field. Positions are mapped both ways by walking the fields
 * again and counting the same lengths, so the joining and the two mapping functions must change
 * together. Lookups come in two kinds: the key searches want the key followed by exactly " =",
 * while the setting line functions allow any blanks before the "=".
 */
#include "kitconfig/configtext.h"

#include "kitconfig/fieldreader.h"
#include "kitconfig/fieldtable.h"

#include <algorithm>

namespace vestora {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

// What follows a key in a setting line; the value starts one blank after it.
constexpr std::string_view kAssignment = " =";

// The line end goes before each field, so an empty start still gives a text that begins with CR
// LF: "a" and "b" become "\r\na\r\nb". Without fields the start comes back unchanged.
std::string joinAfter(std::string text, std::span<const std::string> fields) {
    for (const std::string& field : fields) {
        text += kLineEnd;
        text += field;
    }
    return text;
}

// start, then CR LF and each field of file; sized in a first pass, so a file of a million
// empty lines costs two million bytes and no growth.
std::string joinFieldsAfter(std::string_view start, std::string_view file) {
    std::size_t size = start.size();
    forEachField(file, [&size](std::string_view field) { size += kLineEnd.size() + field.size(); });
    std::string text;
    text.reserve(size);
    text += start;
    forEachField(file, [&text](std::string_view field) {
        text += kLineEnd;
        text += field;
    });
    return text;
}

std::string_view withoutLeadingBlanks(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size() && isBlank(text[pos])) {
        ++pos;
    }
    return text.substr(pos);
}

std::string_view withoutTrailingBlanks(std::string_view text) {
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

constexpr char asciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Folds A to Z only, so other bytes must match exactly, whatever the locale.
bool equalIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (asciiLower(a[i]) != asciiLower(b[i])) {
            return false;
        }
    }
    return true;
}

// Whether rest, what follows a key in a line, is optional blanks and "=".
bool assignsAfterKey(std::string_view rest) {
    return withoutLeadingBlanks(rest).starts_with('=');
}

// Compares the first character before the whole key, ignoring case so that the test serves both
// kinds of equal. This relies on no key in the table starting with a capital letter, as such a key
// would never match. The result is an index into kKitFields.
template <typename Equal>
std::optional<std::size_t> settingLineFieldBy(std::string_view line, Equal equal) {
    const std::string_view text = withoutLeadingBlanks(line);
    if (text.empty()) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < kKitFieldCount; ++i) {
        const std::string_view key = kKitFields[i].key;
        // No key is another key followed by blanks and "=", so at most one key matches.
        if (text.size() > key.size() && asciiLower(text[0]) == key[0] &&
            equal(text.substr(0, key.size()), key) && assignsAfterKey(text.substr(key.size()))) {
            return i;
        }
    }
    return std::nullopt;
}

} // namespace

std::string configurationText(std::span<const std::string> fields) {
    return joinAfter(std::string(kConfigurationHeader), fields);
}

std::string templateText(std::span<const std::string> fields) {
    return joinAfter({}, fields);
}

std::optional<std::string> configurationTextFromFile(std::string_view kitFile) {
    // A byte-order mark alone counts as an empty file.
    if (withoutByteOrderMark(kitFile).empty()) {
        return std::nullopt;
    }
    return joinFieldsAfter(kConfigurationHeader, kitFile);
}

// Rewrites the first of each pair, a position in the configuration text, to the offset in kitFile,
// and leaves the pairs in the order of those positions. Each position should lie inside a field.
// With a header of H characters and fields "a" and "b" at offsets 0 and 2, "b" stands at H + 5 in
// the text and maps back to 2.
void toKitFileOffsets(std::string_view kitFile,
                      std::vector<std::pair<std::size_t, std::size_t>>& at) {
    // The walk below moves forward only, so the positions must ascend.
    std::sort(at.begin(), at.end());
    auto next = at.begin();
    std::size_t textPos = kConfigurationHeader.size();
    forEachField(kitFile, [&](std::string_view field) {
        const std::size_t fieldStart = textPos + kLineEnd.size();
        // Taken by pointer difference, which needs each field to be a view into kitFile itself.
        const auto fileStart = static_cast<std::size_t>(field.data() - kitFile.data());
        for (; next != at.end() && next->first < fieldStart + field.size(); ++next) {
            next->first = fileStart + (next->first - fieldStart);
        }
        textPos = fieldStart + field.size();
    });
}

// The way back from toKitFileOffsets, for one offset. An offset between two fields moves to the
// start of the later one, and one past the last field gives the end of the text. With fields at 0
// to 1 and 3 to 4, offset 2 lands on the second field's start.
std::size_t configurationTextPosition(std::string_view kitFile, std::size_t offset) {
    std::size_t textPos = kConfigurationHeader.size();
    std::optional<std::size_t> found;
    forEachField(kitFile, [&](std::string_view field) {
        // The first field reaching the offset decides; later ones must not overwrite it.
        if (found) {
            return;
        }
        const std::size_t fieldStart = textPos + kLineEnd.size();
        const auto fileStart = static_cast<std::size_t>(field.data() - kitFile.data());
        if (offset <= fileStart + field.size()) {
            found = fieldStart + (offset > fileStart ? offset - fileStart : 0);
        }
        textPos = fieldStart + field.size();
    });
    return found.value_or(textPos);
}

std::string templateTextFromFile(std::string_view templateFile) {
    return joinFieldsAfter({}, templateFile);
}

// Returns where the key itself starts, after any blanks: 2 for "  key = 1". A match inside a
// longer word is passed over, since only blanks may stand between the line's start and the key.
std::optional<std::size_t> findKey(std::string_view text, std::string_view key) {
    if (key.empty()) {
        return std::nullopt;
    }
    for (std::size_t pos = text.find(key); pos != std::string_view::npos;
         pos = text.find(key, pos + 1)) {
        std::size_t lineStart = pos;
        while (lineStart > 0 && isBlank(text[lineStart - 1])) {
            --lineStart;
        }
        const bool startsLine = lineStart == 0 || isLineEnd(text[lineStart - 1]);
        if (startsLine && text.substr(pos + key.size()).starts_with(kAssignment)) {
            return pos;
        }
    }
    return std::nullopt;
}

// Gives for each field what findKey gives for its key, in one walk over the lines that stops once
// all are found.
std::array<std::optional<std::size_t>, kKitFieldCount> findKeys(std::string_view text) {
    std::array<std::optional<std::size_t>, kKitFieldCount> found;
    std::size_t missing = kKitFieldCount;
    // A key that starts a line after its blanks stands at the line's first other character.
    for (std::size_t lineStart = 0; lineStart <= text.size() && missing > 0;) {
        std::size_t pos = lineStart;
        while (pos < text.size() && isBlank(text[pos])) {
            ++pos;
        }
        for (std::size_t i = 0; i < kKitFieldCount && pos < text.size(); ++i) {
            const std::string_view key = kKitFields[i].key;
            // The first line of a repeated key stays, as in findKey.
            if (!found[i] && text[pos] == key[0] && text.substr(pos).starts_with(key) &&
                text.substr(pos + key.size()).starts_with(kAssignment)) {
                found[i] = pos;
                --missing;
            }
        }
        const std::size_t lineEnd = text.find_first_of("\r\n", pos);
        // CR LF is stepped over one character at a time; the empty line seen between them matches
        // no key. Without a further line end, size + 1 ends the loop.
        lineStart = lineEnd == std::string_view::npos ? text.size() + 1 : lineEnd + 1;
    }
    return found;
}

// A start past the end gives an empty view, where substr would throw.
std::string_view piece(std::string_view text, std::size_t pos, std::size_t n) {
    if (pos >= text.size()) {
        return {};
    }
    return text.substr(pos, n);
}

std::optional<std::size_t> settingLineField(std::string_view line) {
    return settingLineFieldBy(line, [](std::string_view a, std::string_view b) { return a == b; });
}

std::optional<std::size_t> settingLineFieldIgnoringCase(std::string_view line) {
    return settingLineFieldBy(line, equalIgnoringCase);
}

// The line must hold the key after its blanks; this is not checked here. "key =", "key = " and
// "key = 5" pass, while "key=5" and "key =  5" do not.
bool isWellFormedSettingLine(std::string_view line, std::string_view key) {
    const std::string_view rest = withoutLeadingBlanks(line).substr(key.size());
    return rest == kAssignment ||
           (rest.starts_with(" = ") && (rest.size() == 3 || !isBlank(rest[3])));
}

// Here the key must stand at the very start of line, as its length is cut off before blanks are
// skipped. "key =  5 " gives "5", and a line shorter than the key gives an empty value.
std::string_view settingValue(std::string_view line, std::string_view key) {
    std::string_view rest = withoutLeadingBlanks(line.substr(std::min(key.size(), line.size())));
    if (rest.starts_with('=')) {
        rest = withoutLeadingBlanks(rest.substr(1));
    }
    return withoutTrailingBlanks(rest);
}

} // namespace vestora
