// What the picture area shows instead of a picture: a thumbnail waiting for its picture, and
// the mark of a picture that could not be shown (broken, too large, unreadable).
#pragma once

#include <QIcon>
#include <QRectF>

class QPainter;

namespace vestora {

[[nodiscard]] QIcon waitingThumbnail();
[[nodiscard]] QIcon failedThumbnail();

// The mark of a picture that failed, as large as fits in bounds.
void drawFailedPicture(QPainter& painter, const QRectF& bounds);

} // namespace vestora
