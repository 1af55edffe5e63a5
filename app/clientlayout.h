// Where the window's controls go when its client area is not the designed size: each control
// keeps its designed place and takes a share of the room gained (or lost), so that at the
// designed size everything stands exactly where the design puts it.
#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <vector>

namespace vestora {

class DesignLine;

class ClientLayout : public QObject {
    Q_OBJECT
public:
    // client holds the window's controls, placed at their designed geometry for a client of
    // designed size; from then on they follow the client's resizes. A child of client.
    ClientLayout(QWidget& client, const QSize& designed);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void layOut();

    QWidget& client_;
    QSize designed_;
    int panelRoom_ = 0; // how much higher the field panel's frame must be to hold every row
    struct Placed {
        // A control, or a line of the design drawn on the client.
        QPointer<QWidget> control;
        QPointer<DesignLine> line;
        int rule; // its row in the table of shares
        QRect designed;
    };
    std::vector<Placed> placed_;
};

} // namespace vestora
