// The texts the loader and the saver work on, built from fields of the field reader, and
// the reads made in them: finding a key, taking a piece, and telling a setting line.
#pragma once

#include "kitconfig/fieldtable.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vestora {

inline constexpr std::string_view kConfigurationHeader = "# Config > Vestora v0.2 by Talvex #";

// The name of a kit folder's kit file, and of the save template in the work folder.
inline constexpr char kKitFileName[] = "config.txt";
// Both hold a few hundred bytes; a file past this size is not one of them and is not read.
inline constexpr std::size_t kKitFileMaxBytes = 1024 * 1024;

// The header line, then CR LF and each field in turn; no line end after the last field.
// Callers keep their previous configuration text when a kit file yields no field.
[[nodiscard]] std::string configurationText(std::span<const std::string> fields);

// CR LF and each field in turn, from the empty text: the save template as it is filled.
[[nodiscard]] std::string templateText(std::span<const std::string> fields);

// The configuration text of a kit file's bytes (as configurationText of its fields), or
// nothing when the file yields no field. Built straight from the bytes: the text is the
// only memory it takes, about the file's size plus two bytes per field.
[[nodiscard]] std::optional<std::string> configurationTextFromFile(std::string_view kitFile);

// Positions in the configuration text of kitFile (configurationTextFromFile) of characters
// that come from the file, such as found keys, turned into offsets in kitFile. at holds
// (position, tag) pairs; it is sorted by position and the positions replaced. Each field is
// a view into the file, so one walk over the fields maps them all.
void toKitFileOffsets(std::string_view kitFile,
                      std::vector<std::pair<std::size_t, std::size_t>>& at);

// Where text inserted into kitFile at offset would stand in the configuration text of the
// result: inside a field (a quoted one spans lines) at the same distance from its start,
// else where the next field starts, or at the end of the text after the last field.
[[nodiscard]] std::size_t configurationTextPosition(std::string_view kitFile, std::size_t offset);

// The template text of a save template's bytes, as templateText of its fields, built the
// same way.
[[nodiscard]] std::string templateTextFromFile(std::string_view templateFile);

// The position of the first occurrence of key that starts a line of text (at position 0 or
// right after a CR or LF, after any blanks: spaces and tabs) and is followed by " =", or
// nothing when there is none. Characters compare exactly. Anchoring the key to a setting
// line keeps "tightness" from answering for "tight", and a note that mentions a key, even
// at the start of its line, from being read as its value, so the lines of a kit file may
// stand in any order.
[[nodiscard]] std::optional<std::size_t> findKey(std::string_view text, std::string_view key);

// findKey of each of the 25 keys, in field-table order, from one pass over text.
[[nodiscard]] std::array<std::optional<std::size_t>, kKitFieldCount>
findKeys(std::string_view text);

// The n characters of text from pos, fewer when text ends first, empty when pos is past
// the end.
[[nodiscard]] std::string_view piece(std::string_view text, std::size_t pos, std::size_t n);

// The field-table index of the key whose setting line line is (one line, without its line
// end), or nothing. A line is a setting line of a key when, after leading blanks, it
// starts with the key followed by optional blanks and "=": "collar = 5", "collar=5" and
// "  collar  =  5" are setting lines of collar; "Collar = 5", "collarX = 5" and
// "tightness = 3" are not setting lines of collar or tight. A save replaces the setting
// lines of the 25 keys and keeps every other line.
[[nodiscard]] std::optional<std::size_t> settingLineField(std::string_view line);

// As settingLineField, comparing the key without regard to ASCII case: the field whose key
// "Collar = 5" or "TIGHT=1" were meant to set.
[[nodiscard]] std::optional<std::size_t> settingLineFieldIgnoringCase(std::string_view line);

// Whether line, after leading blanks, is exactly the key, " =" and then nothing or a blank
// and a value that starts with no blank: the one shape whose value the loader finds at
// the value offset. line must be a setting line of key.
[[nodiscard]] bool isWellFormedSettingLine(std::string_view line, std::string_view key);

// The value a setting line of key gives as a person reads it: what follows the "=" after
// the key, without blanks on either side. line starts at the key (leading blanks removed).
// Where no "=" follows the key and its blanks, the rest of the line without blanks.
[[nodiscard]] std::string_view settingValue(std::string_view line, std::string_view key);

} // namespace vestora
