/*
 * Runs one window that writes chosen field values into many kit folders. open() fills the field
 * table and starts a listing job, whose end in listed() fills the check list. Each change of a
 * check restarts a short timer that leads to preview(), while apply() and undoBatch() start write
 * jobs that both end in batchEnded(). The jobs run on a pool of one thread and work on copies of
 * what they need; their results return through three future watchers, whose handlers update the
 * widgets. Two pending flags, set as a listing or a write starts and cleared in its end handler,
 * decide when Apply and the undo are available.
 */
#include "apply/ui/applywindow.h"

#include "apply/ui/batchtexts.h"
#include "apply/ui/kitchecklist.h"
#include "shell/files/eightbit.h"
#include "shell/jobs/jobs.h"
#include "shell/widgets/accessiblerole.h"
#include "shell/widgets/clearbutton.h"
#include "shell/widgets/programicon.h"
#include "shell/widgets/skin.h"
#include "shell/words/fieldcaption.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QTextCursor>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <atomic>

namespace vestora {
namespace {

// A preview waits for the user to stop clicking check boxes before reading the kits.
constexpr int kPreviewDelayMilliseconds = 250;
// Upper limits for the window's size, not fixed values: the constructor cuts them down to the
// screen's available area.
constexpr int kWidth = 980;
constexpr int kHeight = 660;

// The object name is not translated, unlike the text, so a button can be looked up by it in any
// language. The parent owns the button.
QPushButton* button(const QString& name, const QString& text, QWidget* parent) {
    auto* made = new QPushButton(text, parent);
    made->setObjectName(name);
    return made;
}

} // namespace

// Members are initialised in the order the class declares them, whatever the order written here.
// kits_ has to stay declared before shown_, which is built on *kits_. The widgets, the models and
// the timer have this window as parent, so Qt deletes them with it.
ApplyWindow::ApplyWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), fields_(new QTableWidget(kKitFieldCount, 2, this)),
      filter_(new QLineEdit(this)),
      checkAllShown_(button(QStringLiteral("CheckAllShown"), tr("Check &all shown"), this)),
      checkNone_(button(QStringLiteral("CheckNone"), tr("Check &none"), this)),
      kitView_(new QListView(this)), kitCount_(new QLabel(this)),
      preview_(new QPlainTextEdit(this)), summary_(new QLabel(this)),
      progress_(new QProgressBar(this)),
      applyButton_(button(QStringLiteral("Apply"), tr("A&pply"), this)),
      cancelButton_(button(QStringLiteral("Cancel"), tr("Cancel"), this)),
      closeButton_(button(QStringLiteral("Close"), tr("Close"), this)),
      kits_(new KitCheckList(this)), shown_(new KitCheckFilter(*kits_, this)),
      previewTimer_(new QTimer(this)) {
    setObjectName(QStringLiteral("ApplyToKits"));
    // A window of its own, not a part of one: Qt announces a plain widget as a filler.
    announceClassAs(staticMetaObject.className(), QAccessible::Window);
    setWindowTitle(tr("Apply to Kits"));
    setWindowIcon(programIcon());
    pool_.setMaxThreadCount(1);
    createFields();
    createKits();

    preview_->setObjectName(QStringLiteral("Preview"));
    preview_->setReadOnly(true);
    preview_->setLineWrapMode(QPlainTextEdit::NoWrap);
    preview_->setAccessibleName(tr("What will change"));
    summary_->setObjectName(QStringLiteral("Summary"));
    summary_->setWordWrap(true);
    summary_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    progress_->setObjectName(QStringLiteral("Progress"));
    progress_->setTextVisible(false);
    progress_->setMaximumWidth(160);
    progress_->setAccessibleName(tr("Progress"));
    progress_->hide();
    applyButton_->setToolTip(tr("Writes the checked fields into the checked kits"));
    cancelButton_->setEnabled(false);
    connect(applyButton_, &QPushButton::clicked, this, &ApplyWindow::apply);
    connect(cancelButton_, &QPushButton::clicked, this, &ApplyWindow::cancel);
    connect(closeButton_, &QPushButton::clicked, this, &QWidget::close);

    previewTimer_->setSingleShot(true);
    previewTimer_->setInterval(kPreviewDelayMilliseconds);
    connect(previewTimer_, &QTimer::timeout, this, &ApplyWindow::preview);
    connect(&listing_, &QFutureWatcher<KitFolderList>::finished, this, &ApplyWindow::listed);
    // The range is half open: from 0 and to 2 mean results 0 and 1. As the job adds its results in
    // kit order, to is also the number of kits read so far, so it serves as the progress value.
    connect(&previewing_, &QFutureWatcher<KitPlan>::resultsReadyAt, this, [this](int from, int to) {
        for (int index = from; index < to; ++index) {
            preview_->appendPlainText(planText(previewing_.resultAt(index)));
        }
        progress_->setValue(to);
    });
    connect(&previewing_, &QFutureWatcher<KitPlan>::finished, this, [this] {
        progress_->hide();
        cancelButton_->setEnabled(false);
        // A cancelled preview leaves the summary alone: whoever cancelled it, such as apply() or a
        // newer preview(), may already have put its own text there.
        if (!previewing_.isCanceled()) {
            summary_->setText(previewSummary(previewing_.future().results()));
            // The lines arrived at the end; they are read from the top.
            preview_->moveCursor(QTextCursor::Start);
        }
    });
    connect(&writing_, &QFutureWatcher<BatchKit>::progressValueChanged, progress_,
            &QProgressBar::setValue);
    connect(&writing_, &QFutureWatcher<BatchKit>::finished, this, &ApplyWindow::batchEnded);

    auto* fieldsBox = new QGroupBox(tr("Fields to apply"), this);
    auto* fieldsLayout = new QVBoxLayout(fieldsBox);
    fieldsLayout->addWidget(fields_);
    auto* kitsBox = new QGroupBox(tr("Kits"), this);
    auto* kitsLayout = new QGridLayout(kitsBox);
    kitsLayout->addWidget(filter_, 0, 0, 1, 3);
    kitsLayout->addWidget(kitView_, 1, 0, 1, 3);
    kitsLayout->addWidget(kitCount_, 2, 0);
    kitsLayout->addWidget(checkAllShown_, 2, 1);
    kitsLayout->addWidget(checkNone_, 2, 2);
    kitsLayout->setColumnStretch(0, 1);
    auto* top = new QHBoxLayout;
    // Spare width is shared 2 to 3 between fields and kits, and spare height below 3 to 2 between
    // this row and the preview.
    top->addWidget(fieldsBox, 2);
    top->addWidget(kitsBox, 3);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(summary_, 1);
    bottom->addWidget(progress_);
    bottom->addWidget(applyButton_);
    bottom->addWidget(cancelButton_);
    bottom->addWidget(closeButton_);
    auto* previewLabel = new QLabel(tr("What will change:"), this);
    previewLabel->setBuddy(preview_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 3);
    layout->addWidget(previewLabel);
    layout->addWidget(preview_, 2);
    layout->addLayout(bottom);
    // Larger than its hint, so the paths and the preview's lines show whole, and centred.
    const QRect area = screen()->availableGeometry();
    // On an available area of 1920 by 1040 at the origin, the window gets its full 980 by 660 with
    // its corner at 470, 190. On one of 800 by 600 it takes just that size.
    QRect frame(0, 0, std::min(kWidth, area.width()), std::min(kHeight, area.height()));
    frame.moveCenter(area.center());
    setGeometry(frame);
    wearSkin(*this);
}

