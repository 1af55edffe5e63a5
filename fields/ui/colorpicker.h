// A colour picker: a swatch button that shows its own colour. A click opens the colour
// dialog; a colour accepted there becomes the picker's colour and is reported.
#pragma once

#include <QColor>
#include <QPushButton>

#include <functional>

namespace vestora {

class ColorPicker : public QPushButton {
    Q_OBJECT
public:
    // Asks for a colour, starting at initial: the colour chosen, or an invalid colour when
    // cancelled. The colour dialog, unless a test puts in its own.
    using Dialog = std::function<QColor(const QColor& initial, QWidget* parent)>;

    explicit ColorPicker(QWidget* parent = nullptr);

    void setDialog(Dialog dialog) { dialog_ = std::move(dialog); }
    // Where the dialog starts; without it, at the picker's own colour.
    void setDialogStart(std::function<QColor()> start) { start_ = std::move(start); }

    [[nodiscard]] QColor color() const { return color_; }
    void setColor(const QColor& color);

signals:
    void colorChosen(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void chooseColor();

    QColor color_{Qt::white};
    Dialog dialog_;
    std::function<QColor()> start_;
};

} // namespace vestora
