// The report of a data folder check: every kit folder's findings in a table that sorts and
// filters, a summary, and the progress of the check while it runs off the UI thread. It
// knows the data folder only; "select this kit" goes out as kitChosen.
#pragma once

#include "kitconfig/datafoldercheck.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableView;
class QTimer;

namespace vestora {

class CheckRun;
class FindingsFilter;
class FindingsModel;
struct FindingRow;

class CheckWindow : public QWidget {
    Q_OBJECT
public:
    // Asks the user where to save, suggesting suggested; an empty text for a cancel.
    using FileChooser =
        std::function<QString(QWidget* parent, const QString& title, const QString& suggested)>;

    // A window of its own that parent owns: it goes with parent and is discarded when closed.
    explicit CheckWindow(QWidget* parent = nullptr);
    // Stops a running check, waiting only briefly for it.
    ~CheckWindow() override;

    // Checks dataFolder anew, dropping the rows of an earlier check and stopping one that
    // still runs.
    void check(const QString& dataFolder);

    [[nodiscard]] const QString& dataFolder() const { return dataFolder_; }
    [[nodiscard]] bool running() const { return running_; }

    // Stops the running check; the rows found so far stay.
    void cancel();

    // "Export CSV…": writes the table as it is shown (sorted and filtered) to a file the user
    // chooses, whole or not at all; a failed write is reported, naming the file and the reason.
    void exportCsv();

    // Replaces Qt's save dialog, so that tests can answer it.
    void setFileChooser(FileChooser chooser);

    // Wide enough for the columns side by side, within the screen; the window opens at it.
    [[nodiscard]] QSize sizeHint() const override;

signals:
    // The absolute path of a kit folder whose row was double-clicked (or chosen with Enter).
    void kitChosen(const QString& folder);
    // The check has ended, through or stopped.
    void checkEnded();

private:
    void addRows(const QList<FindingRow>& rows, qsizetype kitFoldersChecked);
    void finish(const DataFolderCheckSummary& summary);
    void chooseRow(const QModelIndex& index);
    void showRunning(bool running);

    QString dataFolder_;
    FindingsModel* model_;
    FindingsFilter* proxy_;
    QLineEdit* filter_;
    QTimer* filterDelay_;
    QTableView* table_;
    QLabel* summary_;
    QProgressBar* progress_;
    QPushButton* cancelButton_;
    QPushButton* exportButton_;
    QPointer<CheckRun> run_;
    bool running_ = false;
    qsizetype kitsWithFindings_ = 0;
    QString lastFolderWithFindings_;
    FileChooser chooser_;
};

// The summary line of a finished check: "120 kit folders checked, 7 with findings: 3 missing
// key, 4 value not in list"; a stopped check says so, one that could not start says why.
QString checkSummaryText(const DataFolderCheckSummary& summary);

} // namespace vestora
