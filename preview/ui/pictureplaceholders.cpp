#include "preview/ui/pictureplaceholders.h"

#include "preview/ui/picturestrip.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <algorithm>

namespace vestora {
namespace {

const QColor kFrame(184, 194, 207);
const QColor kGround(246, 248, 250);

// A picture frame: a rounded square in the strip's colours.
void drawFrame(QPainter& painter, const QRectF& square) {
    painter.setPen(QPen(kFrame, square.width() / 40));
    painter.setBrush(kGround);
    const qreal corner = square.width() / 10;
    // Drawn one unit inside the square, so the outline, which straddles the path, is not cut off
    // at the edge.
    painter.drawRoundedRect(square.adjusted(1, 1, -1, -1), corner, corner);
}

// Draw is called with a painter and the square to fill. The icon holds a 44 and an 88 pixel
// pixmap, so it stays sharp on a screen of double density.
template <typename Draw> QIcon iconOf(Draw draw) {
    QIcon icon;
    for (const qreal ratio : {1.0, 2.0}) {
        const int side = static_cast<int>(PictureStrip::kThumbnailSide * ratio);
        QPixmap pixmap(side, side);
        pixmap.fill(Qt::transparent);
        {
            // The inner block ends the painter before the pixmap is changed and copied into the
            // icon.
            QPainter painter(&pixmap);
            painter.setRenderHint(QPainter::Antialiasing);
            draw(painter, QRectF(0, 0, side, side));
        }
        // Set only after drawing, so that the drawing above works in plain pixels, 0 to 88 for the
        // denser pixmap.
        pixmap.setDevicePixelRatio(ratio);
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace

QIcon waitingThumbnail() {
    return iconOf(drawFrame);
}

QIcon failedThumbnail() {
    return iconOf(drawFailedPicture);
}

void drawFailedPicture(QPainter& painter, const QRectF& bounds) {
    const qreal side = std::min(bounds.width(), bounds.height());
    // The largest centred square: bounds of 200 x 100 give a side of 100 that starts 50 from the
    // left.
    const QRectF square(bounds.center() - QPointF(side / 2, side / 2), QSizeF(side, side));
    // The painter belongs to the caller, so its pen, brush and hints are put back at the end.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    drawFrame(painter, square);
    // A landscape (a hill and the sun) with a crack through it: a picture, broken.
    const auto at = [&square](qreal x, qreal y) {
        // Maps fractions of the square to painter coordinates, (0, 0) being its top left corner
        // and (1, 1) its bottom right.
        return square.topLeft() + QPointF(x * square.width(), y * square.height());
    };
    QPainterPath hill;
    hill.moveTo(at(0.2, 0.75));
    hill.lineTo(at(0.42, 0.45));
    hill.lineTo(at(0.56, 0.62));
    hill.lineTo(at(0.66, 0.52));
    hill.lineTo(at(0.8, 0.75));
    hill.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(kFrame);
    painter.drawPath(hill);
    painter.drawEllipse(at(0.33, 0.32), side * 0.06, side * 0.06);
    QPainterPath crack;
    crack.moveTo(at(0.62, 0.14));
    crack.lineTo(at(0.5, 0.4));
    crack.lineTo(at(0.6, 0.52));
    crack.lineTo(at(0.44, 0.86));
    painter.setPen(
        QPen(QColor(217, 130, 43), side / 22, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(crack);
    painter.restore();
}

} // namespace vestora
