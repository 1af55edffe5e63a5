#include "check/ui/checkwindow.h"

#include "check/ui/checkrun.h"
#include "check/ui/findingsmodel.h"
#include "kitconfig/fieldtable.h"
#include "shell/files/atomicwrite.h"
#include "shell/widgets/accessiblerole.h"
#include "shell/widgets/centreonscreen.h"
#include "shell/widgets/clearbutton.h"
#include "shell/widgets/closekeys.h"
#include "shell/widgets/programicon.h"
#include "shell/widgets/skin.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStandardPaths>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>
#include <string_view>

namespace vestora {
namespace {

constexpr int kFilterDelayMilliseconds = 250;
// The kit folder column grows to its longest path up to this share of the table's width;
// beyond it a path loses its start, never the kit folder's own name at its end.
constexpr int kFolderColumnShare = 45;
constexpr int kFolderColumnMinimum = 220;
constexpr int kCellPadding = 16;
// A header's text from its section's edges; the English headers fit their designed widths.
constexpr int kHeaderPadding = 12;
// The kind filter's data for "All kinds".
constexpr int kAllKinds = -1;

// one and many hold %1, the count, and are marked for translation where they are given.
QString counted(qsizetype count, const char* one, const char* many) {
    return QCoreApplication::translate("vestora::CheckWindow", count == 1 ? one : many).arg(count);
}

// Wide enough for the columns side by side, within the screen of window.
QSize wantedSize(const QWidget& window) {
    const QSize wanted(1240, 560);
    const QScreen* shown = window.screen();
    return shown ? wanted.boundedTo(shown->availableSize() - QSize(40, 80)) : wanted;
}

// "120 kit folders checked, 7 with problems"
QString foldersText(qsizetype checked, qsizetype withProblems) {
    return QCoreApplication::translate("vestora::CheckWindow", "%1, %2 with problems")
        .arg(counted(checked, QT_TRANSLATE_NOOP("vestora::CheckWindow", "%1 kit folder checked"),
                     QT_TRANSLATE_NOOP("vestora::CheckWindow", "%1 kit folders checked")))
        .arg(withProblems);
}

// The kit folder column cuts a long path at its start: the team and the kit (ga, gb, pa,
// pb) at its end tell the rows apart.
class LeftElidingDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        option->textElideMode = Qt::ElideLeft;
    }
};

} // namespace

QString checkSummaryText(const DataFolderCheckSummary& summary, const QString& dataFolder) {
    if (!summary.error.empty()) {
        // The folder's name and the system's reason, UTF-8 on every system.
        return QCoreApplication::translate("vestora::CheckWindow", "Could not check %1")
            .arg(QString::fromStdString(summary.error));
    }
    if (summary.kitFolders == 0 && !summary.cancelled) {
        return QCoreApplication::translate("vestora::CheckWindow",
                                           "No kit folder found under %1: is it a data folder?")
            .arg(QDir::toNativeSeparators(dataFolder));
    }
    //: %1 says the kit folders checked, %2 the problems and %3 the notes found.
    QString text =
        QCoreApplication::translate("vestora::CheckWindow", "%1: %2, %3.")
            .arg(foldersText(static_cast<qsizetype>(summary.kitFolders),
                             static_cast<qsizetype>(summary.kitFoldersWithProblems)),
                 counted(static_cast<qsizetype>(summary.findingsAt(FindingLevel::Problem)),
                         QT_TRANSLATE_NOOP("vestora::CheckWindow", "%1 problem"),
                         QT_TRANSLATE_NOOP("vestora::CheckWindow", "%1 problems")),
                 counted(static_cast<qsizetype>(summary.findingsAt(FindingLevel::Note)),
                         QT_TRANSLATE_NOOP("vestora::CheckWindow", "%1 note"),
                         QT_TRANSLATE_NOOP("vestora::CheckWindow", "%1 notes")));
    if (summary.cancelled) {
        text = QCoreApplication::translate("vestora::CheckWindow", "Stopped. %1").arg(text);
    }
    return text;
}

