#include "check/ui/checkrun.h"

#include <QElapsedTimer>
#include <QFileInfo>

namespace vestora {
namespace {

// Often enough for the count to move smoothly, seldom enough that a data folder with a
// finding in every kit costs the UI thread a few table inserts a second.
constexpr qint64 kBatchMilliseconds = 100;

} // namespace

CheckRun::CheckRun(const QString& dataFolder, QObject* parent)
    : QObject(parent), dataFolder_(dataFolder) {
    setObjectName(QStringLiteral("CheckRun"));
}

CheckRun::~CheckRun() {
    cancel();
}

void CheckRun::start() {
    job_.start([folder = dataFolder_,
                stop = stop_](QPromise<Batch>& promise) { run(folder, *stop, promise); },
               [this](const Batch& batch) {
                   emit progressed(batch.rows, batch.kitFoldersChecked);
                   if (batch.summary) {
                       emit finished(*batch.summary);
                   }
               });
}

void CheckRun::run(const QString& dataFolder, const std::atomic<bool>& stop,
                   QPromise<Batch>& promise) {
    Batch batch;
    QElapsedTimer sinceBatch;
    sinceBatch.start();
    DataFolderCheckSummary summary = checkDataFolder(
        QFileInfo(dataFolder).filesystemFilePath(),
        [&](const KitFolderFindings& kit) {
            ++batch.kitFoldersChecked;
            if (!kit.findings.empty()) {
                batch.rows.append(findingRows(kit));
            }
            // The first kit folder at once, so the count shows as soon as the check starts.
            if (batch.kitFoldersChecked == 1 || sinceBatch.elapsed() >= kBatchMilliseconds) {
                promise.addResult(
                    Batch{std::exchange(batch.rows, {}), batch.kitFoldersChecked, {}});
                sinceBatch.restart();
            }
        },
        stop);
    batch.summary = std::move(summary);
    promise.addResult(std::move(batch));
}

} // namespace vestora
