// The folder tree of the data folder: folders only, read lazily as the user opens them, so
// a data folder with tens of thousands of kit folders shows at once; sorted by name as they
// arrive, and narrowed to the folders whose names hold a text while one is given.
#pragma once

#include <QString>
#include <QStringList>
#include <QTreeView>

class QFileSystemModel;

namespace vestora {

class FolderModel;

class FolderTree : public QTreeView {
    Q_OBJECT
public:
    explicit FolderTree(QWidget* parent = nullptr);

    // Roots the tree at path with no folder selected, and raises rootFolderChanged; the
    // tree lists nothing before. rootFolder() gives back the text exactly as set.
    void setRootFolder(const QString& path);
    [[nodiscard]] const QString& rootFolder() const { return rootFolder_; }

    // The folder shown at position in the viewport, or an empty text.
    [[nodiscard]] QString folderAt(const QPoint& position) const;
    // The selected folder's path, or an empty text when no folder is selected.
    [[nodiscard]] QString selectedFolder() const;

    // Selects path as a click on it would, raising folderSelected when the selection changes.
    void selectFolder(const QString& path);
    // Shows path selected (nothing for an empty path) without raising folderSelected: the
    // folder the user's choice went back to.
    void showFolder(const QString& path);

    // The row of path (a folder at or below the root), or an invalid index when it is not
    // shown: not a folder there, or hidden by the name filter.
    [[nodiscard]] QModelIndex indexOf(const QString& path) const;
    // The file system model below the tree's rows, or none before the tree was first rooted.
    [[nodiscard]] QFileSystemModel* fileSystemModel() const;

    // Shows only the folders whose names hold text (in any letter case) with their parents,
    // opened; the folders of the root's folders are listed to be searched (the teams of
    // every folder of teams), deeper ones as far as they have been opened. An empty text
    // brings back the folders opened before and keeps the selection.
    void setNameFilter(const QString& text);
    [[nodiscard]] QString nameFilter() const;

    // The opened folders, parents before their folders, as paths relative to the root with
    // "/" between names; while a filter shows, those opened before it.
    [[nodiscard]] QStringList expandedFolders() const;
    // Opens the folders (relative to the root) that are still there, quietly skipping those
    // gone.
    void expandFolders(const QStringList& folders);

    // Scrolls so that index's row and, sideways, its name and branch arrow are in view.
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

signals:
    // Only for selections the user makes (click, keys, selectFolder). When the tree moves its
    // selection by itself, because the selected folder was renamed or removed, it selects
    // nothing instead, so it never shows a folder selected that was not loaded.
    void folderSelected(const QString& path);
    // The tree dropped a selection it had made by itself, perhaps because the folder the
    // user had selected went away.
    void selectionDropped();
    void rootFolderChanged(const QString& path);
    // The tree has read the folders in path (the root's, or a folder's the user opened).
    void folderListed(const QString& path);
    // The tree dropped its name filter to show a folder chosen elsewhere that it hid.
    void nameFilterCleared();

protected:
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void currentFolderChanged(const QModelIndex& current);
    void openMatchParents(const QModelIndex& parent);
    void collectExpanded(const QModelIndex& parent, const QString& prefix,
                         QStringList& folders) const;

    FolderModel* model_ = nullptr; // made when the tree is first rooted
    // While a filter shows: the folders opened before it, to be opened again after.
    QStringList expandedBeforeFilter_;
    // The folder last shown selected, kept while a filter hides it.
    QString chosen_;
    QString rootFolder_;
    // Above zero while the tree handles the user's input, the only time a change of the
    // current folder is the user's choice.
    int userInput_ = 0;
    // How many times the user has chosen a folder.
    unsigned userChoices_ = 0;
    bool showing_ = false; // while showFolder moves the selection
};

} // namespace vestora
