// The colour text that a picked colour becomes in a colour field: six upper-case hex digits,
// red, green, blue, as the kit files hold them.
#pragma once

#include <cstdint>
#include <string>

namespace vestora {

// Colour text of a colour value in the platform layout (red in the low byte, then green,
// then blue). Only the low 24 bits count: the high byte, and with it the sign, is dropped.
// Every value has a colour text; "FF0000" is pure red (value 255).
[[nodiscard]] std::string ColorToRgbHex(std::int32_t colour);

} // namespace vestora
