// The colour fields: a colour chosen in a picker becomes colour text in the box beside it.
#pragma once

#include <QColor>

#include <cstdint>
#include <string>

namespace vestora {

// A colour in the platform layout that colour text is made from: red in the low byte, then
// green, then blue; the high byte 0.
[[nodiscard]] std::int32_t colourValue(const QColor& colour);

// The colour text a picked colour goes into its box as ("FF0000").
[[nodiscard]] std::string colourTextOf(const QColor& colour);

} // namespace vestora
