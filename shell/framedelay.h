// Runs an action a frame after it is asked for, once for everything asked for within that
// frame. What a change shows first (a kit's values in its editors) is drawn before the
// pictures that follow it, and a burst of changes (a kit loading its seven colours,
// selections coming faster than a screen shows them) costs one drawing a frame. A frame is
// too short to see.
#pragma once

#include <QObject>
#include <QTimer>

#include <functional>
#include <utility>

namespace vestora {

class FrameDelay {
public:
    static constexpr int kFrameMilliseconds = 16;

    // The action runs on parent's thread.
    FrameDelay(QObject* parent, std::function<void()> action) : action_(std::move(action)) {
        timer_.setSingleShot(true);
        QObject::connect(&timer_, &QTimer::timeout, parent, [this] { action_(); });
    }

    void request() {
        if (!timer_.isActive()) {
            timer_.start(kFrameMilliseconds);
        }
    }

    [[nodiscard]] bool pending() const { return timer_.isActive(); }

    // Runs a pending action now; for tests and for whoever must have it done.
    void flush() {
        if (timer_.isActive()) {
            timer_.stop();
            action_();
        }
    }

private:
    std::function<void()> action_;
    QTimer timer_;
};

} // namespace vestora
