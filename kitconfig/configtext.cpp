#include "kitconfig/configtext.h"

namespace vestora {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

// What follows a key in a setting line; the value starts one blank after it.
constexpr std::string_view kAssignment = " =";

std::string joinAfter(std::string text, std::span<const std::string> fields) {
    for (const std::string& field : fields) {
        text += kLineEnd;
        text += field;
    }
    return text;
}

} // namespace

std::string configurationText(std::span<const std::string> fields) {
    return joinAfter(std::string(kConfigurationHeader), fields);
}

std::string templateText(std::span<const std::string> fields) {
    return joinAfter({}, fields);
}

std::optional<std::size_t> findKey(std::string_view text, std::string_view key) {
    if (key.empty()) {
        return std::nullopt;
    }
    for (std::size_t pos = text.find(key); pos != std::string_view::npos;
         pos = text.find(key, pos + 1)) {
        const bool startsLine = pos == 0 || text[pos - 1] == '\r' || text[pos - 1] == '\n';
        if (startsLine && text.substr(pos + key.size()).starts_with(kAssignment)) {
            return pos;
        }
    }
    return std::nullopt;
}

std::string_view piece(std::string_view text, std::size_t pos, std::size_t n) {
    if (pos >= text.size()) {
        return {};
    }
    return text.substr(pos, n);
}

} // namespace vestora
