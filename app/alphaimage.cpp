/*
 * Draws a picture file centred in the widget, as large as fits with its proportions kept;
 * setPicture() only notes the path, and the file is read when painting.
 */
#include "app/alphaimage.h"

#include <QImage>
#include <QPainter>

namespace vestora {

AlphaImage::AlphaImage(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TranslucentBackground);
}

void AlphaImage::setPicture(const QString& path) {
    picture_ = path;
    scaled_ = QPixmap();
    update();
}

void AlphaImage::paintEvent(QPaintEvent* /*event*/) {
    const qreal ratio = devicePixelRatioF();
    // Counted in device pixels: at ratio 2 a 100 by 50 widget gives 200 by 100. A square picture
    // becomes 100 by 100, shown as 50 by 50 with 25 free at the left and right.
    const QSize target = (QSizeF(size()) * ratio).toSize();
    if (scaled_.isNull() || scaled_.size() != target) {
        const QImage image(picture_);
        if (image.isNull()) {
            return;
        }
        scaled_ =
            QPixmap::fromImage(image.scaled(target, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        scaled_.setDevicePixelRatio(ratio);
    }
    const QSizeF shown = scaled_.deviceIndependentSize();
    QPainter painter(this);
    painter.drawPixmap(QPointF((width() - shown.width()) / 2, (height() - shown.height()) / 2),
                       scaled_);
}

} // namespace vestora
