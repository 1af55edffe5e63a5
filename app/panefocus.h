// F6 and Shift+F6 move the keyboard focus from one part of the window to the next or the one
// before, round: the folder tree, the field panel (at its first row) and the picture strip,
// so none needs a run of Tabs through the 25 fields.
#pragma once

#include <QList>
#include <QObject>

#include <functional>

class QWidget;

namespace vestora {

class PaneFocus : public QObject {
    Q_OBJECT
public:
    struct Pane {
        // The widgets the pane is made of: focus inside any of them is in the pane.
        QList<QWidget*> parts;
        // Where the focus goes on entering the pane, or none while the pane cannot take it.
        std::function<QWidget*()> entry;
    };

    // Adds the keys to window, which owns this object.
    PaneFocus(QWidget& window, QList<Pane> panes);

    // Moves the focus by step panes (1 or -1), skipping those that cannot take it.
    void move(int step);

    // The first control inside container that Tab reaches, or none.
    [[nodiscard]] static QWidget* firstTabStop(QWidget& container);

private:
    [[nodiscard]] int currentPane() const;

    QWidget& window_;
    QList<Pane> panes_;
};

} // namespace vestora
