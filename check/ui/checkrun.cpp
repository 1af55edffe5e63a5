#include "check/ui/checkrun.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>

namespace vestora {
namespace {

// Often enough for the count to move smoothly, seldom enough that a data folder with a
// finding in every kit costs the UI thread a few table inserts a second.
constexpr qint64 kBatchMilliseconds = 100;

} // namespace

CheckRun* CheckRun::start(const QString& dataFolder) {
    auto* run = new CheckRun(dataFolder);
    run->thread_ = QThread::create([run] { run->run(); });
    run->thread_->setParent(run);
    // Deleted only once the thread has ended, never while it still uses the run.
    connect(run->thread_, &QThread::finished, run, &QObject::deleteLater);
    run->thread_->start();
    return run;
}

CheckRun::CheckRun(const QString& dataFolder) : dataFolder_(dataFolder) {
    setObjectName(QStringLiteral("CheckRun"));
}

bool CheckRun::wait(int milliseconds) {
    return thread_->wait(QDeadlineTimer(milliseconds));
}

void CheckRun::run() {
    QList<FindingRow> batch;
    qsizetype checked = 0;
    QElapsedTimer sinceBatch;
    sinceBatch.start();
    const DataFolderCheckSummary summary = checkDataFolder(
        QFileInfo(dataFolder_).filesystemFilePath(),
        [&](const KitFolderFindings& kit) {
            ++checked;
            if (!kit.findings.empty()) {
                batch.append(findingRows(kit));
            }
            // The first kit folder at once, so the count shows as soon as the check starts.
            if (checked == 1 || sinceBatch.elapsed() >= kBatchMilliseconds) {
                emit progressed(std::exchange(batch, {}), checked);
                sinceBatch.restart();
            }
        },
        cancel_);
    emit progressed(batch, checked);
    emit finished(summary);
}

} // namespace vestora
