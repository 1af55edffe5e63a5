/*
 * Turns a line given by two end points into a thin filled widget that lets mouse events through to
 * what lies beneath.
 */
#include "app/designline.h"

#include "shell/twips.h"

#include <QPainter>

#include <algorithm>

namespace vestora {

DesignLine::DesignLine(int x1, int y1, int x2, int y2, std::optional<QColor> colour,
                       QWidget* parent)
    : QWidget(parent), colour_(colour) {
    const int left = twipsToPixels(std::min(x1, x2));
    const int top = twipsToPixels(std::min(y1, y2));
    // Both ends of a vertical line share one x, so its width comes out as 0 and is raised to 1;
    // otherwise nothing would be painted.
    const int width = std::max(1, twipsToPixels(std::max(x1, x2)) - left);
    const int height = std::max(1, twipsToPixels(std::max(y1, y2)) - top);
    setGeometry(left, top, width, height);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void DesignLine::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), colour_.value_or(palette().color(QPalette::WindowText)));
}

} // namespace vestora
