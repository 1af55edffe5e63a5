/*
 * Puts a warning icon inside a line edit and takes it away again. The icon is drawn in code, and
 * the action carrying it is made at the first wrong text, then only hidden and shown. The caller
 * judges the text; nothing here reads it.
 */
#include "fields/ui/colourtextmark.h"

#include <QAction>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>

namespace vestora {
namespace {

// An amber warning triangle: unlike the marks beside the field captions, it sits inside the
// box whose text it is about.
QIcon markIcon() {
    QIcon icon;
    for (const qreal ratio : {1.0, 2.0}) {
        const int side = static_cast<int>(16 * ratio);
        QPixmap pixmap(side, side);
        // A new pixmap's contents are undefined until filled.
        pixmap.fill(Qt::transparent);
        {
            QPainter painter(&pixmap);
            painter.setRenderHint(QPainter::Antialiasing);
            // The drawing keeps to 16 by 16 units at both sizes.
            painter.scale(ratio, ratio);
            QPainterPath triangle;
            triangle.moveTo(8, 1.5);
            triangle.lineTo(15, 14.5);
            triangle.lineTo(1, 14.5);
            triangle.closeSubpath();
            painter.setPen(
                QPen(QColor(185, 104, 20), 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter.setBrush(QColor(242, 177, 52));
            painter.drawPath(triangle);
            painter.setPen(QPen(QColor(30, 42, 58), 1.8, Qt::SolidLine, Qt::RoundCap));
            painter.drawLine(QPointF(8, 5.8), QPointF(8, 9.6));
            painter.drawPoint(QPointF(8, 12.2));
        }
        // Set only after painting: set earlier, it would make the painter scale by 2 itself, on
        // top of the scale above.
        pixmap.setDevicePixelRatio(ratio);
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace

ColourTextMark::ColourTextMark(QLineEdit& box) : QObject(&box), box_(box) {}

bool ColourTextMark::shown() const {
    // No action yet counts as not shown, so a first call with false creates nothing.
    return mark_ && mark_->isVisible();
}

void ColourTextMark::setShown(bool wrong) {
    if (wrong == shown()) {
        return;
    }
    if (!mark_) {
        mark_ = box_.addAction(markIcon(), QLineEdit::TrailingPosition);
        mark_->setToolTip(explanation());
    }
    mark_->setVisible(wrong);
    // An empty string removes the explanation along with the mark.
    box_.setToolTip(wrong ? explanation() : QString());
    box_.setAccessibleDescription(wrong ? explanation() : QString());
}

} // namespace vestora
