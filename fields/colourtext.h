// Reading a colour box's text back as a colour: the inverse of ColorToRgbHex, but as lenient
// about case as the kit files are, since people write 00ff00 as often as 00FF00.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace vestora {

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The colour that text names when it is exactly six hexadecimal digits of either case: two
// for red, two for green, two for blue. Anything else names no colour: empty, shorter or
// longer text, a "#" or "0x" prefix, blanks, a line end, any other character.
[[nodiscard]] std::optional<Rgb> colourOfText(std::string_view text);

} // namespace vestora
