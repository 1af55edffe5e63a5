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

    // Roots the tree at path; the tree lists nothing before. rootFolder() gives back the
    // text exactly as set.
    void setRootFolder(const QString& path);
    [[nodiscard]] const QString& rootFolder() const { return rootFolder_; }

    // The selected folder's path, or an empty text when no folder is selected.
    [[nodiscard]] QString selectedFolder() const;

    // Selects path as a click on it would, raising folderSelected when the selection changes.
    void selectFolder(const QString& path);

    // Scrolls so that index's row and, sideways, its name and branch arrow are in view.
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

signals:
    void folderSelected(const QString& path);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QFileSystemModel* model_ = nullptr; // made when the tree is first rooted
    QString rootFolder_;
};

} // namespace vestora