// Waits so that no write goes on after the window is gone. Cancelling first keeps the wait short:
// a preview or write job ends after the kit in hand instead of working through the rest of its
// list.
ApplyWindow::~ApplyWindow() {
    cancel();
    pool_.waitForDone();
}

void ApplyWindow::createFields() {
    fields_->setObjectName(QStringLiteral("Fields"));
    fields_->setAccessibleName(tr("Fields to apply"));
    fields_->setHorizontalHeaderLabels({tr("Field"), tr("Value")});
    fields_->verticalHeader()->hide();
    // Rows as tight as a list's, so more of the 25 show at once.
    fields_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    fields_->horizontalHeader()->setStretchLastSection(true);
    fields_->setSelectionMode(QAbstractItemView::NoSelection);
    fields_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (std::size_t field = 0; field < kKitFieldCount; ++field) {
        const KitField& described = kKitFields[field];
        auto* name = new QTableWidgetItem(fieldCaption(described));
        name->setToolTip(fromEightBit(described.key));
        // The item carries its index into kKitFields because the table is laid out by
        // described.row, which may follow another order. open() and assignments() go from row to
        // field through this number, never through the row itself.
        name->setData(Qt::UserRole, static_cast<int>(field));
        auto* value = new QTableWidgetItem;
        // described.row counts from 1, the table from 0, so a field with row 1 lands in the top
        // line. The rows must cover 1 to kKitFieldCount without gaps or repeats: open() and
        // assignments() use the item of each row without a null check.
        const int row = described.row - 1;
        fields_->setItem(row, 0, name);
        fields_->setItem(row, 1, value);
    }
    fields_->resizeColumnToContents(0);
    // Connected after the rows are filled, so building the table schedules nothing. Only column 0
    // holds check boxes; a change in the value column does not affect what is chosen.
    connect(fields_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (item->column() == 0) {
            schedulePreview();
        }
    });
}

