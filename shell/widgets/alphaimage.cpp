/*
 * Draws a picture centred in the widget from a pixmap cached for one size in device pixels. A new
 * path drops the cache, and the next paint fills it from a prescaled resource if one can be read,
 * else by decoding and scaling the full picture.
 */
#include "shell/widgets/alphaimage.h"

#include "shell/widgets/accessiblerole.h"
#include "shell/widgets/picturescaling.h"

#include <QFile>
#include <QImage>
#include <QPainter>

namespace vestora {

AlphaImage::AlphaImage(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TranslucentBackground);
    // A picture, announced by the name its window gives it.
    announceClassAs(staticMetaObject.className(), QAccessible::Graphic);
}

void AlphaImage::setPicture(const QString& path) {
    picture_ = path;
    scaled_ = QPixmap();
    update();
}

void AlphaImage::paintEvent(QPaintEvent* /*event*/) {
    const qreal ratio = devicePixelRatioF();
    // A 200x200 widget at ratio 2 needs 400x400, so moving to a denser screen also makes the
    // pixmap again.
    const QSize target = (QSizeF(size()) * ratio).toSize();
    if (scaled_.isNull() || scaledFor_ != target) {
        // The build keeps pictures that are shown at a fixed size already scaled.
        QImage image;
        if (QFile prescaled(prescaledPicturePath(picture_, target));
            picture_.startsWith(QLatin1String(":/")) && prescaled.open(QIODevice::ReadOnly)) {
            image = pictureFromRaw(prescaled.readAll());
        }
        if (image.isNull()) {
            const QImage full(picture_);
            if (full.isNull()) {
                // Nothing is cached, so a later paint at this size tries the path again.
                return;
            }
            image = scaledPicture(full, target);
        }
        scaled_ = QPixmap::fromImage(image);
        // Makes deviceIndependentSize below use the same units as width() and height().
        scaled_.setDevicePixelRatio(ratio);
        scaledFor_ = target;
    }
    const QSizeF shown = scaled_.deviceIndependentSize();
    QPainter painter(this);
    painter.drawPixmap(QPointF((width() - shown.width()) / 2, (height() - shown.height()) / 2),
                       scaled_);
}

} // namespace vestora
