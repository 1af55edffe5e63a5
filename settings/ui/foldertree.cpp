#include "settings/ui/foldertree.h"

#include <QEvent>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QScrollBar>

#include <algorithm>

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
        emit folderSelected(model_->filePath(current));
        return;
    }
    // The view moved its selection by itself, to a neighbour of rows that went away or to
    // the first row when it took the focus. That is undone once the model has finished,
    // unless the user has chosen a folder meanwhile.
    QMetaObject::invokeMethod(
        this,
        [this, choices = userChoices_] {
            if (userChoices_ == choices) {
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
        model_ = new QFileSystemModel(this);
        model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
        model_->setReadOnly(true);
        setModel(model_);
        for (int column = 1; column < model_->columnCount(); ++column) {
            hideColumn(column);
        }
        // Folders nested deeper than the tree is wide stay reachable: the one column takes
        // the width of what it shows and the tree scrolls sideways to it.
        header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
        connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
                &FolderTree::currentFolderChanged);
        connect(model_, &QFileSystemModel::directoryLoaded, this, &FolderTree::folderListed);
    }
    selectionModel()->clear();
    rootFolder_ = path;
    model_->setRootPath(path);
    setRootIndex(model_->index(path));
    emit rootFolderChanged(path);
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
    const QModelIndex index = model_->index(path);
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
    const QModelIndex index = path.isEmpty() ? QModelIndex() : model_->index(path);
    if (index.isValid()) {
        scrollTo(index);
        setCurrentIndex(index);
    } else {
        selectionModel()->clear();
    }
    showing_ = false;
}

} // namespace vestora