void ApplyWindow::createKits() {
    filter_->setObjectName(QStringLiteral("KitFilter"));
    filter_->setPlaceholderText(tr("Filter: part of a path, or uni/*/ga"));
    addNamedClearButton(*filter_, tr("Clear filter"));
    filter_->setAccessibleName(tr("Filter kits"));
    connect(filter_, &QLineEdit::textChanged, shown_, &KitCheckFilter::setPattern);
    // Has to be connected after setPattern: Qt calls slots in the order they were connected, and
    // showCounts() must count the rows the new pattern leaves.
    connect(filter_, &QLineEdit::textChanged, this, &ApplyWindow::showCounts);
    kitView_->setObjectName(QStringLiteral("Kits"));
    kitView_->setAccessibleName(tr("Kits"));
    kitView_->setModel(shown_);
    kitView_->setUniformItemSizes(true);
    kitView_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    kitCount_->setObjectName(QStringLiteral("KitCount"));
    connect(checkAllShown_, &QPushButton::clicked, shown_, &KitCheckFilter::checkAllShown);
    connect(checkNone_, &QPushButton::clicked, shown_, &KitCheckFilter::checkNone);
    connect(kits_, &KitCheckList::checksChanged, this, [this] {
        showCounts();
        schedulePreview();
    });
}

