// What the window keeps for the user between starts, in its own file beside setting.ini (whose
// format stays as the game's tools know it): the folders opened in the tree and the kit
// loaded last, for the data folder they belong to, the data folders opened lately, and the
// window's place, size and maximised state.
#pragma once

#include <QObject>
#include <QStringList>

#include <functional>

class QSettings;
class QWidget;

namespace vestora {

class FolderTree;
class KitDocument;

class SessionState : public QObject {
    Q_OBJECT
public:
    // The file is fileName; tree and document outlive this object.
    SessionState(const QString& fileName, FolderTree& tree, const KitDocument& document,
                 QObject* parent = nullptr);

    static constexpr int kMostRecent = 8;
    // The data folders the tree showed, the last first, at most kMostRecent; each is added
    // (and the file written) as the tree is rooted there.
    [[nodiscard]] QStringList recentDataFolders() const;

    // Opens again the folders that were open and loads the kit loaded last, when the tree
    // shows the data folder they were kept for; those gone since are skipped quietly.
    void restoreTree();
    // Keeps the tree's open folders and the loaded kit; at the window's close.
    void saveTree();

    // Keeps window's place and size (as it is when not maximised) and whether it is
    // maximised; at the window's close.
    void saveWindow(const QWidget& window) const;
    // Gives window, not shown yet, the place, size and maximised state kept, when that place
    // lies whole on one of the screens there are now and is no smaller than the window's
    // minimum size (a screen unplugged since, or scaled larger, leaves the window as it is).
    // Returns whether it did.
    bool restoreWindow(QWidget& window) const;

private:
    void addRecentDataFolder(const QString& folder);
    // Changes the file through change, unless its folder is gone: that is the program's
    // folder, which a state of its own must not make again.
    void write(const std::function<void(QSettings&)>& change) const;

    QString fileName_;
    FolderTree& tree_;
    const KitDocument& document_;
};

} // namespace vestora
