// One check of a data folder beside the window: the findings come back to the UI thread in
// batches, a few times a second, so a big data folder never stalls the window.
#pragma once

#include "check/datafoldercheck.h"
#include "check/ui/findingsmodel.h"
#include "shell/jobs/jobs.h"

#include <QList>
#include <QObject>
#include <QString>

#include <atomic>
#include <memory>
#include <optional>

namespace vestora {

class CheckRun : public QObject {
    Q_OBJECT
public:
    // A check of dataFolder for parent, not yet started: connect to its signals, then start
    // it.
    CheckRun(const QString& dataFolder, QObject* parent);
    // Stops the check and waits for none: it ends on its own, soon, and what it still finds
    // goes nowhere.
    ~CheckRun() override;
    CheckRun(const CheckRun&) = delete;
    CheckRun& operator=(const CheckRun&) = delete;

    void start();

    // Asks the check to stop soon; finished still follows, saying cancelled.
    void cancel() { *stop_ = true; }

signals:
    // Rows found since the last batch, and how many kit folders have been checked so far.
    void progressed(const QList<vestora::FindingRow>& rows, qsizetype kitFoldersChecked);
    // The last signal of the run.
    void finished(const vestora::DataFolderCheckSummary& summary);

private:
    struct Batch {
        QList<FindingRow> rows;
        qsizetype kitFoldersChecked = 0;
        std::optional<DataFolderCheckSummary> summary; // in the last batch alone
    };
    static void run(const QString& dataFolder, const std::atomic<bool>& stop,
                    QPromise<Batch>& promise);

    QString dataFolder_;
    // The core's walk and its readers look at this flag, not at the promise.
    std::shared_ptr<std::atomic<bool>> stop_ = std::make_shared<std::atomic<bool>>(false);
    Jobs<Batch> job_{this, slowWorkPool(), JobResults::LatestOnly};
};

} // namespace vestora
