#include "settings/ui/foldermodel.h"

#include "settings/ui/subfolders.h"
#include "shell/jobs/jobs.h"

#include <QCollator>
#include <QFileSystemModel>

#include <utility>
#include <vector>

namespace vestora {
namespace {

// The file system model sorts the rows it has listed a turn of the event loop after they
// arrive, so a folder of thousands showed its rows unsorted first and then jumped; here
// its rows stay as listed and the folder model sorts each row as it arrives.
class ListedFolders : public QFileSystemModel {
public:
    using QFileSystemModel::QFileSystemModel;
    void sort(int /*column*/, Qt::SortOrder /*order*/) override {}
};

} // namespace

FolderModel::FolderModel(QObject* parent)
    : QSortFilterProxyModel(parent), files_(new ListedFolders(this)),
      collator_(std::make_unique<QCollator>()),
      probes_(std::make_unique<Jobs<std::vector<bool>>>(this, slowWorkPool(), JobResults::All)) {
    // "Team 9" before "Team 10", in any letter case, as the file system model ordered them.
    collator_->setNumericMode(true);
    collator_->setCaseSensitivity(Qt::CaseInsensitive);
    files_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    files_->setReadOnly(true);
    setSourceModel(files_);
    setRecursiveFilteringEnabled(true);
    setDynamicSortFilter(true);
    sort(0, Qt::AscendingOrder);

    connect(files_, &QFileSystemModel::directoryLoaded, this, [this](const QString& path) {
        const QModelIndex folder = files_->index(path);
        if (!folder.isValid()) {
            return;
        }
        listed_.insert(folder.internalPointer(), true);
        // A listed folder without folders loses the arrow it had until then.
        if (files_->rowCount(folder) == 0) {
            const QModelIndex shown = mapFromSource(folder);
            if (shown.isValid()) {
                emit dataChanged(shown, shown);
            }
        }
    });
    // Rows are known by the file system model's own row identity, which a row made later
    // may take over; forgotten whenever rows go, and asked again.
    connect(files_, &QAbstractItemModel::rowsAboutToBeRemoved, this, &FolderModel::forgetFolders);
    connect(files_, &QAbstractItemModel::modelAboutToBeReset, this, &FolderModel::forgetFolders);
}

FolderModel::~FolderModel() = default;

void FolderModel::forgetFolders() {
    holds_.clear();
    listed_.clear();
}

void FolderModel::setRootFolder(const QString& path) {
    files_->setRootPath(path);
    root_ = files_->index(path);
    if (!nameFilter_.isEmpty()) {
        invalidateRowsFilter();
    }
}

QModelIndex FolderModel::indexOf(const QString& path) const {
    return mapFromSource(files_->index(path));
}

QString FolderModel::filePath(const QModelIndex& index) const {
    return files_->filePath(mapToSource(index));
}

void FolderModel::setNameFilter(const QString& text) {
    if (text == nameFilter_) {
        return;
    }
    nameFilter_ = text;
    invalidateRowsFilter();
}

bool FolderModel::matchesFilter(const QModelIndex& index) const {
    return !nameFilter_.isEmpty() &&
           files_->fileName(mapToSource(index)).contains(nameFilter_, Qt::CaseInsensitive);
}

bool FolderModel::isBelowRoot(const QModelIndex& sourceIndex) const {
    for (QModelIndex parent = sourceIndex.parent(); parent.isValid(); parent = parent.parent()) {
        if (parent == root_) {
            return true;
        }
    }
    return false;
}

bool FolderModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
    if (nameFilter_.isEmpty()) {
        return true;
    }
    const QModelIndex index = files_->index(sourceRow, 0, sourceParent);
    // The root and the folders above it always show, so the tree keeps its root.
    if (!isBelowRoot(index)) {
        return true;
    }
    // A folder whose name holds the text, and the folders inside it (its kits, once listed);
    // the proxy adds the parents of each.
    for (QModelIndex folder = index; folder.isValid() && folder != root_;
         folder = folder.parent()) {
        if (files_->fileName(folder).contains(nameFilter_, Qt::CaseInsensitive)) {
            return true;
        }
    }
    return false;
}

