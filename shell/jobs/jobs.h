// Work beside the window, one way for all of it: a job runs on a QThreadPool's thread and
// hands its results to a QPromise; a QFutureWatcher on the window's thread passes them on.
// A job looks at promise.isCanceled() between its steps; a cancelled job's results are
// dropped, and its watcher with them.
#pragma once

#include <QFuture>
#include <QFutureWatcher>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QPromise>
#include <QThreadPool>

#include <memory>
#include <utility>

namespace vestora {

// The pool for work that may wait on a disk or a server (a load, a listing, a picture, the
// update fetch, the check). Nothing ever waits for it, not even the program's end, unlike
// Qt's global pool, which the application waits for as it ends: closing the window during a
// job blocked in a read ends the program at once, and the job with it.
[[nodiscard]] QThreadPool& slowWorkPool();

// Runs work(promise) on pool, unless the future it returns is cancelled before the pool
// gets to it. work adds its results, may set its progress and looks at promise.isCanceled()
// between its steps; the future finishes when work returns.
template <typename Result, typename Work> QFuture<Result> startJob(QThreadPool& pool, Work work) {
    auto promise = std::make_shared<QPromise<Result>>();
    QFuture<Result> future = promise->future();
    promise->start();
    pool.start([promise, work = std::move(work)]() mutable {
        if (!promise->isCanceled()) {
            work(*promise);
        }
        promise->finish();
    });
    return future;
}

// Which of a receiver's jobs deliver their results.
enum class JobResults {
    // Only the latest job's: starting one cancels those before it (the kit selected now,
    // its pictures). A quick run of requests, an arrow key held down in the tree, costs
    // about one job, not all.
    LatestOnly,
    // Every job's (listings of different folders).
    All,
};

// The jobs of one receiver on the window's thread, each watched until it ends.
template <typename Result> class Jobs {
public:
    // Results go to receiver's thread; receiver owns this object.
    Jobs(QObject* receiver, QThreadPool& pool, JobResults kept)
        : receiver_(receiver), pool_(&pool), kept_(kept) {}
    // Cancels the jobs still running and waits for none: they end on their own, and what
    // they add goes nowhere.
    ~Jobs() { cancel(); }
    Jobs(const Jobs&) = delete;
    Jobs& operator=(const Jobs&) = delete;

    // Runs work(promise) as startJob does; each result it adds reaches
    // onResult(const Result&) on the receiver's thread, unless the job was cancelled by
    // then. work must touch nothing the receiver owns.
    template <typename Work, typename OnResult> void start(Work work, OnResult onResult) {
        if (kept_ == JobResults::LatestOnly) {
            cancel();
        }
        auto* watcher = new QFutureWatcher<Result>(receiver_);
        watchers_.append(watcher);
        QObject::connect(watcher, &QFutureWatcherBase::resultsReadyAt, watcher,
                         [watcher, onResult = std::move(onResult)](int begin, int end) {
                             // onResult may cancel the job, or start the next.
                             for (int i = begin; i < end && !watcher->isCanceled(); ++i) {
                                 onResult(watcher->resultAt(i));
                             }
                         });
        QObject::connect(watcher, &QFutureWatcherBase::finished, watcher, [this, watcher] {
            watchers_.removeOne(watcher);
            watcher->deleteLater();
        });
        watcher->setFuture(startJob<Result>(*pool_, std::move(work)));
    }

    // Cancels every job started so far: none delivers anything more.
    void cancel() {
        for (const QPointer<QFutureWatcher<Result>>& watcher : std::exchange(watchers_, {})) {
            if (watcher) {
                watcher->disconnect();
                watcher->cancel();
                // Later: this may run inside the watcher's own signal.
                watcher->deleteLater();
            }
        }
    }

private:
    QObject* receiver_;
    QThreadPool* pool_;
    JobResults kept_;
    QList<QPointer<QFutureWatcher<Result>>> watchers_;
};

} // namespace vestora
