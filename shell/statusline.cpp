/*
 * Keeps the full message apart from the text on show, which is fitted anew from it after each
 * message and each resize, so a wider strip can bring back words that were cut. While the message
 * is empty, the hint widgets are made visible instead.
 */
#include "shell/statusline.h"

#include "shell/statustext.h"

namespace vestora {

StatusLine::StatusLine(QWidget* parent) : QLabel(parent) {
    setObjectName(QStringLiteral("StatusLine"));
    setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    setTextFormat(Qt::PlainText);
    setAccessibleName(QStringLiteral("Status"));
}

void StatusLine::showMessage(const QString& text) {
    message_ = text;
    setAccessibleDescription(text);
    for (const QPointer<QWidget>& widget : hint_) {
        if (widget) {
            widget->setVisible(text.isEmpty());
        }
    }
    emit hintShown(text.isEmpty());
    updateShownText();
}

// Entries must not be null. Widgets of the previous hint are let go with the visibility they had.
void StatusLine::setHint(const QList<QWidget*>& widgets) {
    hint_.clear();
    for (QWidget* widget : widgets) {
        hint_.push_back(widget);
        widget->setVisible(message_.isEmpty());
    }
}

void StatusLine::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    updateShownText();
}

// The label's own font may be the result of an earlier fit, so fitting starts from the parent's;
// otherwise each fit would build on the last.
QFont StatusLine::baseFont() const {
    return parentWidget() ? parentWidget()->font() : QLabel::font();
}

void StatusLine::updateShownText() {
    const QRect room = contentsRect();
    const FittedStatus fitted = fitStatusText(message_, baseFont(), room.width(), room.height());
    if (font() != fitted.font) {
        setFont(fitted.font);
    }
    setText(fitted.lines.join(QLatin1Char('\n')));
    setToolTip(fitted.shortened ? message_ : QString());
}

} // namespace vestora