void ApplyWindow::open(const QString& dataFolder, const EditorTexts& values, const FieldSet& chosen,
                       const QString& filter) {
    // With the same folder and a filled list, the kits and their checks are kept and only the
    // preview is renewed. An empty list, as during a listing or after one that found nothing,
    // makes even the same folder be listed again.
    const bool sameFolder = dataFolder == dataFolder_ && kits_->rowCount() > 0;
    dataFolder_ = dataFolder;
    values_ = values;
    {
        // Each setText, setFlags and setCheckState below could emit itemChanged and restart the
        // preview timer. Only the table widget's own signals are blocked; its model still tells
        // the view to repaint.
        const QSignalBlocker quiet(fields_);
        for (int row = 0; row < fields_->rowCount(); ++row) {
            QTableWidgetItem* name = fields_->item(row, 0);
            const auto field = static_cast<std::size_t>(name->data(Qt::UserRole).toInt());
            const KitField& described = kKitFields[field];
            const bool accepted = fieldValueAccepted(described, values[field]);
            QTableWidgetItem* value = fields_->item(row, 1);
            value->setText(accepted ? fromEightBit(values[field]) : tr("(none)"));
            value->setToolTip(accepted
                                  ? QString()
                                  : tr("The loaded kit shows no value here; the field takes %1")
                                        .arg(fromEightBit(acceptedValuesText(described))));
            // Without ItemIsEnabled the box is greyed and cannot be clicked. As it is also left
            // unchecked, assignments() never picks up a value that the field does not accept, even
            // if chosen names the field.
            name->setFlags(accepted ? Qt::ItemIsEnabled | Qt::ItemIsUserCheckable
                                    : Qt::ItemIsUserCheckable);
            name->setCheckState(accepted && chosen[field] ? Qt::Checked : Qt::Unchecked);
        }
    }
    fields_->resizeColumnsToContents();
    // Wide enough for both columns with no sideways scrolling, leaving room for the vertical
    // scroll bar: columns of 300 in all, a frame of 1 and a bar of 17 give 300 + 2 + 17 = 319.
    fields_->setMinimumWidth(fields_->horizontalHeader()->length() + fields_->frameWidth() * 2 +
                             fields_->verticalScrollBar()->sizeHint().width());
    filter_->setText(filter);
    filter_->setFocus();
    setWindowTitle(tr("Apply to Kits - %1").arg(QDir::toNativeSeparators(dataFolder)));
    if (sameFolder) {
        schedulePreview();
        return;
    }
    // Must come before listingStop_ is replaced below. Once the old flag is out of reach, an
    // earlier walk could not be told to stop, and the new listing would wait behind it on the
    // single thread.
    cancel();
    kits_->setFolders({});
    preview_->clear();
    summary_->setText(tr("Listing the kits of %1…").arg(QDir::toNativeSeparators(dataFolder)));
    // The number of kits is not known yet, and a range of 0 to 0 makes the bar show activity
    // without a percentage.
    showBusy(0);
    const std::filesystem::path root = QFileInfo(dataFolder).filesystemFilePath();
    // A new flag for each listing, shared with its job. Setting the old one back to false instead
    // could let a cancelled walk carry on.
    listingStop_ = std::make_shared<std::atomic<bool>>(false);
    listingPending_ = true;
    listing_.setFuture(startJob<KitFolderList>(
        pool_, [root, stop = listingStop_](QPromise<KitFolderList>& promise) {
            promise.addResult(listKitFolders(root, *stop));
        }));
}

void ApplyWindow::listed() {
    // Cleared before showCounts() below, which would otherwise still see busy() and keep Apply
    // disabled.
    listingPending_ = false;
    progress_->hide();
    cancelButton_->setEnabled(false);
    // Asking a future without results for one is an error in Qt, so a listing that was cancelled
    // or gave nothing ends here.
    if (listing_.isCanceled() || listing_.future().resultCount() == 0) {
        return;
    }
    const KitFolderList list = listing_.result();
    kits_->setFolders(list.folders);
    // One message is shown, the first that fits: an error, then an empty list, then the first
    // folder that could not be listed.
    if (!list.error.empty()) {
        summary_->setText(fromEightBit(list.error));
    } else if (list.folders.empty()) {
        summary_->setText(tr("%1 holds no kit folder (a folder holding config.txt).")
                              .arg(QDir::toNativeSeparators(dataFolder_)));
    } else if (!list.unlisted.empty()) {
        summary_->setText(tr("Could not list %1; its kits are not shown.")
                              .arg(fromEightBit(list.unlisted.front())));
    } else {
        summary_->setText(tr("Check the fields and the kits; the changes show below."));
    }
    showCounts();
}

std::vector<FieldAssignment> ApplyWindow::assignments() const {
    std::vector<FieldAssignment> chosen;
    for (int row = 0; row < fields_->rowCount(); ++row) {
        const QTableWidgetItem* name = fields_->item(row, 0);
        if (name->checkState() == Qt::Checked) {
            const auto field = static_cast<std::size_t>(name->data(Qt::UserRole).toInt());
            // Takes the value from values_, not from the table, whose cell holds converted text
            // meant for display.
            chosen.push_back({field, values_[field]});
        }
    }
    // The rows were walked in display order; the result is in kKitFields order. If the table shows
    // field 7 above field 2 and both are checked, the list is 2, 7.
    std::sort(chosen.begin(), chosen.end(),
              [](const FieldAssignment& a, const FieldAssignment& b) { return a.field < b.field; });
    return chosen;
}

