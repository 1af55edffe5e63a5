// The folder tree of the data folder: folders only, read lazily as the user opens them, so
// a data folder with tens of thousands of kit folders shows at once.
#pragma once

#include <QString>
#include <QTreeView>

class QFileSystemModel;

namespace vestora {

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

protected:
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void currentFolderChanged(const QModelIndex& current);

    QFileSystemModel* model_ = nullptr; // made when the tree is first rooted
    QString rootFolder_;
    // Above zero while the tree handles the user's input, the only time a change of the
    // current folder is the user's choice.
    int userInput_ = 0;
    // How many times the user has chosen a folder.
    unsigned userChoices_ = 0;
    bool showing_ = false; // while showFolder moves the selection
};

} // namespace vestora
