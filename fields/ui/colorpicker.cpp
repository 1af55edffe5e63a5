/*
 * Runs a swatch button: a click opens the dialog passed to the constructor, and an accepted colour
 * updates the swatch and is then signalled. Setting a colour from outside goes through the same
 * setter but emits nothing, so a box and its picker can follow each other.
 */
#include "fields/ui/colorpicker.h"

#include <QColorDialog>
#include <QPainter>

namespace vestora {

QColor chooseColourWithQt(const QColor& initial, QWidget* parent) {
    return QColorDialog::getColor(initial, parent);
}

ColorPicker::ColorPicker(Dialog dialog, QWidget* parent)
    : QPushButton(parent), dialog_(std::move(dialog)) {
    connect(this, &QPushButton::clicked, this, &ColorPicker::chooseColour);
}

void ColorPicker::chooseColour() {
    const QColor start = colour_.isValid() ? colour_ : lastChosen_;
    const QColor chosen = dialog_(start, this);
    if (!chosen.isValid()) { // cancelled
        return;
    }
    // Kept apart from the shown colour, so clearing the swatch does not lose it.
    lastChosen_ = chosen;
    // Before the signal, so that receivers calling colour() get the new one.
    setColour(chosen);
    emit colourChosen(chosen);
}

void ColorPicker::setColour(const QColor& colour) {
    if (colour != colour_) {
        colour_ = colour;
        update();
    }
}

void ColorPicker::paintEvent(QPaintEvent* event) {
    QPushButton::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half pixels centre the 1-pixel pen on whole pixels, keeping straight edges sharp.
    const QRectF swatch = QRectF(rect()).adjusted(6.5, 5.5, -6.5, -5.5);
    const QColor edge = palette().color(QPalette::Mid);
    painter.setPen(QPen(edge, 1));
    if (colour_.isValid()) {
        painter.setBrush(colour_);
        painter.drawRoundedRect(swatch, 2, 2);
        return;
    }
    // No colour: an empty swatch struck through, as the drawing shows such a part hatched.
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(swatch, 2, 2);
    painter.drawLine(swatch.bottomLeft() + QPointF(2, -2), swatch.topRight() + QPointF(-2, 2));
}

} // namespace vestora
