#include "settings/ui/foldertree.h"

#include "settings/ui/foldermodel.h"

#include <QEvent>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QScrollBar>
#include <QTimer>

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <utility>

namespace vestora {
namespace {

bool isSelectingInput(const QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::KeyPress:
        return true;
    default:
        return false;
    }
}

// Adds by to depth for as long as it lives.
class Within {
public:
    Within(int& depth, int by) : depth_(depth), by_(by) { depth_ += by_; }
    ~Within() { depth_ -= by_; }
    Within(const Within&) = delete;
    Within& operator=(const Within&) = delete;

private:
    int& depth_;
    int by_;
};

} // namespace

FolderTree::FolderTree(QWidget* parent) : QTreeView(parent) {
    setAccessibleName(tr("Kit folders"));
    header()->hide();
    header()->setStretchLastSection(false);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setRootIsDecorated(true);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void FolderTree::currentFolderChanged(const QModelIndex& current) {
    if (!current.isValid() || showing_) {
        return;
    }
    if (userInput_ > 0) {
        ++userChoices_;
        chosen_ = model_->filePath(current);
        emit folderSelected(chosen_);
        return;
    }
    // The view moved its selection by itself, to a neighbour of rows that went away or to
    // the first row when it took the focus. That is undone once the model has finished,
    // unless the user has chosen a folder meanwhile.
    QMetaObject::invokeMethod(
        this,
        [this, choices = userChoices_] {
            if (userChoices_ == choices) {
                chosen_.clear();
                selectionModel()->clear();
                emit selectionDropped();
            }
        },
        Qt::QueuedConnection);
}

bool FolderTree::event(QEvent* event) {
    const Within input(userInput_, isSelectingInput(event) ? 1 : 0);
    return QTreeView::event(event);
}

bool FolderTree::viewportEvent(QEvent* event) {
    const Within input(userInput_, isSelectingInput(event) ? 1 : 0);
    return QTreeView::viewportEvent(event);
}

void FolderTree::setRootFolder(const QString& path) {
    if (!model_) {
        // Made on first use: a model without a root still looks up icons for the file
        // system's root, which took a fifth of the start-up while no tree was shown.
        model_ = new FolderModel(this);
        setModel(model_);
        for (int column = 1; column < model_->columnCount(); ++column) {
            hideColumn(column);
        }
        // Folders nested deeper than the tree is wide stay reachable: the one column takes
        // the width of what it shows and the tree scrolls sideways to it.
        header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
        connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
                &FolderTree::currentFolderChanged);
        connect(&model_->files(), &QFileSystemModel::directoryLoaded, this,
                &FolderTree::folderListed);
        // Folders listed while a filter shows (teams, kits of an opened team) that match
        // have their parents opened too, once the listing has settled.
        auto* reopen = new QTimer(this);
        reopen->setSingleShot(true);
        reopen->setInterval(50);
        connect(reopen, &QTimer::timeout, this, [this] { openMatchParents(rootIndex()); });
        connect(model_, &QAbstractItemModel::rowsInserted, reopen, [this, reopen] {
            if (!model_->nameFilter().isEmpty()) {
                reopen->start();
            }
        });
    }
    selectionModel()->clear();
    rootFolder_ = path;
    chosen_.clear();
    expandedBeforeFilter_.clear();
    model_->setRootFolder(path);
    setRootIndex(model_->indexOf(path));
    if (!model_->nameFilter().isEmpty()) {
        setNameFilter(model_->nameFilter());
    }
    emit rootFolderChanged(path);
}

QModelIndex FolderTree::indexOf(const QString& path) const {
    return model_ ? model_->indexOf(path) : QModelIndex();
}

QFileSystemModel* FolderTree::fileSystemModel() const {
    return model_ ? &model_->files() : nullptr;
}

QString FolderTree::nameFilter() const {
    return model_ ? model_->nameFilter() : QString();
}

void FolderTree::setNameFilter(const QString& text) {
    if (!model_) {
        return;
    }
    const bool was = !model_->nameFilter().isEmpty();
    if (!was && text.isEmpty()) {
        return;
    }
    if (!was) {
        expandedBeforeFilter_ = expandedFolders();
    }
    // The tree moves its selection by itself while rows come and go; afterwards it shows
    // again the folder last selected, when it is shown.
    const QString selected = chosen_;
    showing_ = true;
    model_->setNameFilter(text);
    if (text.isEmpty()) {
        collapseAll();
        const QStringList before = std::exchange(expandedBeforeFilter_, {});
        expandFolders(before);
    } else {
        // The teams of every folder of the root are searched, not only those opened: two
        // listings beside the window. Deeper folders are searched as far as opened.
        QFileSystemModel& files = model_->files();
        const QModelIndex root = files.index(rootFolder_);
        for (int row = 0; row < files.rowCount(root); ++row) {
            const QModelIndex folder = files.index(row, 0, root);
            if (files.canFetchMore(folder)) {
                files.fetchMore(folder);
            }
        }
        openMatchParents(rootIndex());
    }
    showing_ = false;
    showFolder(selected);
    if (selected.isEmpty() || !currentIndex().isValid()) {
        scrollToTop();
    }
}

