/*
 * Shows a colour as a swatch on a button and lets a click replace it through a dialog, reporting
 * only an accepted choice.
 */
#include "fields/ui/colorpicker.h"

#include <QColorDialog>
#include <QPainter>

namespace vestora {

ColorPicker::ColorPicker(QWidget* parent) : QPushButton(parent) {
    connect(this, &QPushButton::clicked, this, &ColorPicker::chooseColor);
}

void ColorPicker::chooseColor() {
    const QColor start = start_ ? start_() : color_;
    const QColor chosen = dialog_ ? dialog_(start, this) : QColorDialog::getColor(start, this);
    if (!chosen.isValid()) { // cancelled
        return;
    }
    setColor(chosen);
    emit colorChosen(chosen);
}

// Emits nothing, so a colour set by code is not taken for the user's choice.
void ColorPicker::setColor(const QColor& color) {
    color_ = color;
    update();
}

void ColorPicker::paintEvent(QPaintEvent* event) {
    QPushButton::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half pixels centre the one-pixel outline on whole pixels, which keeps its straight edges
    // sharp under antialiasing.
    const QRectF swatch = QRectF(rect()).adjusted(6.5, 5.5, -6.5, -5.5);
    painter.setPen(QPen(palette().color(QPalette::Mid), 1));
    painter.setBrush(color_);
    painter.drawRoundedRect(swatch, 2, 2);
}

} // namespace vestora
