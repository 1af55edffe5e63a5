#include "check/ui/checkwindow.h"

#include "check/ui/checkrun.h"
#include "check/ui/findingsmodel.h"
#include "shell/atomicwrite.h"
#include "shell/centreonscreen.h"
#include "shell/errorreporter.h"
#include "shell/programicon.h"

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
#include <QStandardPaths>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <optional>
#include <string_view>

namespace vestora {
namespace {

// Long enough for a check to notice the cancel (one folder per reader), short enough that
// closing the window never feels stuck; a check held up by a hung disk ends on its own.
constexpr int kCloseWaitMilliseconds = 500;
constexpr int kFilterDelayMilliseconds = 250;

QString counted(qsizetype count, const char* one, const char* many) {
    return QString::number(count) + QLatin1Char(' ') + QString::fromLatin1(count == 1 ? one : many);
}

QString fileChosenWithDialog(QWidget* parent, const QString& title, const QString& suggested) {
    return QFileDialog::getSaveFileName(parent, title, suggested,
                                        QStringLiteral("CSV files (*.csv);;All files (*)"));
}

} // namespace

QString checkSummaryText(const DataFolderCheckSummary& summary) {
    if (!summary.error.empty()) {
        // The folder's name and the system's reason, UTF-8 on every system.
        return QStringLiteral("Could not check ") + QString::fromStdString(summary.error);
    }
    QString text = counted(static_cast<qsizetype>(summary.kitFolders), "kit folder checked",
                           "kit folders checked") +
                   QStringLiteral(", ") +
                   QString::number(static_cast<qsizetype>(summary.kitFoldersWithFindings)) +
                   QStringLiteral(" with findings");
    QStringList kinds;
    for (std::size_t kind = 0; kind < kFindingKindCount; ++kind) {
        if (const std::size_t count = summary.findingsOfKind[kind]; count > 0) {
            kinds += QString::number(count) + QLatin1Char(' ') +
                     QString::fromLatin1(findingKindName(static_cast<FindingKind>(kind)));
        }
    }
    if (!kinds.isEmpty()) {
        text += QStringLiteral(": ") + kinds.join(QStringLiteral(", "));
    }
    if (summary.cancelled) {
        text = QStringLiteral("Stopped. ") + text;
    }
    return text;
}

CheckWindow::CheckWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), model_(new FindingsModel(this)),
      proxy_(new FindingsFilter(*model_, this)), filter_(new QLineEdit(this)),
      filterDelay_(new QTimer(this)), table_(new QTableView(this)), summary_(new QLabel(this)),
      progress_(new QProgressBar(this)),
      cancelButton_(new QPushButton(QStringLiteral("Cancel"), this)),
      exportButton_(new QPushButton(QStringLiteral("Export CSV…"), this)),
      chooser_(fileChosenWithDialog) {
    setObjectName(QStringLiteral("CheckWindow"));
    setWindowIcon(programIcon());
    setAttribute(Qt::WA_DeleteOnClose);

    filter_->setObjectName(QStringLiteral("Filter"));
    filter_->setPlaceholderText(QStringLiteral("Filter: show the rows holding this text"));
    filter_->setClearButtonEnabled(true);
    filter_->setAccessibleName(QStringLiteral("Filter"));
    // Applied once typing pauses, not at every key: each pass goes over every row.
    filterDelay_->setSingleShot(true);
    filterDelay_->setInterval(kFilterDelayMilliseconds);
    connect(filter_, &QLineEdit::textChanged, filterDelay_, qOverload<>(&QTimer::start));
    connect(filterDelay_, &QTimer::timeout, this, [this] { proxy_->setText(filter_->text()); });
    connect(filter_, &QLineEdit::returnPressed, this, [this] {
        filterDelay_->stop();
        proxy_->setText(filter_->text());
    });

    table_->setObjectName(QStringLiteral("Findings"));
    table_->setModel(proxy_);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setAlternatingRowColors(true);
    table_->setWordWrap(false);
    table_->verticalHeader()->hide();
    // Fixed row heights and column widths: measuring tens of thousands of rows would stall.
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
    QHeaderView* header = table_->horizontalHeader();
    header->setStretchLastSection(true);
    header->setSortIndicatorClearable(true);
    header->setSortIndicator(-1, Qt::AscendingOrder);
    const int widths[] = {220, 45, 120, 120, 170, 150};
    for (int column = 0; column < static_cast<int>(std::size(widths)); ++column) {
        table_->setColumnWidth(column, widths[column]);
    }
    // Rows stay in the order of the walk until a header is clicked.
    table_->setSortingEnabled(true);
    connect(table_, &QTableView::activated, this, &CheckWindow::chooseRow);

    summary_->setObjectName(QStringLiteral("Summary"));
    summary_->setWordWrap(true);
    summary_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    progress_->setObjectName(QStringLiteral("Progress"));
    progress_->setRange(0, 0);
    progress_->setTextVisible(false);
    progress_->setMaximumWidth(160);
    progress_->setAccessibleName(QStringLiteral("Checking"));
    cancelButton_->setObjectName(QStringLiteral("Cancel"));
    connect(cancelButton_, &QPushButton::clicked, this, &CheckWindow::cancel);
    exportButton_->setObjectName(QStringLiteral("ExportCsv"));
    exportButton_->setToolTip(QStringLiteral("Writes the rows as shown, sorted and filtered"));
    connect(exportButton_, &QPushButton::clicked, this, &CheckWindow::exportCsv);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(summary_, 1);
    bottom->addWidget(progress_);
    bottom->addWidget(cancelButton_);
    bottom->addWidget(exportButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(filter_);
    layout->addWidget(table_, 1);
    layout->addLayout(bottom);

    centreOnScreen(*this);
    showRunning(false);
}

CheckWindow::~CheckWindow() {
    if (run_) {
        run_->cancel();
        run_->wait(kCloseWaitMilliseconds);
    }
}

QSize CheckWindow::sizeHint() const {
    const QSize wanted(1160, 560);
    const QScreen* shown = screen();
    return shown ? wanted.boundedTo(shown->availableSize() - QSize(40, 80)) : wanted;
}

void CheckWindow::setFileChooser(FileChooser chooser) {
    chooser_ = std::move(chooser);
}

void CheckWindow::check(const QString& dataFolder) {
    if (run_) {
        // The stopped run ends on its own; nothing it still sends reaches this window.
        run_->disconnect(this);
        run_->cancel();
    }
    dataFolder_ = dataFolder;
    setWindowTitle(QStringLiteral("Check data folder - ") + QDir::toNativeSeparators(dataFolder));
    model_->clear();
    kitsWithFindings_ = 0;
    lastFolderWithFindings_.clear();
    // Connected before it starts: a check of a missing folder can end at once.
    run_ = CheckRun::create(dataFolder);
    connect(run_, &CheckRun::progressed, this, &CheckWindow::addRows, Qt::QueuedConnection);
    connect(run_, &CheckRun::finished, this, &CheckWindow::finish, Qt::QueuedConnection);
    run_->start();
    summary_->setText(QStringLiteral("Checking…"));
    showRunning(true);
}

void CheckWindow::cancel() {
    if (running_) {
        run_->cancel();
        cancelButton_->setEnabled(false);
    }
}

void CheckWindow::addRows(const QList<FindingRow>& rows, qsizetype kitFoldersChecked) {
    // A kit folder's rows come together, in one batch.
    for (const FindingRow& row : rows) {
        if (kitsWithFindings_ == 0 || row.folder != lastFolderWithFindings_) {
            ++kitsWithFindings_;
            lastFolderWithFindings_ = row.folder;
        }
    }
    model_->append(rows);
    summary_->setText(QStringLiteral("Checking… ") +
                      counted(kitFoldersChecked, "kit folder checked", "kit folders checked") +
                      QStringLiteral(", ") + QString::number(kitsWithFindings_) +
                      QStringLiteral(" with findings"));
}

void CheckWindow::finish(const DataFolderCheckSummary& summary) {
    summary_->setText(checkSummaryText(summary));
    showRunning(false);
    emit checkEnded();
}

void CheckWindow::showRunning(bool running) {
    running_ = running;
    progress_->setVisible(running);
    cancelButton_->setVisible(running);
    cancelButton_->setEnabled(running);
    exportButton_->setEnabled(!running);
}

void CheckWindow::chooseRow(const QModelIndex& index) {
    if (!index.isValid()) {
        return;
    }
    const FindingRow& row = model_->row(proxy_->mapToSource(index).row());
    if (!row.folderOpenable) {
        reportError(this, QDir::toNativeSeparators(row.folder) +
                              QStringLiteral(" cannot be opened: a folder name on its path is not "
                                             "valid UTF-8 (shown here with \uFFFD). Rename the "
                                             "folder, then check the data folder again."));
        return;
    }
    emit kitChosen(row.folder.isEmpty() ? dataFolder_ : QDir(dataFolder_).filePath(row.folder));
}

void CheckWindow::exportCsv() {
    const QString suggested =
        QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
            .filePath(QFileInfo(dataFolder_).fileName() + QStringLiteral(" check.csv"));
    const QString path = chooser_(this, QStringLiteral("Export CSV"), suggested);
    if (path.isEmpty()) {
        return;
    }
    const QByteArray bytes = findingsCsv(*proxy_);
    // A link in the file's place is followed only to a file in the folder chosen.
    if (const std::optional<QString> failure =
            writeFileAtomically(path, std::string_view(bytes.constData(), bytes.size()),
                                QFileInfo(path).absolutePath())) {
        reportError(this, *failure);
    }
}

} // namespace vestora
