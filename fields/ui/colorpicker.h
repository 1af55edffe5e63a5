// A colour picker: a swatch button that shows the colour of the box beside it. A click opens
// the colour dialog; a colour accepted there is reported.
#pragma once

#include <QColor>
#include <QPushButton>

#include <functional>

namespace vestora {

class ColorPicker : public QPushButton {
    Q_OBJECT
public:
    // Asks for a colour, starting at initial: the colour chosen, or an invalid colour when
    // cancelled. The program's is chooseColourWithQt.
    using Dialog = std::function<QColor(const QColor& initial, QWidget* parent)>;

    explicit ColorPicker(Dialog dialog, QWidget* parent = nullptr);

    // The colour the swatch shows; invalid while it shows none (its box holds no colour).
    [[nodiscard]] QColor colour() const { return colour_; }
    void setColour(const QColor& colour);

signals:
    void colourChosen(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void chooseColour();

    QColor colour_;
    // Where the dialog starts while the swatch shows no colour: the last colour chosen here.
    QColor lastChosen_{Qt::white};
    Dialog dialog_;
};

// Qt's colour dialog, over parent.
[[nodiscard]] QColor chooseColourWithQt(const QColor& initial, QWidget* parent);

} // namespace vestora
