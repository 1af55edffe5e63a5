/*
 * Paints one decoded picture centred in the widget, or the failure mark with the picture's name
 * and reason beneath it. setPicture stores the result and asks for a repaint; paintEvent then
 * picks what to draw from the failure text and the image alone.
 */
#include "preview/ui/pictureview.h"

#include "preview/ui/pictureplaceholders.h"

#include <QPainter>

namespace vestora {

PictureView::PictureView(QWidget* parent) : QWidget(parent) {}

void PictureView::setPicture(const DecodedPicture& picture) {
    picture_ = picture;
    setAccessibleName(picture.name);
    setAccessibleDescription(picture.failure);
    update();
}

void PictureView::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!picture_.failure.isEmpty()) {
        const QRectF text(0, height() - 60, width(), 56);
        // Leaves the bottom strip to the text. A view of 640 x 480 gives the mark 400 x 384, so
        // its square has a side of 384, and the text starts at 420.
        drawFailedPicture(painter,
                          QRectF(rect()).adjusted(0, 24, 0, -72).adjusted(120, 0, -120, 0));
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(text, Qt::AlignCenter | Qt::TextWordWrap,
                         picture_.name + QLatin1Char('\n') + picture_.failure);
        return;
    }
    if (picture_.shown.isNull()) {
        return;
    }
    // Decoded for this area at the screen's density; drawn in device pixels as decoded.
    const QRectF room = pictureRoom();
    // Device pixels become widget units: 1200 pixels at a ratio of 1.5 take up 800.
    QSizeF shown = QSizeF(picture_.shown.size()) / devicePixelRatioF();
    // The view may have shrunk since the picture was decoded. It is scaled down to fit, but a
    // smaller one is never enlarged.
    if (shown.width() > room.width() || shown.height() > room.height()) {
        shown = shown.scaled(room.size(), Qt::KeepAspectRatio);
    }
    const QRectF target(room.center() - QPointF(shown.width() / 2, shown.height() / 2), shown);
    painter.drawImage(target, picture_.shown);
}

} // namespace vestora
