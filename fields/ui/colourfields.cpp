/*
 * Packs a picked colour into one integer, then into colour text: (255, 128, 0) becomes 255 + 128 *
 * 256 = 33023.
 */
#include "fields/ui/colourfields.h"

#include "fields/colortorgbhex.h"

namespace vestora {

std::int32_t colourValue(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return static_cast<std::int32_t>(rgb.red() | rgb.green() << 8 | rgb.blue() << 16);
}

std::string colourTextOf(const QColor& colour) {
    return ColorToRgbHex(colourValue(colour));
}

} // namespace vestora
