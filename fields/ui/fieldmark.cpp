#include "fields/ui/fieldmark.h"

#include <QPainter>

#include <algorithm>

namespace vestora {
namespace {

// Amber: seen at once on the panel's light face, without the alarm of red.
const QColor kFill(240, 168, 0);
const QColor kRim(176, 112, 0);

} // namespace

FieldMark::FieldMark(const QString& caption, QWidget* parent) : QWidget(parent) {
    //: Follows a field's caption in the name a screen reader says for its note mark.
    setAccessibleName(caption + tr(": note"));
    hide();
}

void FieldMark::setNote(const QString& note) {
    note_ = note;
    setToolTip(note);
    setAccessibleDescription(note);
    setVisible(!note.isEmpty());
}

void FieldMark::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kRim, 1.0));
    painter.setBrush(kFill);
    const qreal side = std::min(width(), height()) - 2.0;
    painter.drawEllipse(QRectF((width() - side) / 2.0, (height() - side) / 2.0, side, side));
}

} // namespace vestora