QString CheckWindow::chooseFileWithQt(QWidget* parent, const QString& title,
                                      const QString& suggested) {
    return QFileDialog::getSaveFileName(
        parent, title, suggested,
        QCoreApplication::translate("vestora::CheckWindow", "CSV files (*.csv);;All files (*)"));
}

CheckWindow::CheckWindow(ErrorReporter report, QWidget* parent, FileChooser chooser)
    : QWidget(parent, Qt::Window), model_(new FindingsModel(this)),
      proxy_(new FindingsFilter(*model_, this)), filter_(new QLineEdit(this)),
      filterDelay_(new QTimer(this)), showNotes_(new QCheckBox(tr("Show notes too"), this)),
      kindFilter_(new QComboBox(this)), table_(new QTableView(this)), summary_(new QLabel(this)),
      status_(new QLabel(this)), progress_(new QProgressBar(this)),
      cancelButton_(new QPushButton(tr("Cancel"), this)),
      exportButton_(new QPushButton(tr("Export CSV…"), this)), chooser_(std::move(chooser)),
      reportError_(std::move(report)) {
    setObjectName(QStringLiteral("CheckWindow"));
    // A window of its own, not a part of one: Qt announces a plain widget as a filler.
    announceClassAs(staticMetaObject.className(), QAccessible::Window);
    setWindowIcon(programIcon());
    setAttribute(Qt::WA_DeleteOnClose);

    filter_->setObjectName(QStringLiteral("Filter"));
    filter_->setPlaceholderText(tr("Filter: show the rows holding this text"));
    addNamedClearButton(*filter_, tr("Clear filter"));
    filter_->setAccessibleName(tr("Filter"));
    // Applied once typing pauses, not at every key: each pass goes over every row.
    filterDelay_->setSingleShot(true);
    filterDelay_->setInterval(kFilterDelayMilliseconds);
    const auto applyText = [this] {
        filterDelay_->stop();
        proxy_->setText(filter_->text());
        updateSummary();
    };
    connect(filter_, &QLineEdit::textChanged, filterDelay_, qOverload<>(&QTimer::start));
    connect(filterDelay_, &QTimer::timeout, this, applyText);
    connect(filter_, &QLineEdit::returnPressed, this, applyText);

    kindFilter_->setObjectName(QStringLiteral("KindFilter"));
    kindFilter_->setAccessibleName(tr("Kind"));
    kindFilter_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    kindFilter_->addItem(tr("All kinds"), kAllKinds);
    connect(kindFilter_, &QComboBox::currentIndexChanged, this, [this] {
        const int kind = kindFilter_->currentData().toInt();
        proxy_->setKind(kind == kAllKinds ? std::nullopt
                                          : std::optional(static_cast<FindingKind>(kind)));
        updateSummary();
    });
    showNotes_->setObjectName(QStringLiteral("ShowNotes"));
    showNotes_->setToolTip(
        tr("Notes are lines the editor does not know, such as notes and keys of other programs: a "
           "save keeps them, and the game ignores them or reads them on its own"));
    connect(showNotes_, &QCheckBox::toggled, this, &CheckWindow::setShowNotes);

    table_->setObjectName(QStringLiteral("Findings"));
    table_->setAccessibleName(tr("Findings"));
    table_->setModel(proxy_);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setAlternatingRowColors(true);
    table_->setWordWrap(false);
    table_->setItemDelegateForColumn(FindingsModel::Folder, new LeftElidingDelegate(table_));
    table_->verticalHeader()->hide();
    // Fixed row heights and column widths: measuring tens of thousands of rows would stall.
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
    QHeaderView* header = table_->horizontalHeader();
    header->setStretchLastSection(true);
    header->setSortIndicatorClearable(true);
    header->setSortIndicator(-1, Qt::AscendingOrder);
    // The kind column fits the longest kind's title.
    int kindWidth = 0;
    for (std::size_t kind = 0; kind < kFindingKindCount; ++kind) {
        kindWidth = std::max(kindWidth, table_->fontMetrics().horizontalAdvance(
                                            findingKindTitle(static_cast<FindingKind>(kind))));
    }
    // The key column fits the longest key ("back.number.style").
    int keyWidth = 0;
    for (const KitField& field : kKitFields) {
        keyWidth = std::max(keyWidth, table_->fontMetrics().horizontalAdvance(QString::fromLatin1(
                                          field.key.data(), static_cast<int>(field.key.size()))));
    }
    const int widths[] = {kFolderColumnMinimum,    45,  65, kindWidth + kCellPadding,
                          keyWidth + kCellPadding, 170, 150};
    // No column narrower than its header, nor the level's than its titles: a translation's
    // words may be longer than the English ones.
    const auto textWidth = [this](const QString& text) {
        return table_->fontMetrics().horizontalAdvance(text) + kHeaderPadding;
    };
    const int levelWidth = std::max(textWidth(findingLevelTitle(FindingKind::MissingKey)),
                                    textWidth(findingLevelTitle(FindingKind::UnknownLine)));
    for (int column = 0; column < static_cast<int>(std::size(widths)); ++column) {
        int width = std::max(
            widths[column],
            textWidth(model_->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString()));
        if (column == FindingsModel::Level) {
            width = std::max(width, levelWidth);
        }
        table_->setColumnWidth(column, width);
    }
    // Once the user sizes the kit folder column, the check's rows leave it as it is.
    connect(header, &QHeaderView::sectionResized, this, [this](int column, int, int width) {
        if (column == FindingsModel::Folder && width != folderColumnWidth_) {
            folderColumnSizedByUser_ = true;
        }
    });
    // Rows stay in the order of the walk until a header is clicked.
    table_->setSortingEnabled(true);
    connect(table_, &QTableView::activated, this, &CheckWindow::chooseRow);

    summary_->setObjectName(QStringLiteral("Summary"));
    summary_->setWordWrap(true);
    summary_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    status_->setObjectName(QStringLiteral("Status"));
    status_->setWordWrap(true);
    status_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    status_->hide();
    progress_->setObjectName(QStringLiteral("Progress"));
    progress_->setRange(0, 0);
    progress_->setTextVisible(false);
    progress_->setMaximumWidth(160);
    progress_->setAccessibleName(tr("Checking"));
    cancelButton_->setObjectName(QStringLiteral("Cancel"));
    connect(cancelButton_, &QPushButton::clicked, this, &CheckWindow::cancel);
    exportButton_->setObjectName(QStringLiteral("ExportCsv"));
    exportButton_->setToolTip(tr("Writes the rows as shown, sorted and filtered"));
    connect(exportButton_, &QPushButton::clicked, this, &CheckWindow::exportCsv);

    addCloseKeys(*this);

    auto* top = new QHBoxLayout;
    top->addWidget(filter_, 1);
    top->addWidget(kindFilter_);
    top->addWidget(showNotes_);
    auto* texts = new QVBoxLayout;
    texts->addWidget(summary_);
    texts->addWidget(status_);
    auto* bottom = new QHBoxLayout;
    bottom->addLayout(texts, 1);
    bottom->addWidget(progress_);
    bottom->addWidget(cancelButton_);
    bottom->addWidget(exportButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(table_, 1);
    layout->addLayout(bottom);

    // At its size hint, wider than Qt opens a window of itself (two thirds of the screen), so
    // the columns fit side by side.
    centreOnScreen(*this);
    if (const QScreen* shown = screen()) {
        resize(wantedSize(*this));
        move(shown->availableGeometry().center() - rect().center());
    }
    showRunning(false);
    wearSkin(*this);
}

CheckWindow::~CheckWindow() = default;

QSize CheckWindow::sizeHint() const {
    return wantedSize(*this);
}

void CheckWindow::check(const QString& dataFolder) {
    if (run_) {
        // The stopped run ends on its own; nothing it still sends reaches this window.
        run_->disconnect(this);
        run_->cancel();
        run_->deleteLater();
    }
    dataFolder_ = dataFolder;
    setWindowTitle(tr("Check data folder - %1").arg(QDir::toNativeSeparators(dataFolder)));
    model_->clear();
    kitsWithProblems_ = 0;
    lastFolderWithProblems_.clear();
    folderTextWidth_ = 0;
    setStatus({});
    refreshKindFilter();
    // Connected before it starts: a check of a missing folder can end at once.
    run_ = new CheckRun(dataFolder, this);
    connect(run_, &CheckRun::progressed, this, &CheckWindow::addRows);
    connect(run_, &CheckRun::finished, this, &CheckWindow::finish);
    run_->start();
    checkText_ = tr("Checking…");
    updateSummary();
    showRunning(true);
}

void CheckWindow::cancel() {
    // After finish the run may be gone, so running_ guards the pointer. The button is disabled
    // because stopping takes a moment; running_ stays true until finish arrives.
    if (running_) {
        run_->cancel();
        cancelButton_->setEnabled(false);
    }
}

void CheckWindow::addRows(const QList<FindingRow>& rows, qsizetype kitFoldersChecked) {
    // A kit folder's rows come together, in one batch.
    for (const FindingRow& row : rows) {
        if (findingLevel(row.kind) == FindingLevel::Problem &&
            (kitsWithProblems_ == 0 || row.folder != lastFolderWithProblems_)) {
            ++kitsWithProblems_;
            lastFolderWithProblems_ = row.folder;
        }
    }
    model_->append(rows);
    fitFolderColumn(rows);
    refreshKindFilter();
    checkText_ = tr("Checking… %1.").arg(foldersText(kitFoldersChecked, kitsWithProblems_));
    updateSummary();
}

void CheckWindow::finish(const DataFolderCheckSummary& summary) {
    checkText_ = checkSummaryText(summary, dataFolder_);
    updateSummary();
    showRunning(false);
    emit checkEnded();
}

void CheckWindow::showRunning(bool running) {
    running_ = running;
    progress_->setVisible(running);
    cancelButton_->setVisible(running);
    cancelButton_->setEnabled(running);
    // Export waits for the end of the check, so a file cannot hold half a report.
    exportButton_->setEnabled(!running);
}

void CheckWindow::setShowNotes(bool show) {
    proxy_->setShowNotes(show);
    refreshKindFilter();
    updateSummary();
}

// "All kinds", then each kind the table can show with its count, in the kind table's order.
// The kind chosen stays chosen while counts change; a kind no longer shown (a note's, once
// notes are hidden) gives way to "All kinds".
void CheckWindow::refreshKindFilter() {
    QList<int> kinds;
    QStringList texts;
    qsizetype all = 0;
    for (std::size_t i = 0; i < kFindingKindCount; ++i) {
        const auto kind = static_cast<FindingKind>(i);
        const qsizetype count = model_->countOf(kind);
        if (count > 0 && (proxy_->showsNotes() || findingLevel(kind) == FindingLevel::Problem)) {
            kinds += static_cast<int>(i);
            texts += findingKindTitle(kind) + QStringLiteral(" (") + QString::number(count) +
                     QLatin1Char(')');
            all += count;
        }
    }
    kinds.prepend(kAllKinds);
    texts.prepend(tr("All kinds (%1)").arg(all));
    bool sameKinds = kindFilter_->count() == kinds.size();
    for (int i = 0; sameKinds && i < kinds.size(); ++i) {
        sameKinds = kindFilter_->itemData(i).toInt() == kinds[i];
    }
    if (sameKinds) {
        for (int i = 0; i < kinds.size(); ++i) {
            if (kindFilter_->itemText(i) != texts[i]) {
                kindFilter_->setItemText(i, texts[i]);
            }
        }
        return;
    }
    const int chosen = kindFilter_->currentData().toInt();
    {
        const QSignalBlocker quiet(kindFilter_);
        kindFilter_->clear();
        for (int i = 0; i < kinds.size(); ++i) {
            kindFilter_->addItem(texts[i], kinds[i]);
        }
        kindFilter_->setCurrentIndex(std::max(kindFilter_->findData(chosen), 0));
    }
    if (kindFilter_->currentData().toInt() != chosen) {
        proxy_->setKind(std::nullopt);
    }
}

void CheckWindow::fitFolderColumn(const QList<FindingRow>& rows) {
    const QFontMetrics metrics = table_->fontMetrics();
    const QString* last = nullptr;
    for (const FindingRow& row : rows) {
        // A kit folder's rows come one after another: each path is measured once.
        if (last == nullptr || row.folder != *last) {
            folderTextWidth_ = std::max(folderTextWidth_, metrics.horizontalAdvance(row.folder));
            last = &row.folder;
        }
    }
    if (folderColumnSizedByUser_) {
        return;
    }
    const int limit =
        std::max(kFolderColumnMinimum, table_->viewport()->width() * kFolderColumnShare / 100);
    const int wanted = std::clamp(folderTextWidth_ + kCellPadding, kFolderColumnMinimum, limit);
    if (wanted > table_->columnWidth(FindingsModel::Folder)) {
        folderColumnWidth_ = wanted;
        table_->setColumnWidth(FindingsModel::Folder, wanted);
    }
}

// What the check found, then how much of it the table shows and what hides the rest:
// "… Showing 8 of 164 findings; hidden: 156 notes."
void CheckWindow::updateSummary() {
    const qsizetype total = model_->rowCount();
    const qsizetype shown = proxy_->rowCount();
    const qsizetype hiddenNotes = proxy_->showsNotes() ? 0 : model_->countAt(FindingLevel::Note);
    const qsizetype filteredOut = total - hiddenNotes - shown;
    QString text = checkText_;
    if (total > 0 && shown == total) {
        text += tr(" Showing all %1.")
                    .arg(counted(total, QT_TRANSLATE_NOOP("vestora::CheckWindow", "%1 finding"),
                                 QT_TRANSLATE_NOOP("vestora::CheckWindow", "%1 findings")));
    } else if (total > 0) {
        QStringList hidden;
        if (hiddenNotes > 0) {
            hidden += counted(hiddenNotes, QT_TRANSLATE_NOOP("vestora::CheckWindow", "%1 note"),
                              QT_TRANSLATE_NOOP("vestora::CheckWindow", "%1 notes"));
        }
        if (filteredOut > 0) {
            hidden += tr("%1 by the filters").arg(filteredOut);
        }
        //: %1 rows shown of %2 findings; %3 lists what is hidden.
        text += tr(" Showing %1 of %2; hidden: %3.")
                    .arg(QString::number(shown),
                         counted(total, QT_TRANSLATE_NOOP("vestora::CheckWindow", "%1 finding"),
                                 QT_TRANSLATE_NOOP("vestora::CheckWindow", "%1 findings")),
                         hidden.join(QStringLiteral(", ")));
    }
    summary_->setText(text);
}

void CheckWindow::chooseRow(const QModelIndex& index) {
    if (!index.isValid()) {
        return;
    }
    const FindingRow& row = model_->row(proxy_->mapToSource(index).row());
    if (!row.folderOpenable) {
        reportError_(this, tr("%1 cannot be opened: a folder name on its path is not valid UTF-8 "
                              "(shown here with \uFFFD). Rename the folder, then check the data "
                              "folder again.")
                               .arg(QDir::toNativeSeparators(row.folder)));
        return;
    }
    emit kitChosen(row.folder.isEmpty() ? dataFolder_ : QDir(dataFolder_).filePath(row.folder));
}

void CheckWindow::exportCsv() {
    const QString suggested =
        QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
            .filePath(QFileInfo(dataFolder_).fileName() + QStringLiteral(" check.csv"));
    const QString path = chooser_(this, tr("Export CSV"), suggested);
    if (path.isEmpty()) {
        return;
    }
    const QByteArray bytes = findingsCsv(*proxy_);
    // A link in the file's place is followed only to a file in the folder chosen.
    if (const Result<FileSaved> saved =
            saveFileAtomically(path, std::string_view(bytes.constData(), bytes.size()),
                               QFileInfo(path).absolutePath());
        !saved) {
        setStatus({});
        reportError_(this, saveFailureText(path, saved.failure()));
        return;
    }
    setStatus(
        tr("Exported %1 to %2.")
            .arg(counted(proxy_->rowCount(), QT_TRANSLATE_NOOP("vestora::CheckWindow", "%1 row"),
                         QT_TRANSLATE_NOOP("vestora::CheckWindow", "%1 rows")),
                 QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath())));
}

void CheckWindow::setStatus(const QString& text) {
    status_->setText(text);
    // Shown only while it says something: an empty line is an empty object to a screen reader.
    status_->setVisible(!text.isEmpty());
}

} // namespace vestora