void ApplyWindow::showCounts() {
    kitCount_->setText(tr("%1 of %2 kits shown, %3 checked")
                           .arg(shown_->rowCount())
                           .arg(kits_->rowCount())
                           .arg(kits_->checkedCount()));
    // The one place that can enable Apply again after showBusy(), so each handler that ends a
    // listing or a write with checks to honour must clear its pending flag and then come here.
    applyButton_->setEnabled(!busy() && kits_->checkedCount() > 0 && !assignments().empty());
}

void ApplyWindow::schedulePreview() {
    showCounts();
    // Starting a running timer begins its wait anew: clicks at 0, 100 and 200 ms lead to one
    // preview, at about 450 ms. The counts and the Apply button do not wait.
    previewTimer_->start();
}

void ApplyWindow::preview() {
    // During a write, the preview pane and the summary belong to the batch, whose report
    // batchEnded() puts there.
    if (writingPending_) {
        return;
    }
    // Done even if nothing is checked now, so an outdated preview adds no more lines. A new job
    // would also have to wait on the single thread until the old one had read all its kits.
    previewing_.cancel();
    preview_->clear();
    const std::vector<std::string> folders = kits_->checkedFolders();
    const std::vector<FieldAssignment> chosen = assignments();
    if (folders.empty() || chosen.empty()) {
        summary_->setText(chosen.empty() ? tr("Check the fields to apply.")
                                         : tr("Check the kits to apply them to."));
        return;
    }
    summary_->setText(tr("Reading %1 kits…").arg(folders.size()));
    // Apply stays available: it reads each kit again as it writes.
    showProgress(static_cast<int>(folders.size()));
    const std::filesystem::path root = QFileInfo(dataFolder_).filesystemFilePath();
    previewing_.setFuture(
        startJob<KitPlan>(pool_, [root, folders, chosen](QPromise<KitPlan>& promise) {
            for (const std::string& folder : folders) {
                if (promise.isCanceled()) {
                    return;
                }
                KitPlan plan = planKit(root, folder, chosen);
                // The preview shows what changes; the bytes are read again when applying.
                plan.oldBytes.clear();
                plan.newBytes.clear();
                promise.addResult(std::move(plan));
            }
        }));
}

void ApplyWindow::apply() {
    // Folders and values are fixed at this moment and copied into the job, so checks changed
    // during the write do not affect the running batch.
    const std::vector<std::string> folders = kits_->checkedFolders();
    const std::vector<FieldAssignment> chosen = assignments();
    if (folders.empty() || chosen.empty()) {
        return;
    }
    // After a batch shorter than the timer's delay, a preview still waiting would run and wipe the
    // report.
    previewTimer_->stop();
    previewing_.cancel();
    setUndo({});
    writingUndo_ = false;
    preview_->clear();
    summary_->setText(tr("Writing %1 kits…").arg(folders.size()));
    showBusy(static_cast<int>(folders.size()));
    const std::filesystem::path root = QFileInfo(dataFolder_).filesystemFilePath();
    writingPending_ = true;
    writing_.setFuture(
        startJob<BatchKit>(pool_, [root, folders, chosen](QPromise<BatchKit>& promise) {
            int done = 0;
            for (const std::string& folder : folders) {
                // Looked at between kits only, so a cancel does not come between planning a kit
                // and writing it.
                if (promise.isCanceled()) {
                    return;
                }
                // Plans the kit anew right before writing instead of using the preview's plan,
                // which has no bytes and may be older than the file.
                BatchKit kit{planKit(root, folder, chosen), {}};
                kit.result = writePlannedKit(root, kit.plan);
                if (!kit.result.written) {
                    // Only a written kit's bytes are kept, for the undo.
                    kit.plan.oldBytes.clear();
                    kit.plan.newBytes.clear();
                }
                promise.addResult(std::move(kit));
                promise.setProgressValue(++done);
            }
        }));
}

