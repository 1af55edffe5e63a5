// Slow work for the window where only the latest request matters (pictures of the kit shown
// now): jobs run on a worker thread, a new job makes the ones
// before it skip their work or stop at their next look, and what they still hand back is
// dropped. A quick run of requests (an arrow key held down in the tree) costs
// about one job, not all.
#pragma once

#include <QMetaObject>
#include <QObject>
#include <QThreadPool>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>

namespace vestora {

class LatestJob {
    struct Shared {
        std::mutex mutex;
        std::condition_variable idle;
        quint64 latest = 0;
        int unfinished = 0; // jobs started and not yet ended, whether they ran or not
    };

public:
    // What a running job is handed: whether a later job has been asked for since, and a way
    // to hand its results to the receiver.
    class Run {
    public:
        [[nodiscard]] bool superseded() const {
            const std::lock_guard lock(shared_->mutex);
            return shared_->latest != generation_;
        }

        // Runs then() on the receiver's thread, unless a later job was asked for by then.
        template <typename Then> void deliver(Then then) const {
            QMetaObject::invokeMethod(
                receiver_,
                [then = std::move(then), shared = shared_, generation = generation_]() mutable {
                    std::unique_lock lock(shared->mutex);
                    if (shared->latest == generation) {
                        lock.unlock();
                        then();
                    }
                },
                Qt::QueuedConnection);
        }

    private:
        friend class LatestJob;
        Run(QObject* receiver, std::shared_ptr<Shared> shared, quint64 generation)
            : receiver_(receiver), shared_(std::move(shared)), generation_(generation) {}

        QObject* receiver_;
        std::shared_ptr<Shared> shared_;
        quint64 generation_;
    };

    enum class Worker {
        // A thread of its own, for long work.
        Own,
        // A thread of Qt's global pool, for short drawing: Qt's raster engine hands pieces of
        // a large fill to that pool's threads unless it runs on one already, and for a
        // picture the size of the window's the handing over cost twice the drawing. Long
        // work there would make the window's own fills wait for the pool.
        GlobalPool,
    };

    // Results go to receiver's thread; receiver owns this object.
    LatestJob(QObject* receiver, Worker worker)
        : receiver_(receiver),
          pool_(worker == Worker::Own ? &ownPool_ : QThreadPool::globalInstance()) {
        ownPool_.setMaxThreadCount(1);
    }
    // Drops every job and waits for the one running, so none delivers to a receiver being
    // destroyed.
    ~LatestJob() {
        cancel();
        waitForDone();
    }
    LatestJob(const LatestJob&) = delete;
    LatestJob& operator=(const LatestJob&) = delete;

    // Runs work(run) on the worker; work must touch nothing the receiver owns except through
    // run.deliver().
    void start(std::function<void(const Run&)> work) {
        quint64 generation = 0;
        {
            const std::lock_guard lock(shared_->mutex);
            generation = ++shared_->latest;
            ++shared_->unfinished;
        }
        pool_->start([work = std::move(work), run = Run(receiver_, shared_, generation)] {
            if (!run.superseded()) {
                work(run);
            }
            const std::lock_guard lock(run.shared_->mutex);
            --run.shared_->unfinished;
            run.shared_->idle.notify_all();
        });
    }

    // Drops every job asked for so far and whatever they still deliver.
    void cancel() {
        const std::lock_guard lock(shared_->mutex);
        ++shared_->latest;
    }

    // Waits until every job asked for has ended (their results not yet delivered).
    void waitForDone() {
        std::unique_lock lock(shared_->mutex);
        shared_->idle.wait(lock, [this] { return shared_->unfinished == 0; });
    }

private:
    QObject* receiver_;
    QThreadPool ownPool_;
    QThreadPool* pool_;
    std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
};

} // namespace vestora
