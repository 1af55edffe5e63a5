/*
 * Converts each field text on its own, so one unreadable text leaves the other parts coloured.
 */
#include "preview/kitcolours.h"

namespace vestora {

KitColours kitColours(const std::array<std::string_view, kKitPartCount>& texts) {
    KitColours colours;
    for (std::size_t i = 0; i < kKitPartCount; ++i) {
        colours[i] = colourOfText(texts[i]);
    }
    return colours;
}

} // namespace vestora