void ApplyWindow::undoBatch() {
    if (!canUndo()) {
        return;
    }
    // Copied before setUndo({}) empties lastBatch_. From there on canUndo() is false, so the same
    // undo cannot be started twice.
    std::vector<KitPlan> plans = lastBatch_;
    setUndo({});
    writingUndo_ = true;
    preview_->clear();
    summary_->setText(tr("Putting back %1 kits…").arg(plans.size()));
    showBusy(static_cast<int>(plans.size()));
    // This method is public and can be called from outside the window, yet its progress and its
    // report appear here.
    show();
    raise();
    const std::filesystem::path root = QFileInfo(dataFolder_).filesystemFilePath();
    writingPending_ = true;
    // mutable lets the job move each plan out of its own list rather than copy the kept bytes. The
    // move into the capture empties the local list, so its size is read above, before this.
    writing_.setFuture(startJob<BatchKit>(
        pool_, [root, plans = std::move(plans)](QPromise<BatchKit>& promise) mutable {
            int done = 0;
            for (KitPlan& plan : plans) {
                if (promise.isCanceled()) {
                    return;
                }
                BatchKit kit{std::move(plan), {}};
                kit.result = restorePlannedKit(root, kit.plan);
                promise.addResult(std::move(kit));
                promise.setProgressValue(++done);
            }
        }));
}

void ApplyWindow::batchEnded() {
    // Comes first because canUndo() and showCounts() both ask busy(); otherwise setUndo() below
    // would announce that no undo is available.
    writingPending_ = false;
    progress_->hide();
    cancelButton_->setEnabled(false);
    const QList<BatchKit> kits = writing_.future().results();
    const BatchReport report = batchReport(kits, writingUndo_, writing_.isCanceled());
    preview_->setPlainText(report.details);
    summary_->setText(report.summary);
    QStringList written;
    std::vector<KitPlan> batch;
    for (const BatchKit& kit : kits) {
        if (kit.result.written) {
            written.append(QDir(dataFolder_).filePath(QString::fromStdString(kit.plan.folder)));
            // An undo leaves batch empty, so it cannot itself be undone.
            if (!writingUndo_) {
                batch.push_back(kit.plan);
            }
        }
    }
    // A batch that ended after the window closed cannot be undone: the undo ends with it.
    setUndo(isVisible() ? std::move(batch) : std::vector<KitPlan>());
    showCounts();
    if (!written.isEmpty()) {
        // Sent last, so a receiver that calls back finds the window settled: not busy, with
        // canUndo() already answering for this batch.
        emit kitsWritten(written);
    }
}

// All changes to lastBatch_ go through here, so that each is followed by the signal. It is sent
// even when the availability stays the same.
void ApplyWindow::setUndo(std::vector<KitPlan> batch) {
    lastBatch_ = std::move(batch);
    emit undoAvailableChanged(canUndo());
}

// A running preview does not count as busy: it only reads, and Apply and the undo stay available
// beside it.
bool ApplyWindow::busy() const {
    // Until its end is handled: a future ends before the watcher's signal says so.
    return listingPending_ || writingPending_;
}

void ApplyWindow::showProgress(int kits) {
    progress_->setRange(0, kits);
    progress_->setValue(0);
    progress_->show();
    cancelButton_->setEnabled(true);
}

void ApplyWindow::showBusy(int kits) {
    showProgress(kits);
    applyButton_->setEnabled(false);
}

// Only asks the jobs to stop and returns at once; the tidying up is left to the watchers' finished
// handlers. listingStop_ is null until a folder has first been listed, hence the check.
void ApplyWindow::cancel() {
    if (listingStop_) {
        *listingStop_ = true; // the core's walk looks at its own flag
    }
    listing_.cancel();
    previewing_.cancel();
    writing_.cancel();
}

// The Close button, Escape and the window's own close control all end up here, so the cleanup is
// needed in this one place.
void ApplyWindow::closeEvent(QCloseEvent* event) {
    // What was written stays; the undo ends with the window, as it said.
    cancel();
    setUndo({});
    QWidget::closeEvent(event);
}

void ApplyWindow::keyPressEvent(QKeyEvent* event) {
    // A plain QWidget does not close on Escape as a QDialog does. A key pressed in a child widget
    // arrives here only if that widget leaves it unhandled.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace vestora
