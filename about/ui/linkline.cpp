/*
 * Makes a plain QLabel act as a link that emits activated() and leaves the opening to whoever is
 * connected. A key emits at once, while a mouse click needs a press and a release, joined by
 * pressed_.
 */
#include "about/ui/linkline.h"

#include "shell/widgets/accessiblerole.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace vestora {

LinkLine::LinkLine(const QString& text, QWidget* parent) : QLabel(text, parent) {
    announceClassAs(staticMetaObject.className(), QAccessible::Link);
    setTextFormat(Qt::PlainText);
    setAccessibleName(text);
    // A QLabel takes no focus by default; without this, neither the key handling nor the focus
    // frame would come into play.
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

void LinkLine::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        emit activated();
        return;
    default:
        QLabel::keyPressEvent(event);
    }
}

void LinkLine::mousePressEvent(QMouseEvent* event) {
    // Pressing another button while the left one is held clears the flag, so that click is given
    // up.
    pressed_ = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void LinkLine::mouseReleaseEvent(QMouseEvent* event) {
    // A click is a left-button release over the line it was pressed on.
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click) {
        emit activated();
        return;
    }
    QLabel::mouseReleaseEvent(event);
}

void LinkLine::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!hasFocus()) {
        return;
    }
    // Where the keyboard is: around the text, as a focused link is marked.
    QStyleOptionFocusRect option;
    option.initFrom(this);
    // The frame follows the text, not the whole label: a text 100 pixels wide gets a frame of 104,
    // cut off where the contents end.
    option.rect = contentsRect().intersected(
        QRect(contentsRect().topLeft(),
              QSize(fontMetrics().horizontalAdvance(text()) + 4, contentsRect().height())));
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}

} // namespace vestora
