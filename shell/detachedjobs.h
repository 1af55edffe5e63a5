// Work that may take long (a server, a slow or hostile disk) runs on a thread of its own and
// hands its result back to the window's thread. The threads are detached: nobody ever
// waits for one, so the window never freezes and the program can end at once; a job whose
// owner is gone when it ends drops its result.
#pragma once

#include <QMetaObject>
#include <QObject>

#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

namespace vestora {

class DetachedJobs {
public:
    // Results go to receiver's thread; receiver owns this object.
    explicit DetachedJobs(QObject* receiver) : shared_(std::make_shared<Shared>(receiver)) {}
    // Abandons the jobs still running: their results go nowhere.
    ~DetachedJobs() {
        const std::lock_guard lock(shared_->mutex);
        shared_->receiver = nullptr;
    }
    DetachedJobs(const DetachedJobs&) = delete;
    DetachedJobs& operator=(const DetachedJobs&) = delete;

    // Runs work() on a new thread, then then(result) on the receiver's thread, unless the
    // receiver went first. work must touch nothing that the receiver owns. Returns false,
    // running nothing, when no thread could be started.
    template <typename Work, typename Then> bool run(Work work, Then then) {
        try {
            std::thread([shared = shared_, work = std::move(work),
                         then = std::move(then)]() mutable {
                auto result = work();
                // Under the lock, so the receiver is either still whole while the result is
                // posted (and the posted result dies with it) or already gone.
                const std::lock_guard lock(shared->mutex);
                if (shared->receiver) {
                    QMetaObject::invokeMethod(
                        shared->receiver,
                        [then = std::move(then), result = std::move(result)]() mutable {
                            then(std::move(result));
                        },
                        Qt::QueuedConnection);
                }
            }).detach();
            return true;
        } catch (const std::system_error&) {
            return false;
        }
    }

private:
    struct Shared {
        explicit Shared(QObject* owner) : receiver(owner) {}
        std::mutex mutex;
        QObject* receiver;
    };
    std::shared_ptr<Shared> shared_;
};

} // namespace vestora
