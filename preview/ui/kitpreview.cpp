#include "preview/ui/kitpreview.h"

#include "preview/ui/kitdrawing.h"

#include <QAccessible>
#include <QPainter>
#include <QStyleOptionFocusRect>

namespace vestora {
namespace {

const char* const kPartNames[kKitPartCount] = {
    "shirt", "stripes", "collar and trim", "shorts", "socks", "team colour 1", "team colour 2",
};

} // namespace

KitPreview::KitPreview(QWidget* parent) : QWidget(parent) {
    setAccessibleName(QStringLiteral("Kit preview"));
    // Reachable with Tab like any control, so a screen reader can read its description.
    setFocusPolicy(Qt::StrongFocus);
    if (QAccessible::isActive()) {
        describe();
    }
}

void KitPreview::setPartText(KitPart part, const QString& text) {
    // Colour text is six ASCII characters; anything longer is no colour whatever it holds.
    const std::optional<Rgb> colour =
        text.size() == 6 ? colourOfText(text.toLatin1().toStdString()) : std::nullopt;
    if (colours_[index(part)] == colour) {
        return;
    }
    colours_[index(part)] = colour;
    // Building the description costs more than the rest of a change; with no assistive
    // technology listening it waits until the preview takes focus.
    if (QAccessible::isActive()) {
        describe();
    }
    update();
    emit coloursChanged();
}

void KitPreview::describe() {
    QStringList parts;
    for (std::size_t i = 0; i < kKitPartCount; ++i) {
        const std::optional<Rgb>& colour = colours_[i];
        parts.append(QString::fromLatin1(kPartNames[i]) + QLatin1Char(' ') +
                     (colour ? QStringLiteral("%1%2%3")
                                   .arg(colour->red, 2, 16, QLatin1Char('0'))
                                   .arg(colour->green, 2, 16, QLatin1Char('0'))
                                   .arg(colour->blue, 2, 16, QLatin1Char('0'))
                                   .toUpper()
                             : QStringLiteral("no colour")));
    }
    setAccessibleDescription(parts.join(QStringLiteral(", ")));
}

void KitPreview::focusInEvent(QFocusEvent* event) {
    describe();
    QWidget::focusInEvent(event);
}

void KitPreview::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    drawKit(painter, rect(), colours_);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

} // namespace vestora
