// The colour fields: a colour chosen in a picker becomes colour text in the box beside it.
// Only the picker feeds the box; loading or typing never moves a picker. The box helps with
// what it holds: a mark when it is no colour text, and the dialog starting at its colour.
#pragma once

#include <QColor>

#include <cstdint>

namespace vestora {

class FieldPanel;

// A colour in the platform layout that colour text is made from: red in the low byte, then
// green, then blue; the high byte 0.
[[nodiscard]] std::int32_t colourValue(const QColor& colour);

// Connects each colour field's picker to the colour box with the same number: a colour
// chosen goes into the box, and the dialog starts at the box's colour when it holds colour
// text, else at the picker's own. Each box gets its ColourTextMark.
void bindColourFields(FieldPanel& panel);

} // namespace vestora
