// How long the event loop went without turning while something ran: a fine timer ticks on
// it, and the longest gap between two ticks is the longest time the window could not
// answer. Used by the tests (the loop kept ticking through a slow operation) and by the
// stall benchmark (how long the longest stall was).
#pragma once

#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <chrono>

namespace vestora::test {

class StallMeter {
public:
    explicit StallMeter(std::chrono::milliseconds interval = std::chrono::milliseconds(5)) {
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setInterval(interval);
        QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { tick(); });
    }

    // Starts counting afresh; the gap before the first tick counts too.
    void start() {
        ticks_ = 0;
        longest_ = 0;
        clock_.start();
        last_ = 0;
        timer_.start();
    }
    void stop() {
        tick();
        --ticks_; // the closing measurement is not a tick of the loop
        timer_.stop();
    }

    [[nodiscard]] int ticks() const { return ticks_; }
    // The longest time between two turns of the loop, in milliseconds.
    [[nodiscard]] double longestStallMs() const { return static_cast<double>(longest_) / 1e6; }

private:
    void tick() {
        const qint64 now = clock_.nsecsElapsed();
        longest_ = std::max(longest_, now - last_);
        last_ = now;
        ++ticks_;
    }

    QTimer timer_;
    QElapsedTimer clock_;
    qint64 last_ = 0;
    qint64 longest_ = 0;
    int ticks_ = 0;
};

} // namespace vestora::test
