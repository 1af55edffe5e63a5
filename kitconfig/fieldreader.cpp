#include "kitconfig/fieldreader.h"

namespace vestora {
namespace {

constexpr bool isLineEnd(char c) {
    return c == '\r' || c == '\n';
}

// Consumes the separator at pos (a comma or a line end, CR LF counting as one).
std::size_t skipSeparator(std::string_view text, std::size_t pos) {
    if (pos >= text.size()) {
        return pos;
    }
    if (text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n') {
        return pos + 2;
    }
    return pos + 1;
}

std::size_t findSeparator(std::string_view text, std::size_t pos) {
    while (pos < text.size() && text[pos] != ',' && !isLineEnd(text[pos])) {
        ++pos;
    }
    return pos;
}

} // namespace

std::vector<std::string> readFields(std::string_view text) {
    std::vector<std::string> fields;
    std::size_t pos = 0;
    while (pos < text.size()) {
        while (pos < text.size() && text[pos] == ' ') {
            ++pos;
        }
        if (pos < text.size() && text[pos] == '"') {
            const std::size_t close = text.find('"', pos + 1);
            const std::size_t end = close == std::string_view::npos ? text.size() : close;
            fields.emplace_back(text.substr(pos + 1, end - pos - 1));
            pos = findSeparator(text, std::min(end + 1, text.size()));
        } else {
            const std::size_t end = findSeparator(text, pos);
            fields.emplace_back(text.substr(pos, end - pos));
            pos = end;
        }
        pos = skipSeparator(text, pos);
    }
    return fields;
}

} // namespace vestora
