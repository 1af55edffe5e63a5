// A colour picker: a swatch button that shows its own colour. A click opens the colour
// dialog; a colour accepted there becomes the picker's colour and is reported.
#pragma once

#include <QColor>
#include <QPushButton>

namespace vestora {

class ColorPicker : public QPushButton {
    Q_OBJECT
public:
    explicit ColorPicker(QWidget* parent = nullptr);

    [[nodiscard]] QColor color() const { return color_; }
    void setColor(const QColor& color);

signals:
    void colorChosen(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void chooseColor();

    QColor color_{Qt::white};
};

} // namespace vestora
