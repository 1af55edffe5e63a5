// Apply to Kits: chosen fields with their values, written into a chosen set of kit folders,
// each kit file changed as little as possible, with a preview before and a report after, and
// an undo of the last batch while the window stays open.
#pragma once

#include "apply/kitbatch.h"
#include "kitconfig/kitvalues.h"

#include <QFutureWatcher>
#include <QThreadPool>
#include <QWidget>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QListView;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;
class QTimer;

namespace vestora {

class KitCheckFilter;
class KitCheckList;

// What one kit of a batch came to: its plan (bytes kept only for a kit written, for the
// undo) and what writing or restoring it did.
struct BatchKit {
    KitPlan plan;
    KitWriteResult result;
};

class ApplyWindow : public QWidget {
    Q_OBJECT
public:
    explicit ApplyWindow(QWidget* parent = nullptr);
    ~ApplyWindow() override;
    ApplyWindow(const ApplyWindow&) = delete;
    ApplyWindow& operator=(const ApplyWindow&) = delete;

    // Shows values as the fields to apply, checking those in chosen, and lists the kit
    // folders of dataFolder beside the window, showing those matching filter.
    void open(const QString& dataFolder, const EditorTexts& values, const FieldSet& chosen,
              const QString& filter);
    [[nodiscard]] const QString& dataFolder() const { return dataFolder_; }

    // Whether the last batch can be undone: until the window closes or the next batch.
    [[nodiscard]] bool canUndo() const { return !lastBatch_.empty() && !busy(); }
    // Puts back the old bytes of each kit the last batch wrote, where the file still holds
    // what the batch wrote.
    void undoBatch();
    // Stops what runs: listing, preview, apply or undo; what was written stays written.
    void cancel();
    [[nodiscard]] bool busy() const;

signals:
    void undoAvailableChanged(bool available);
    // Kit folders (absolute paths) whose config.txt a batch or its undo wrote.
    void kitsWritten(const QStringList& folders);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void createFields();
    void createKits();
    void listed();
    [[nodiscard]] std::vector<FieldAssignment> assignments() const;
    void schedulePreview();
    void preview();
    void apply();
    void batchEnded();
    void showCounts();
    void showProgress(int kits);
    void showBusy(int kits);
    void setUndo(std::vector<KitPlan> batch);

    QString dataFolder_;
    EditorTexts values_;
    QTableWidget* fields_;
    QLineEdit* filter_;
    QPushButton* checkAllShown_;
    QPushButton* checkNone_;
    QListView* kitView_;
    QLabel* kitCount_;
    QPlainTextEdit* preview_;
    QLabel* summary_;
    QProgressBar* progress_;
    QPushButton* applyButton_;
    QPushButton* cancelButton_;
    QPushButton* closeButton_;
    KitCheckList* kits_;
    KitCheckFilter* shown_;
    QTimer* previewTimer_;

    // One worker: the batch's writes go one after another, and a new job waits for the
    // one cancelled before it.
    QThreadPool pool_;
    std::shared_ptr<std::atomic<bool>> listingStop_;
    QFutureWatcher<KitFolderList> listing_;
    QFutureWatcher<KitPlan> previewing_;
    QFutureWatcher<BatchKit> writing_;
    bool writingUndo_ = false;
    bool listingPending_ = false;
    bool writingPending_ = false;
    std::vector<KitPlan> lastBatch_;
};

} // namespace vestora
