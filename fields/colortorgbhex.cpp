#include "fields/colortorgbhex.h"

namespace vestora {

std::string ColorToRgbHex(std::int32_t colour) {
    // A negative value counts by its two's-complement bits, so work on the unsigned form.
    const auto bits = static_cast<std::uint32_t>(colour);
    constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text(6, '0');
    for (int byte = 0; byte < 3; ++byte) { // red, green, blue: low byte first
        const std::uint32_t value = (bits >> (8 * byte)) & 0xFFu;
        text[static_cast<std::size_t>(2 * byte)] = kDigits[value >> 4];
        text[static_cast<std::size_t>(2 * byte + 1)] = kDigits[value & 0xFu];
    }
    return text;
}

} // namespace vestora
