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

CheckRun* CheckRun::create(const QString& dataFolder) {
    auto* check = new CheckRun(dataFolder);
    check->thread_ = QThread::create([check] { check->run(); });
    check->thread_->setParent(check);
    // Deleted only once the thread has ended, never while it still uses the run.
    connect(check->thread_, &QThread::finished, check, &QObject::deleteLater);
    return check;
}

void CheckRun::start() {
    thread_->start();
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
