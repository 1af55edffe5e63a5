// Jobs beside the window: which results reach the window, on which thread, and that nothing
// reaches a receiver that has gone.
#include "shell/jobs/jobs.h"

#include <QObject>
#include <QTest>
#include <QThread>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

namespace vestora {
namespace {

// Holds the jobs that wait on it until it is opened.
class Gate {
public:
    void wait() {
        std::unique_lock lock(mutex_);
        opened_.wait(lock, [this] { return open_; });
    }
    void open() {
        const std::lock_guard lock(mutex_);
        open_ = true;
        opened_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable opened_;
    bool open_ = false;
};

// A job that waits at the gate, then adds value.
auto gated(const std::shared_ptr<Gate>& gate, int value) {
    return [gate, value](QPromise<int>& promise) {
        gate->wait();
        promise.addResult(value);
    };
}

class JobsTest : public ::testing::Test {
protected:
    void SetUp() override { pool_.setMaxThreadCount(2); }
    void TearDown() override {
        gate_->open();
        pool_.waitForDone();
    }

    QThreadPool pool_;
    std::shared_ptr<Gate> gate_ = std::make_shared<Gate>();
    QObject receiver_;
    std::vector<int> delivered_;
};

TEST_F(JobsTest, ResultsReachTheReceiversThreadInTheOrderAdded) {
    Jobs<int> jobs(&receiver_, pool_, JobResults::All);
    std::vector<QThread*> threads;
    jobs.start(
        [](QPromise<int>& promise) {
            for (int i = 1; i <= 3; ++i) {
                promise.addResult(i);
            }
        },
        [&](int value) {
            delivered_.push_back(value);
            threads.push_back(QThread::currentThread());
        });
    EXPECT_TRUE(delivered_.empty()); // never inside start
    ASSERT_TRUE(QTest::qWaitFor([&] { return delivered_.size() == 3; }));
    EXPECT_EQ(delivered_, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(threads, std::vector<QThread*>(3, receiver_.thread()));
}

TEST_F(JobsTest, ALaterJobDropsTheEarlierOnesResultEvenWhenItComesLater) {
    Jobs<int> jobs(&receiver_, pool_, JobResults::LatestOnly);
    jobs.start(gated(gate_, 1), [&](int value) { delivered_.push_back(value); });
    jobs.start([](QPromise<int>& promise) { promise.addResult(2); },
               [&](int value) { delivered_.push_back(value); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return !delivered_.empty(); }));
    gate_->open();
    pool_.waitForDone();
    QTest::qWait(50);
    EXPECT_EQ(delivered_, std::vector<int>{2});
}

TEST_F(JobsTest, EveryJobDeliversWhereAllAreKept) {
    Jobs<int> jobs(&receiver_, pool_, JobResults::All);
    jobs.start(gated(gate_, 1), [&](int value) { delivered_.push_back(value); });
    jobs.start(gated(gate_, 2), [&](int value) { delivered_.push_back(value); });
    gate_->open();
    ASSERT_TRUE(QTest::qWaitFor([&] { return delivered_.size() == 2; }));
    std::sort(delivered_.begin(), delivered_.end());
    EXPECT_EQ(delivered_, (std::vector<int>{1, 2}));
}

// An arrow key held down in the tree: the jobs asked for while the pool was busy never run,
// only the last one does.
TEST_F(JobsTest, JobsDroppedBeforeThePoolGotToThemNeverRun) {
    pool_.setMaxThreadCount(1);
    Jobs<int> jobs(&receiver_, pool_, JobResults::LatestOnly);
    std::atomic<int> ran{0};
    const auto counted = [&ran](int value) {
        return [&ran, value](QPromise<int>& promise) {
            ++ran;
            promise.addResult(value);
        };
    };
    // The pool's one thread is held by a job already running.
    std::atomic<bool> holding{false};
    jobs.start(
        [&holding, gate = gate_](QPromise<int>&) {
            holding = true;
            gate->wait();
        },
        [&](int value) { delivered_.push_back(value); });
    ASSERT_TRUE(QTest::qWaitFor([&holding] { return holding.load(); }));
    for (int value = 1; value <= 5; ++value) {
        jobs.start(counted(value), [&](int delivered) { delivered_.push_back(delivered); });
    }
    gate_->open();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !delivered_.empty(); }));
    pool_.waitForDone();
    EXPECT_EQ(ran.load(), 1);
    EXPECT_EQ(delivered_, std::vector<int>{5});
}

TEST_F(JobsTest, CancelledJobsDeliverNothingMore) {
    Jobs<int> jobs(&receiver_, pool_, JobResults::All);
    jobs.start(gated(gate_, 1), [&](int value) { delivered_.push_back(value); });
    jobs.cancel();
    gate_->open();
    pool_.waitForDone();
    QTest::qWait(50);
    EXPECT_TRUE(delivered_.empty());
}

// The window goes while its job still waits on a disk: the job ends later on its own, and
// its result goes nowhere.
TEST_F(JobsTest, AReceiverThatWentGetsNothingAndWaitsForNothing) {
    bool delivered = false;
    {
        QObject receiver;
        Jobs<int> jobs(&receiver, pool_, JobResults::All);
        jobs.start(gated(gate_, 1), [&delivered](int) { delivered = true; });
    }
    gate_->open();
    pool_.waitForDone();
    QTest::qWait(50);
    EXPECT_FALSE(delivered);
}

} // namespace
} // namespace vestora
