#include "shell/jobs/framedelay.h"

#include <QElapsedTimer>
#include <QTest>

#include <gtest/gtest.h>

namespace vestora {
namespace {

TEST(FrameDelayTest, ABurstOfAsksRunsTheActionOnceAfterIt) {
    QObject owner;
    int runs = 0;
    FrameDelay delay(&owner, [&runs] { ++runs; });
    for (int ask = 0; ask < 7; ++ask) {
        delay.request();
    }
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(QTest::qWaitFor([&runs] { return runs > 0; }));
    // Gives a second run, queued by mistake, three more frames to show up before the count is
    // checked.
    QTest::qWait(3 * FrameDelay::kFrameMilliseconds);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(delay.pending());
}

// Asks that come faster than a frame, on and on, would hold a plain frame-after-the-last-ask
// back for good; the pictures must still follow.
TEST(FrameDelayTest, AsksThatKeepComingStillRunTheActionWhileTheyCome) {
    QObject owner;
    int runs = 0;
    FrameDelay delay(&owner, [&runs] { ++runs; });
    QElapsedTimer burst;
    burst.start();
    // The first run ends the loop; the time bound ends it if no run ever comes.
    while (runs == 0 && burst.elapsed() < 50 * FrameDelay::kLongestWaitMilliseconds) {
        delay.request();
        QTest::qWait(FrameDelay::kFrameMilliseconds / 4);
    }
    EXPECT_EQ(runs, 1);
}

} // namespace
} // namespace vestora