bool FolderModel::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    const QString leftName = files_->fileName(left);
    const QString rightName = files_->fileName(right);
    const int order = collator_->compare(leftName, rightName);
    // Names alike but for letter case still come in one order, whatever order they came in.
    return order != 0 ? order < 0 : leftName < rightName;
}

bool FolderModel::hasChildren(const QModelIndex& parent) const {
    if (!parent.isValid()) {
        return QSortFilterProxyModel::hasChildren(parent);
    }
    const QModelIndex folder = mapToSource(parent);
    if (files_->rowCount(folder) > 0) {
        return nameFilter_.isEmpty() || QSortFilterProxyModel::hasChildren(parent);
    }
    if (listed_.value(folder.internalPointer())) {
        return false;
    }
    // Unlisted: the file system model takes every folder for one with folders.
    return holdsFolders(folder) != Holds::NoFolders;
}

FolderModel::Holds FolderModel::holdsFolders(const QModelIndex& sourceIndex) const {
    const void* key = sourceIndex.internalPointer();
    if (const auto known = holds_.constFind(key); known != holds_.constEnd()) {
        return *known;
    }
    // The tree asks this of every row it lays out, all 10,000 kits of a team as it opens:
    // one stat each where the file system can tell, else a listing beside the window.
    if (const std::optional<bool> holds = holdsFoldersByLinkCount(files_->filePath(sourceIndex))) {
        const Holds answer = *holds ? Holds::Folders : Holds::NoFolders;
        holds_.insert(key, answer);
        return answer;
    }
    holds_.insert(key, Holds::Unknown);
    probeLater(sourceIndex);
    return Holds::Unknown;
}

void FolderModel::probeLater(const QModelIndex& sourceIndex) const {
    toProbe_.append(sourceIndex);
    if (!probing_) {
        probing_ = true;
        // Once the view has laid out every row it asks about, in one job.
        QMetaObject::invokeMethod(
            const_cast<FolderModel*>(this), [this] { startProbes(); }, Qt::QueuedConnection);
    }
}

void FolderModel::startProbes() const {
    probing_ = false;
    std::vector<QString> paths;
    paths.reserve(static_cast<std::size_t>(toProbe_.size()));
    for (const QPersistentModelIndex& folder : std::as_const(toProbe_)) {
        paths.push_back(files_->filePath(folder));
    }
    // The rows stay here: the job holds only paths, as a row must not be touched off the
    // window's thread.
    const quint64 job = ++lastProbe_;
    probed_.insert(job, std::exchange(toProbe_, {}));
    auto* self = const_cast<FolderModel*>(this);
    probes_->start(
        [paths = std::move(paths)](QPromise<std::vector<bool>>& promise) {
            std::vector<bool> holds;
            holds.reserve(paths.size());
            for (const QString& path : paths) {
                holds.push_back(holdsFoldersByListing(path));
            }
            promise.addResult(std::move(holds));
        },
        [self, job](const std::vector<bool>& holds) { self->takeProbes(job, holds); });
}

void FolderModel::takeProbes(quint64 job, const std::vector<bool>& holds) {
    const QList<QPersistentModelIndex> folders = probed_.take(job);
    for (qsizetype i = 0; i < folders.size() && i < static_cast<qsizetype>(holds.size()); ++i) {
        const QPersistentModelIndex& folder = folders[i];
        const bool holdsSome = holds[static_cast<std::size_t>(i)];
        if (!folder.isValid()) {
            continue;
        }
        holds_.insert(folder.internalPointer(), holdsSome ? Holds::Folders : Holds::NoFolders);
        if (!holdsSome) {
            const QModelIndex shown = mapFromSource(folder);
            if (shown.isValid()) {
                emit dataChanged(shown, shown);
            }
        }
    }
}

} // namespace vestora
