/*
 * Keeps the tree's and the window's state in an INI file between runs. Each method opens its own
 * short-lived QSettings on fileName_, so the file itself is the only copy of that state and
 * nothing is cached here. Writers go through write(), which decides whether the file may be
 * touched; readers open it directly. saveTree and restoreTree are a pair tied to one data folder,
 * and so are saveWindow and restoreWindow for the window. The recent list is kept by a signal from
 * the tree, not by a call at close.
 */
#include "app/sessionstate.h"

#include "kitconfig/ui/kitdocument.h"
#include "settings/ui/foldertree.h"
#include "shell/widgets/windowfit.h"

#include <QDir>
#include <QFileInfo>
#include <QRect>
#include <QSettings>
#include <QWidget>

namespace vestora {
namespace {

// The part before the slash is the INI section. The three Tree values are written together, and
// the last two mean something only for the folder in Tree/DataFolder.
const QString kRecent = QStringLiteral("RecentDataFolders/Folders");
const QString kTreeFolder = QStringLiteral("Tree/DataFolder");
const QString kTreeExpanded = QStringLiteral("Tree/Expanded");
const QString kTreeKit = QStringLiteral("Tree/Kit");
const QString kWindowGeometry = QStringLiteral("Window/Geometry");
const QString kWindowMaximized = QStringLiteral("Window/Maximized");

// One folder however it is written: letter case on Windows, a trailing separator, a link.
bool sameFolder(const QString& left, const QString& right) {
    // The cleaned texts are compared first, so "/d/GDB/" equals "/d/GDB" without asking the file
    // system; QFileInfo is the slower second try.
    return QDir::cleanPath(left) == QDir::cleanPath(right) || QFileInfo(left) == QFileInfo(right);
}

} // namespace

SessionState::SessionState(const QString& fileName, FolderTree& tree, const KitDocument& document,
                           QObject* parent)
    : QObject(parent), fileName_(fileName), tree_(tree), document_(document) {
    // A root the tree was given before this connection is not recorded.
    connect(&tree_, &FolderTree::rootFolderChanged, this, &SessionState::addRecentDataFolder);
}

// Runs change on a QSettings that lives only for this call; its destructor brings the changes to
// the file.
void SessionState::write(const std::function<void(QSettings&)>& change) const {
    if (!QFileInfo(QFileInfo(fileName_).path()).isDir()) {
        return;
    }
    QSettings settings(fileName_, QSettings::IniFormat);
    change(settings);
}

QStringList SessionState::recentDataFolders() const {
    QStringList folders = QSettings(fileName_, QSettings::IniFormat).value(kRecent).toStringList();
    // An empty entry names no folder, so it is dropped before the cut and does not use up one of
    // the places.
    folders.removeAll(QString());
    return folders.mid(0, kMostRecent);
}

void SessionState::addRecentDataFolder(const QString& folder) {
    QStringList folders = recentDataFolders();
    // Removing before prepending moves a known folder to the front: A, B and then B again gives B,
    // A. With eight others known, the ninth entry falls off in the cut below.
    folders.removeIf([&folder](const QString& known) { return sameFolder(known, folder); });
    folders.prepend(QDir::fromNativeSeparators(folder));
    // Written at once: a program ended by force still remembers the folder.
    write([&folders](QSettings& settings) {
        settings.setValue(kRecent, folders.mid(0, kMostRecent));
    });
}

void SessionState::restoreTree() {
    const QString root = tree_.rootFolder();
    const QSettings settings(fileName_, QSettings::IniFormat);
    if (root.isEmpty() || !sameFolder(settings.value(kTreeFolder).toString(), root)) {
        return;
    }
    tree_.expandFolders(settings.value(kTreeExpanded).toStringList());
    const QString kit = settings.value(kTreeKit).toString();
    // A kept kit such as "uni/../../x" under /d/GDB cleans to /d/x, which differs from path, so
    // the test below turns it down.
    const QString path = QDir(root).filePath(kit);
    // Only a folder inside the data folder that is still there.
    if (!kit.isEmpty() && !QDir::isAbsolutePath(kit) && QDir::cleanPath(path) == path &&
        QFileInfo(path).isDir()) {
        tree_.selectFolder(path);
    }
}

void SessionState::saveTree() {
    const QString root = tree_.rootFolder();
    if (root.isEmpty()) {
        return;
    }
    // The kit of another data folder, left loaded by Open GDB, is not this one's.
    QString kit =
        document_.folder().isEmpty() ? QString() : QDir(root).relativeFilePath(document_.folder());
    // A relative path out of root starts with "..", as "../Other/ga" does. On Windows a folder on
    // another drive stays absolute instead, and restoreTree drops that. An empty kit is still
    // written, replacing the one kept before.
    if (kit.startsWith(QStringLiteral(".."))) {
        kit.clear();
    }
    const QStringList expanded = tree_.expandedFolders();
    write([&](QSettings& settings) {
        settings.setValue(kTreeFolder, QDir::fromNativeSeparators(root));
        settings.setValue(kTreeExpanded, expanded);
        settings.setValue(kTreeKit, kit);
    });
}

void SessionState::saveWindow(const QWidget& window) const {
    // While maximised or full screen, geometry() would be the size of the screen; normalGeometry()
    // is the size to go back to.
    const QRect geometry =
        window.isMaximized() || window.isFullScreen() ? window.normalGeometry() : window.geometry();
    const bool maximized = window.isMaximized();
    write([&](QSettings& settings) {
        settings.setValue(kWindowGeometry, geometry);
        settings.setValue(kWindowMaximized, maximized);
    });
}

bool SessionState::restoreWindow(QWidget& window) const {
    const QSettings settings(fileName_, QSettings::IniFormat);
    const QRect geometry = settings.value(kWindowGeometry).toRect();
    const QSize minimum = window.minimumSize();
    // With no geometry kept yet, toRect() gives a null rectangle, which is not valid, so a first
    // start ends here.
    if (!geometry.isValid() || geometry.width() < minimum.width() ||
        geometry.height() < minimum.height() || !onAScreen(geometry, frameOf(window))) {
        return false;
    }
    // Set before the maximised state, so that the window has this place to return to when the user
    // restores it down.
    window.setGeometry(geometry);
    if (settings.value(kWindowMaximized).toBool()) {
        window.setWindowState(window.windowState() | Qt::WindowMaximized);
    }
    return true;
}

} // namespace vestora
