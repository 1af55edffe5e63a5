// The folders the tree shows: the file system's folders, listed lazily beside the window,
// ordered by name from the moment each row arrives, kept to the rows whose names hold a text
// while one is given, and without an expand arrow on a folder that holds no folder.
#pragma once

#include <QHash>
#include <QPersistentModelIndex>
#include <QSortFilterProxyModel>
#include <QString>

#include <memory>
#include <vector>

class QCollator;
class QFileSystemModel;

namespace vestora {

template <typename Result> class Jobs;

class FolderModel : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit FolderModel(QObject* parent = nullptr);
    ~FolderModel() override;

    // The file system model below; its own rows stay in the order they were listed.
    [[nodiscard]] QFileSystemModel& files() const { return *files_; }

    // Lists path's folders, below which names are matched; folders above it always show.
    void setRootFolder(const QString& path);

    // The row of path, or an invalid index when the filter hides it or it is not a folder
    // below the root.
    [[nodiscard]] QModelIndex indexOf(const QString& path) const;
    [[nodiscard]] QString filePath(const QModelIndex& index) const;

    // Keeps the folders below the root whose names hold text (in any letter case), with
    // their parents, and the listed folders inside them; an empty text keeps every folder.
    void setNameFilter(const QString& text);
    [[nodiscard]] const QString& nameFilter() const { return nameFilter_; }
    // Whether index's own name holds the filter's text.
    [[nodiscard]] bool matchesFilter(const QModelIndex& index) const;

    bool hasChildren(const QModelIndex& parent = QModelIndex()) const override;

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    enum class Holds : unsigned char { Unknown, Folders, NoFolders };

    [[nodiscard]] bool isBelowRoot(const QModelIndex& sourceIndex) const;
    [[nodiscard]] Holds holdsFolders(const QModelIndex& sourceIndex) const;
    void probeLater(const QModelIndex& sourceIndex) const;
    void startProbes() const;
    void takeProbes(quint64 job, const std::vector<bool>& holds);
    void forgetFolders();

    QFileSystemModel* files_;
    std::unique_ptr<QCollator> collator_;
    QString nameFilter_;
    QPersistentModelIndex root_; // of the file system model
    // Keyed by the file system model's own row identity, dropped whenever rows go away.
    mutable QHash<const void*, Holds> holds_;
    mutable QHash<const void*, bool> listed_;
    mutable QList<QPersistentModelIndex> toProbe_;
    mutable bool probing_ = false;
    // The rows each listing job beside the window asks about, by job.
    mutable QHash<quint64, QList<QPersistentModelIndex>> probed_;
    mutable quint64 lastProbe_ = 0;
    std::unique_ptr<Jobs<std::vector<bool>>> probes_;
};

} // namespace vestora
