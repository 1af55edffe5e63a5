/*
 * Keeps the whole message apart from the label's text, which is cut from it again on each new
 * message and each resize.
 */
#include "shell/statusline.h"

#include <QFontMetrics>

namespace vestora {

StatusLine::StatusLine(QWidget* parent) : QLabel(parent) {
    setObjectName(QStringLiteral("StatusLine"));
    setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    // An angle bracket in a message shows as typed instead of starting markup.
    setTextFormat(Qt::PlainText);
    setAccessibleName(QStringLiteral("Status"));
}

void StatusLine::showMessage(const QString& text) {
    message_ = text;
    setToolTip(text);
    setAccessibleDescription(text);
    updateShownText();
}

void StatusLine::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    updateShownText();
}

void StatusLine::updateShownText() {
    setText(fontMetrics().elidedText(message_, Qt::ElideMiddle, contentsRect().width()));
}

} // namespace vestora
