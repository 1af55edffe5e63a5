// The texts the loader and the saver work on, built from fields of the field reader, and
// the two reads the loader makes in a configuration text: finding a key and taking a piece.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vestora {

inline constexpr std::string_view kConfigurationHeader = "# Config > Vestora v0.2 by Talvex #";

// The name of a kit folder's kit file, and of the save template in the work folder.
inline constexpr char kKitFileName[] = "config.txt";

// The header line, then CR LF and each field in turn; no line end after the last field.
// Callers keep their previous configuration text when a kit file yields no field.
[[nodiscard]] std::string configurationText(std::span<const std::string> fields);

// CR LF and each field in turn, from the empty text: the save template as it is filled.
[[nodiscard]] std::string templateText(std::span<const std::string> fields);

// The position of the first occurrence of key that starts a line of text (at position 0 or
// right after a CR or LF) and is followed by " =", or nothing when there is none.
// Characters compare exactly. Anchoring the key to a setting line keeps "tightness" from
// answering for "tight", and a note that mentions a key, even at the start of its line,
// from being read as its value, so the lines of a kit file may stand in any order.
[[nodiscard]] std::optional<std::size_t> findKey(std::string_view text, std::string_view key);

// The n characters of text from pos, fewer when text ends first, empty when pos is past
// the end.
[[nodiscard]] std::string_view piece(std::string_view text, std::size_t pos, std::size_t n);

} // namespace vestora
