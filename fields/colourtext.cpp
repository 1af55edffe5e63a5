#include "fields/colourtext.h"

#include <charconv>

namespace vestora {

std::optional<Rgb> colourOfText(std::string_view text) {
    if (text.size() != 6) {
        return std::nullopt;
    }
    std::uint8_t bytes[3] = {};
    for (std::size_t i = 0; i < 3; ++i) {
        const char* first = text.data() + 2 * i;
        // For an unsigned type from_chars takes digits only: no sign, blank or prefix.
        const auto [end, error] = std::from_chars(first, first + 2, bytes[i], 16);
        if (error != std::errc() || end != first + 2) {
            return std::nullopt;
        }
    }
    return Rgb{bytes[0], bytes[1], bytes[2]};
}

} // namespace vestora
