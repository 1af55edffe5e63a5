// The colours of the kit drawing's parts, taken from the seven colour fields' texts.
#pragma once

#include "fields/colourtext.h"
#include "kitconfig/fieldtable.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace vestora {

// The parts of the kit drawing that a colour field colours.
enum class KitPart : std::size_t {
    ShirtBody,   // the shirt
    ShirtSecond, // stripes on the shirt
    ShirtTrim,   // collar, cuffs and hem
    Shorts,
    Socks,
    TeamFirst, // the two team colour chips
    TeamSecond,
};
inline constexpr std::size_t kKitPartCount = 7;

// The colour field that colours each part, in KitPart order.
inline constexpr std::array<const KitField*, kKitPartCount> kKitPartFields = {
    &kitField("shirt.color1"), &kitField("shirt.color2"), &kitField("shirt.color3"),
    &kitField("short.color"),  &kitField("socks.color"),  &kitField("team.color1"),
    &kitField("team.color2"),
};

// A part's colour, or none where its field's text is not a colour text: the drawing shows
// such a part in a neutral hatched grey.
using KitColours = std::array<std::optional<Rgb>, kKitPartCount>;

// The parts' colours from the colour fields' texts, given in KitPart order.
[[nodiscard]] KitColours kitColours(const std::array<std::string_view, kKitPartCount>& texts);

[[nodiscard]] constexpr std::size_t index(KitPart part) {
    return static_cast<std::size_t>(part);
}

} // namespace vestora
