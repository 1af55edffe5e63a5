// One check of a data folder on a thread of its own: the findings come back to the UI
// thread in batches, a few times a second, so a big data folder never stalls the window.
#pragma once

#include "check/datafoldercheck.h"
#include "check/ui/findingsmodel.h"

#include <QList>
#include <QObject>
#include <QString>

#include <atomic>

class QThread;

namespace vestora {

class CheckRun : public QObject {
    Q_OBJECT
public:
    // A check of dataFolder, not yet started: connect to its signals, then start it. Once
    // started, the run deletes itself when its thread has ended, after finished; keep a
    // QPointer to it.
    static CheckRun* create(const QString& dataFolder);
    void start();

    // Asks the check to stop soon; finished still follows, saying cancelled.
    void cancel() { cancel_ = true; }

    // Waits at most milliseconds for the thread to end; whether it has.
    bool wait(int milliseconds);

signals:
    // Rows found since the last batch, and how many kit folders have been checked so far.
    void progressed(const QList<vestora::FindingRow>& rows, qsizetype kitFoldersChecked);
    // The last signal of the run.
    void finished(const vestora::DataFolderCheckSummary& summary);

private:
    explicit CheckRun(const QString& dataFolder);
    void run();

    QString dataFolder_;
    std::atomic<bool> cancel_{false};
    QThread* thread_ = nullptr;
};

} // namespace vestora
