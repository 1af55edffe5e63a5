/*
 * Watches a widget through an event filter and runs an action once after its first paint.
 */
#include "shell/widgets/afterfirstpaint.h"

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace vestora {
namespace {

// The widget is its parent: if the widget is destroyed first, the watch and its pending call go
// too, and the action never runs.
class FirstPaintWatch : public QObject {
public:
    FirstPaintWatch(QWidget& widget, std::function<void()> action)
        : QObject(&widget), action_(std::move(action)) {
        widget.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // The filter sees the event before the widget has painted, so the action waits for the
            // event loop.
            QTimer::singleShot(0, this, [this] {
                action_();
                deleteLater();
            });
        }
        return false;
    }

private:
    std::function<void()> action_;
};

} // namespace

void afterFirstPaint(QWidget& widget, std::function<void()> action) {
    new FirstPaintWatch(widget, std::move(action));
}

} // namespace vestora
