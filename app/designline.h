// A one-pixel horizontal or vertical line of the window's design, drawn on the surface it
// divides. It is no widget of its own: a widget is announced to assistive technology as an
// empty object, and a line is only decoration.
#pragma once

#include <QColor>
#include <QObject>
#include <QRect>

#include <optional>

class QWidget;

namespace vestora {

class DesignLine : public QObject {
    Q_OBJECT
public:
    // Coordinates in twips on surface; a line runs from (x1, y1) to (x2, y2) in either
    // direction. Without a fixed colour the line takes the surface's window-text colour.
    DesignLine(int x1, int y1, int x2, int y2, std::optional<QColor> colour, QWidget* surface);

    // Where the line lies on its surface, in pixels.
    [[nodiscard]] QRect geometry() const { return geometry_; }
    void setGeometry(const QRect& geometry);
    void setVisible(bool visible);
    [[nodiscard]] bool isVisible() const { return visible_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* surface_;
    QRect geometry_;
    std::optional<QColor> colour_;
    bool visible_ = true;
};

} // namespace vestora
