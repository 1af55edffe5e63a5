/*
 * Keeps the full message and shows as much as fits. New messages and resizes both fit message_
 * afresh, so words dropped from a narrow line return when it widens.
 */
#include "shell/widgets/statusline.h"

#include "shell/widgets/statustext.h"

namespace vestora {

StatusLine::StatusLine(QWidget* parent) : QLabel(parent) {
    setObjectName(QStringLiteral("StatusLine"));
    setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    // Keeps markup characters in a message from being taken as rich text.
    setTextFormat(Qt::PlainText);
    setAccessibleName(QStringLiteral("Status"));
}

void StatusLine::showMessage(const QString& text) {
    message_ = text;
    setAccessibleDescription(text);
    emit hintShown(text.isEmpty());
    updateShownText();
}

void StatusLine::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    updateShownText();
}

// The label's own font may already be the smaller one of an earlier fitting; starting from it
// would keep the text small.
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
