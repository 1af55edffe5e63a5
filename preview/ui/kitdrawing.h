// The kit drawing: shirt, shorts, socks and the two team colour chips, each part filled with
// its colour, or with a neutral hatched grey where its field holds no colour text. Drawn from
// paths in code, so it scales smoothly to any size and density and costs no file at start.
#pragma once

#include "preview/kitcolours.h"

#include <QColor>
#include <QPointF>
#include <QRectF>

class QPainter;

namespace vestora {

// Draws the kit as large as fits in bounds, centred, keeping its shape, antialiased and with
// nothing drawn around the parts.
void drawKit(QPainter& painter, const QRectF& bounds, const KitColours& colours);

// A point inside part where only the part's own colour shows (no trim, stripe or shade), in
// the coordinates drawKit used for bounds.
[[nodiscard]] QPointF kitPartPoint(KitPart part, const QRectF& bounds);

// The neutral colours a part without a colour is drawn in: the ground and the hatching.
[[nodiscard]] QColor neutralGround();
[[nodiscard]] QColor neutralHatch();

} // namespace vestora
