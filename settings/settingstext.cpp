/*
 * Reads and edits the settings text, in which the data folder stands between apostrophes with a
 * trailing separator, such as 'D:\GDB\'. settingsTextFromFile builds the text from the file's
 * bytes, recordedDataFolder and withDataFolder find the entry through findEntry, and
 * settingsFileBytes makes the bytes to write. All of it works on strings alone and touches no
 * file.
 */
#include "settings/settingstext.h"

#include "kitconfig/fieldreader.h"

#include <algorithm>

namespace vestora {
namespace {

constexpr std::string_view kCrLf = "\r\n";

constexpr bool isSeparator(char c) {
    return c == '/' || c == '\\';
}

struct Span {
    std::size_t position;
    std::size_t length;
};

// From the first apostrophe to the last one on its line, both included. An apostrophe may
// stand inside a folder name, so the entry cannot end at the next apostrophe.
std::optional<Span> findEntry(std::string_view text) {
    const std::size_t open = text.find('\'');
    if (open == std::string_view::npos) {
        return std::nullopt;
    }
    const std::size_t lineEnd = text.find_first_of(kCrLf, open);
    // The last apostrophe on the line closes the entry, so 'D:\Dave's GDB\' is found whole. The
    // search always finds at least the opening one; if that is the only one, there is no entry.
    const std::size_t close = text.substr(0, lineEnd).rfind('\'');
    if (close == open) {
        return std::nullopt;
    }
    return Span{open, close - open + 1};
}

} // namespace

std::string settingsTextFromFile(std::string_view fileBytes) {
    // Appended as read, never kept as a list, so a file of empty lines costs no more
    // memory than its text.
    std::string text;
    bool filled = false;
    // Empty items are dropped until the first that holds text, then kept. Each kept item has its
    // line break in front, so the items "", "a", "", "b" become a break, a, two breaks and b.
    const auto append = [&text, &filled](std::string_view item) {
        filled = filled || !item.empty();
        if (filled) {
            text += kCrLf;
            text += item;
        }
    };
    fileBytes = withoutByteOrderMark(fileBytes);
    const std::size_t apostrophe = fileBytes.find('\'');
    if (apostrophe == std::string_view::npos) {
        forEachField(fileBytes, append);
        return text;
    }
    // The line with the first apostrophe is cut out and appended whole, less its leading spaces;
    // only the text before and after it goes through forEachField.
    const std::size_t previousEnd = fileBytes.find_last_of(kCrLf, apostrophe);
    const std::size_t lineStart = previousEnd == std::string_view::npos ? 0 : previousEnd + 1;
    const std::size_t lineEnd =
        std::min(fileBytes.find_first_of(kCrLf, apostrophe), fileBytes.size());
    forEachField(fileBytes.substr(0, lineStart), append);
    std::string_view line = fileBytes.substr(lineStart, lineEnd - lineStart);
    line.remove_prefix(std::min(line.find_first_not_of(' '), line.size()));
    append(line);
    forEachField(fileBytes.substr(lineEnd + lineEndLength(fileBytes, lineEnd)), append);
    return text;
}

std::optional<std::string> recordedDataFolder(std::string_view settingsText) {
    const std::optional<Span> entry = findEntry(settingsText);
    if (!entry) {
        return std::nullopt;
    }
    // findEntry's span has both apostrophes, so its length is at least 2 and this cannot run below
    // zero.
    std::string_view folder = settingsText.substr(entry->position + 1, entry->length - 2);
    // Undoes the separator dataFolderEntry adds, and only one: 'D:\GDB\' gives D:\GDB.
    if (!folder.empty() && isSeparator(folder.back())) {
        folder.remove_suffix(1);
    }
    if (folder.empty() || folder == " ") {
        return std::nullopt;
    }
    return std::string(folder);
}

std::string dataFolderEntry(std::string_view folder, char separator) {
    std::string entry;
    entry.reserve(folder.size() + 3);
    entry += '\'';
    entry += folder;
    entry += separator;
    entry += '\'';
    return entry;
}

std::string withDataFolder(std::string_view settingsText, std::string_view folder, char separator) {
    const std::string entry = dataFolderEntry(folder, separator);
    const std::optional<Span> old = findEntry(settingsText);
    if (!old) {
        // With no entry yet, the new one goes in front on a line of its own.
        return std::string(kCrLf) + entry + std::string(settingsText);
    }
    const std::string_view oldEntry = settingsText.substr(old->position, old->length);
    std::string text;
    std::size_t from = 0;
    // Replaces every copy of the old entry. The search goes on in the old text behind each copy,
    // so a new entry that contains the old one is not replaced again.
    for (std::size_t at = settingsText.find(oldEntry); at != std::string_view::npos;
         at = settingsText.find(oldEntry, from)) {
        text += settingsText.substr(from, at - from);
        text += entry;
        from = at + oldEntry.size();
    }
    text += settingsText.substr(from);
    return text;
}

bool isAcceptedDataFolder(std::string_view path) {
    // Only the ending counts: D:\MyGDB passes, while D:\Gdb and a path with a trailing separator
    // do not.
    return path.ends_with("GDB") || path.ends_with("gdb");
}

std::string settingsFileBytes(std::string_view settingsText) {
    return std::string(settingsText) + std::string(kCrLf);
}

} // namespace vestora