void FolderTree::openMatchParents(const QModelIndex& parent) {
    // Opens each folder shown for a match inside it; a matching folder stays as it is, its
    // kits one click away.
    for (int row = 0; row < model_->rowCount(parent); ++row) {
        const QModelIndex folder = model_->index(row, 0, parent);
        if (!model_->matchesFilter(folder) && model_->rowCount(folder) > 0) {
            expand(folder);
            openMatchParents(folder);
        }
    }
}

QStringList FolderTree::expandedFolders() const {
    if (!model_) {
        return {};
    }
    if (!model_->nameFilter().isEmpty()) {
        return expandedBeforeFilter_;
    }
    QStringList folders;
    collectExpanded(rootIndex(), QString(), folders);
    return folders;
}

void FolderTree::collectExpanded(const QModelIndex& parent, const QString& prefix,
                                 QStringList& folders) const {
    for (int row = 0; row < model_->rowCount(parent); ++row) {
        const QModelIndex folder = model_->index(row, 0, parent);
        if (isExpanded(folder)) {
            const QString path = prefix + folder.data(QFileSystemModel::FileNameRole).toString();
            folders.append(path);
            collectExpanded(folder, path + QLatin1Char('/'), folders);
        }
    }
}

void FolderTree::expandFolders(const QStringList& folders) {
    if (!model_) {
        return;
    }
    const QDir root(rootFolder_);
    for (const QString& folder : folders) {
        const QString path = root.filePath(folder);
        // A name such as "../x" would open folders outside the data folder.
        if (folder.isEmpty() || QDir::isAbsolutePath(folder) || QDir::cleanPath(path) != path ||
            !QFileInfo(path).isDir()) {
            continue;
        }
        const QModelIndex index = model_->indexOf(path);
        if (index.isValid()) {
            expand(index);
        }
    }
}

QString FolderTree::folderAt(const QPoint& position) const {
    const QModelIndex index = indexAt(position);
    return index.isValid() ? model_->filePath(index) : QString();
}

QString FolderTree::selectedFolder() const {
    const QModelIndex current = currentIndex();
    return current.isValid() ? model_->filePath(current) : QString();
}

void FolderTree::scrollTo(const QModelIndex& index, ScrollHint hint) {
    QScrollBar* sideways = horizontalScrollBar();
    const int kept = sideways->value();
    QTreeView::scrollTo(index, hint);
    // Qt lines up the column's left edge, which in a column wider than the tree puts a deep
    // folder's name out of sight. A name that fits beside the tree's left edge is shown from
    // there; a deeper one keeps the view where it is if seen, or moves it just into view.
    sideways->setValue(kept);
    const QRect cell = visualRect(index);
    if (!cell.isValid()) {
        return;
    }
    const int left = kept + cell.left() - indentation();
    const int right = kept + cell.left() + sizeHintForIndex(index).width();
    const int width = viewport()->width();
    if (right <= width) {
        sideways->setValue(0);
    } else if (left < kept || right > kept + width) {
        sideways->setValue(std::min(left, right - width));
    }
}

void FolderTree::resizeEvent(QResizeEvent* event) {
    QTreeView::resizeEvent(event);
    // Never narrower than the tree, so a selected row is marked across its whole width.
    header()->setMinimumSectionSize(viewport()->width());
}

void FolderTree::selectFolder(const QString& path) {
    if (!model_) {
        return;
    }
    QModelIndex index = model_->indexOf(path);
    if (!index.isValid() && !model_->nameFilter().isEmpty()) {
        // Chosen elsewhere (the check window, the last kit at start) while the filter hides
        // it: the whole tree comes back.
        setNameFilter(QString());
        emit nameFilterCleared();
        index = model_->indexOf(path);
    }
    if (index.isValid()) {
        const Within input(userInput_, 1);
        scrollTo(index);
        setCurrentIndex(index);
    }
}

void FolderTree::showFolder(const QString& path) {
    if (!model_) {
        return;
    }
    showing_ = true;
    chosen_ = path;
    const QModelIndex index = path.isEmpty() ? QModelIndex() : model_->indexOf(path);
    if (index.isValid()) {
        scrollTo(index);
        setCurrentIndex(index);
    } else {
        selectionModel()->clear();
    }
    showing_ = false;
}

} // namespace vestora
