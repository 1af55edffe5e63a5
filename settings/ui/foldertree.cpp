#include "settings/ui/foldertree.h"

#include <QFileSystemModel>
#include <QHeaderView>

namespace vestora {

FolderTree::FolderTree(QWidget* parent) : QTreeView(parent), model_(new QFileSystemModel(this)) {
    model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    model_->setReadOnly(true);
    setModel(model_);
    for (int column = 1; column < model_->columnCount(); ++column) {
        hideColumn(column);
    }
    header()->hide();
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setRootIsDecorated(true);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                if (current.isValid()) {
                    emit folderSelected(model_->filePath(current));
                }
            });
}

void FolderTree::setRootFolder(const QString& path) {
    rootFolder_ = path;
    model_->setRootPath(path);
    setRootIndex(model_->index(path));
}

QString FolderTree::selectedFolder() const {
    const QModelIndex current = currentIndex();
    return current.isValid() ? model_->filePath(current) : QString();
}

void FolderTree::selectFolder(const QString& path) {
    const QModelIndex index = model_->index(path);
    if (index.isValid()) {
        scrollTo(index);
        setCurrentIndex(index);
    }
}

} // namespace vestora
