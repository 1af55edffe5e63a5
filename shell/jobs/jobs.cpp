#include "shell/jobs/jobs.h"

#include <QThread>

#include <algorithm>

namespace vestora {

QThreadPool& slowWorkPool() {
    // Made once and never destroyed: a pool's destructor waits for its jobs. Reached from
    // this static, so the sanitizers' leak check takes it and its threads for still in use.
    static QThreadPool* const pool = [] {
        auto* made = new QThreadPool;
        // Most of these jobs wait rather than compute; a few stuck on a hung disk must not
        // keep the next ones from starting.
        made->setMaxThreadCount(std::max(16, QThread::idealThreadCount()));
        return made;
    }();
    return *pool;
}

} // namespace vestora
