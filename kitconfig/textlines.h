// The lines of a kit file as the field reader sees them: CR LF, a lone LF and a lone CR
// each end a line, and a UTF-8 byte-order mark at the start belongs to no line. The saver,
// the load report and the checker walk kit files line by line through this one rule.
#pragma once

#include <cstddef>
#include <string_view>

namespace vestora {

// What some editors put before the first line of a UTF-8 file.
inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// text without its leading byte-order mark, when it has one.
[[nodiscard]] constexpr std::string_view withoutByteOrderMark(std::string_view text) {
    return text.starts_with(kByteOrderMark) ? text.substr(kByteOrderMark.size()) : text;
}

[[nodiscard]] constexpr bool isLineEnd(char c) {
    return c == '\r' || c == '\n';
}

[[nodiscard]] constexpr bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// The length of the line end at pos (2 for CR LF, 1 for a lone CR or LF, 0 for none).
[[nodiscard]] constexpr std::size_t lineEndLength(std::string_view text, std::size_t pos) {
    if (pos >= text.size() || !isLineEnd(text[pos])) {
        return 0;
    }
    return text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n' ? 2 : 1;
}

// Calls each(line, number) for every line of text in order, number counting from 1, the
// line without its line end and, on the first line, without a byte-order mark. A line end
// at the very end of text starts no further line, so an empty text has no line. The lines
// are views into text.
template <typename Each> void forEachLine(std::string_view text, Each&& each) {
    const std::size_t markLength = text.size() - withoutByteOrderMark(text).size();
    std::size_t pos = markLength;
    std::size_t number = 1;
    while (pos < text.size()) {
        std::size_t end = pos;
        while (end < text.size() && !isLineEnd(text[end])) {
            ++end;
        }
        each(text.substr(pos, end - pos), number++);
        pos = end + lineEndLength(text, end);
    }
}

} // namespace vestora
