// Runs an action a frame after the last ask for it, once for a whole burst of asks. What a
// change shows first (a kit's values in its editors) is drawn before the pictures that
// follow it, and a burst (a kit loading its seven colours, selections coming faster than a
// screen shows them) costs one run: work for a kit passed over within a frame would never
// be seen. A burst that goes on still gets a run at least every kLongestWait, so the
// pictures keep following. A frame is too short to see.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>
#include <utility>

namespace vestora {

class FrameDelay {
public:
    static constexpr int kFrameMilliseconds = 16;
    static constexpr int kLongestWaitMilliseconds = 100;

    // The action runs on parent's thread.
    FrameDelay(QObject* parent, std::function<void()> action) : action_(std::move(action)) {
        timer_.setSingleShot(true);
        QObject::connect(&timer_, &QTimer::timeout, parent, [this] { action_(); });
    }

    void request() {
        if (!timer_.isActive()) {
            firstAsked_.start();
        } else if (firstAsked_.elapsed() + kFrameMilliseconds > kLongestWaitMilliseconds) {
            return; // waiting another frame would make the burst wait too long
        }
        timer_.start(kFrameMilliseconds);
    }

    [[nodiscard]] bool pending() const { return timer_.isActive(); }

private:
    std::function<void()> action_;
    QTimer timer_;
    QElapsedTimer firstAsked_;
};

} // namespace vestora
