// setting.ini as text: the settings text held in memory, the data folder entry in it
// ('<folder><separator>', or ' \' when no data folder has been chosen), and the bytes written
// back. Works on 8-bit text; no files are touched here.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vestora {

// setting.ini holds one folder name; a file past this size is not one and is not read.
inline constexpr std::size_t kSettingsFileMaxBytes = 64 * 1024;

// The settings text of a settings file holding fileBytes: CR LF before each item, no line end
// after the last. Items come from the field reader, except that the line holding the file's
// first apostrophe is one item (without its leading blanks) even when it holds commas, so
// that a data folder with a comma in its name survives. Empty items before the first
// non-empty one are dropped: the text written back always starts with one line end, and
// reading it again must not add another. An empty or blank file gives the empty text. A
// UTF-8 byte-order mark at the start of the file is no part of the first item.
[[nodiscard]] std::string settingsTextFromFile(std::string_view fileBytes);

// The data folder recorded in settingsText: the entry runs from the first apostrophe to the
// last apostrophe on the same line; the folder is the text between them without its final
// separator ('/' or '\', so files written on either system read alike). Nothing when there
// is no entry, when the entry is the blank one (' \') or when it holds no folder ('').
[[nodiscard]] std::optional<std::string> recordedDataFolder(std::string_view settingsText);

// The entry that records folder: apostrophe, folder, separator, apostrophe.
[[nodiscard]] std::string dataFolderEntry(std::string_view folder, char separator);

// settingsText with every occurrence of its entry replaced by the entry for folder. A text
// without an entry (a missing or empty settings file, a lone apostrophe) gets the entry as
// its first line, where the next reading finds it.
[[nodiscard]] std::string withDataFolder(std::string_view settingsText, std::string_view folder,
                                         char separator);

// True when the last three characters of path are exactly "GDB" or exactly "gdb". A root
// folder ("/", "C:\") never qualifies.
[[nodiscard]] bool isAcceptedDataFolder(std::string_view path);

// The bytes of setting.ini for settingsText: the text followed by CR LF.
[[nodiscard]] std::string settingsFileBytes(std::string_view settingsText);

} // namespace vestora
