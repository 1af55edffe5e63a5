// A one-pixel horizontal or vertical line of the window's design.
#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>

#include <optional>

namespace vestora {

class DesignLine : public QWidget {
    Q_OBJECT
public:
    // Coordinates in twips; a line runs from (x1, y1) to (x2, y2) in either direction.
    // Without a fixed colour the line takes the palette's window-text colour.
    DesignLine(int x1, int y1, int x2, int y2, std::optional<QColor> colour, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<QColor> colour_;
};

} // namespace vestora
