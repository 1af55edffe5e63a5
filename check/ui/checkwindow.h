// The report of a data folder check: every kit folder's findings in a table that sorts and
// filters, problems alone until notes are asked for, a summary of what is shown and what is
// hidden, and the progress of the check while it runs off the UI thread. It knows the data
// folder only; "select this kit" goes out as kitChosen. Esc and Ctrl+W close it.
#pragma once

#include "check/datafoldercheck.h"
#include "shell/words/errorreporter.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class QCheckBox;
class QComboBox;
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

    // Qt's save dialog for a CSV file.
    [[nodiscard]] static QString chooseFileWithQt(QWidget* parent, const QString& title,
                                                  const QString& suggested);

    // A window of its own that parent owns: it goes with parent and is discarded when closed.
    // Failures go to the user through report; "Export CSV…" asks chooser for the file.
    explicit CheckWindow(ErrorReporter report, QWidget* parent = nullptr,
                         FileChooser chooser = chooseFileWithQt);
    // Stops a running check and waits for none.
    ~CheckWindow() override;

    // Checks dataFolder anew, dropping the rows of an earlier check and stopping one that
    // still runs.
    void check(const QString& dataFolder);

    [[nodiscard]] const QString& dataFolder() const { return dataFolder_; }
    [[nodiscard]] bool running() const { return running_; }

    // Stops the running check; the rows found so far stay.
    void cancel();

    // "Export CSV…": writes the table as it is shown (sorted and filtered) to a file the user
    // chooses, whole or not at all, and says in the window where and how many rows; a failed
    // write is reported, naming the file and the reason.
    void exportCsv();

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
    void setShowNotes(bool show);
    void refreshKindFilter();
    void fitFolderColumn(const QList<FindingRow>& rows);
    void updateSummary();
    void setStatus(const QString& text);

    QString dataFolder_;
    FindingsModel* model_;
    FindingsFilter* proxy_;
    QLineEdit* filter_;
    QTimer* filterDelay_;
    QCheckBox* showNotes_;
    QComboBox* kindFilter_;
    QTableView* table_;
    QLabel* summary_;
    QLabel* status_;
    QProgressBar* progress_;
    QPushButton* cancelButton_;
    QPushButton* exportButton_;
    QPointer<CheckRun> run_;
    bool running_ = false;
    // What the check found so far, or in all; the summary adds what the table shows of it.
    QString checkText_;
    qsizetype kitsWithProblems_ = 0;
    QString lastFolderWithProblems_;
    // The widest kit folder text so far, and whether the user sized the column since.
    int folderTextWidth_ = 0;
    int folderColumnWidth_ = 0; // as last set here
    bool folderColumnSizedByUser_ = false;
    FileChooser chooser_;
    ErrorReporter reportError_;
};

// What a finished check found: "120 kit folders checked, 7 with problems: 9 problems, 80
// notes."; a stopped check says so, one that could not start says why, and one that found no
// kit folder asks whether the folder is a data folder.
QString checkSummaryText(const DataFolderCheckSummary& summary, const QString& dataFolder);

} // namespace vestora
