#include "app/designline.h"

#include "shell/widgets/twips.h"

#include <QEvent>
#include <QPainter>
#include <QPalette>
#include <QWidget>

#include <algorithm>

namespace vestora {

DesignLine::DesignLine(int x1, int y1, int x2, int y2, std::optional<QColor> colour,
                       QWidget* surface)
    : QObject(surface), surface_(surface), colour_(colour) {
    const int left = twipsToPixels(std::min(x1, x2));
    const int top = twipsToPixels(std::min(y1, y2));
    const int width = std::max(1, twipsToPixels(std::max(x1, x2)) - left);
    const int height = std::max(1, twipsToPixels(std::max(y1, y2)) - top);
    geometry_ = QRect(left, top, width, height);
    surface_->installEventFilter(this);
}

void DesignLine::setGeometry(const QRect& geometry) {
    surface_->update(geometry_);
    geometry_ = geometry;
    surface_->update(geometry_);
}

void DesignLine::setVisible(bool visible) {
    if (visible != visible_) {
        visible_ = visible;
        surface_->update(geometry_);
    }
}

bool DesignLine::eventFilter(QObject* watched, QEvent* event) {
    // The surface's background is drawn before its paint event and its controls after it,
    // so the line lies between the two, as a control of its own made first would.
    if (visible_ && watched == surface_ && event->type() == QEvent::Paint) {
        QPainter painter(surface_);
        painter.fillRect(geometry_,
                         colour_.value_or(surface_->palette().color(QPalette::WindowText)));
    }
    return QObject::eventFilter(watched, event);
}

} // namespace vestora
