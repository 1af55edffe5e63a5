// The field reader through which kit files, the save template and setting.ini are read.
// A field ends at a comma or a line end; blanks before a field are skipped; a field that
// starts with a double quote runs to the next double quote, commas and blanks included.
#pragma once

#include "kitconfig/textlines.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace vestora {

namespace detail {

// The end of the field that starts at pos: the next comma or line end, or the end of text.
constexpr std::size_t fieldEnd(std::string_view text, std::size_t pos) {
    while (pos < text.size() && text[pos] != ',' && !isLineEnd(text[pos])) {
        ++pos;
    }
    return pos;
}

} // namespace detail

// Calls each(field) for every field of 8-bit text, in order; each field is a view into
// text. CR LF, a lone LF and a lone CR each end a line. A UTF-8 byte-order mark at the
// start of text belongs to no field. An empty line gives an empty field; a line end right
// before the end of the text gives no further field, so an empty text gives no field at
// all. Blanks at the end of an unquoted field stay in it; characters after a closing quote
// up to the next comma or line end are dropped; an unclosed quote runs to the end of the
// text. Never fails, and keeps nothing of its own, so reading costs no memory per field.
template <typename Each> void forEachField(std::string_view text, Each&& each) {
    std::size_t pos = text.size() - withoutByteOrderMark(text).size();
    while (pos < text.size()) {
        while (pos < text.size() && text[pos] == ' ') {
            ++pos;
        }
        std::size_t end = 0;
        if (pos < text.size() && text[pos] == '"') {
            const std::size_t close = std::min(text.find('"', pos + 1), text.size());
            each(text.substr(pos + 1, close - pos - 1));
            end = detail::fieldEnd(text, std::min(close + 1, text.size()));
        } else {
            end = detail::fieldEnd(text, pos);
            each(text.substr(pos, end - pos));
        }
        pos = end < text.size() && text[end] == ',' ? end + 1 : end + lineEndLength(text, end);
    }
}

// The fields of text, in order, as forEachField gives them. Each field costs a string of
// its own, so readers of whole kit files build their texts with forEachField instead.
[[nodiscard]] std::vector<std::string> readFields(std::string_view text);

} // namespace vestora
