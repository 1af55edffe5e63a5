// Long work on a pool's thread that reports results and progress as it goes and stops when
// asked: the QFuture it returns is watched with a QFutureWatcher on the window's thread, and
// cancelled (QFuture::cancel) to stop the work at its next look.
#pragma once

#include <QFuture>
#include <QPromise>
#include <QThreadPool>

#include <memory>
#include <utility>

namespace vestora {

// Runs work(promise) on pool. work adds its results, sets its progress and looks at
// promise.isCanceled() between its steps; the future finishes when work returns.
template <typename Result, typename Work>
QFuture<Result> startPromisedJob(QThreadPool& pool, Work work) {
    auto promise = std::make_shared<QPromise<Result>>();
    QFuture<Result> future = promise->future();
    promise->start();
    pool.start([promise, work = std::move(work)]() mutable {
        work(*promise);
        promise->finish();
    });
    return future;
}

} // namespace vestora
