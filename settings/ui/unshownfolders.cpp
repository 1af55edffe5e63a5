/*
 * Reports the folders that the tree's own listing leaves out because of their names. Each
 * folderListed signal starts a second listing as a job, which reads the raw names and hands back
 * those that are not valid UTF-8. A result that is not empty becomes one message, raised through
 * found.
 */
#include "settings/ui/unshownfolders.h"

#include "files/filesystem.h"
#include "kitconfig/utf8.h"
#include "settings/ui/foldertree.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <string>

namespace vestora {

UnshownFolders::UnshownFolders(FolderTree& tree) : QObject(&tree) {
    connect(&tree, &FolderTree::folderListed, this, &UnshownFolders::listed);
}

// The job captures the path but not this, so the work touches no member of the object.
void UnshownFolders::listed(const QString& folder) {
    // Beside the window: the listing is the second of a folder the tree has just read, but
    // a slow disk or a team of ten thousand kits must not hold up the window.
    listings_.start(
        [folder](QPromise<QStringList>& promise) { promise.addResult(unshownFolderNames(folder)); },
        [this, folder](const QStringList& names) {
            if (!names.isEmpty()) {
                emit found(unshownFoldersMessage(folder, names));
            }
        });
}

QStringList unshownFolderNames(const QString& folder) {
#ifdef _WIN32
    Q_UNUSED(folder)
    return {};
#else
    QStringList names;
    OpenFolder opened(QFile::encodeName(folder).toStdString(), true);
    // A folder that cannot be opened gives the same empty list as one with nothing to report, so
    // no message follows.
    if (!opened.error().empty()) {
        return names;
    }
    std::ignore = opened.list([&](std::string_view name, EntryType type) {
        if (type == EntryType::Folder && !isValidUtf8(name)) {
            // Bad bytes become replacement characters, so the text is for display and cannot be
            // used to open the folder.
            names.append(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
        }
    });
    // Directory order is not fixed; sorting decides which names the shortened message shows.
    names.sort();
    return names;
#endif
}

QString unshownFoldersMessage(const QString& folder, const QStringList& names) {
    constexpr qsizetype kNamed = 3;
    QString named = names.mid(0, kNamed).join(QStringLiteral(", "));
    // Five names show as the first three and ", …", while the count still says 5.
    if (names.size() > kNamed) {
        named += QStringLiteral(", …");
    }
    const QString holds =
        names.size() == 1
            ? QCoreApplication::translate("vestora::UnshownFolders",
                                          "holds a folder whose name is not valid UTF-8")
            : QCoreApplication::translate("vestora::UnshownFolders",
                                          "holds %1 folders whose names are not valid UTF-8")
                  .arg(names.size());
    // The arg call with several texts replaces all places in one pass, so a "%1" inside a folder's
    // name stays as it is.
    return QCoreApplication::translate(
               "vestora::UnshownFolders",
               "%1 %2, which the tree cannot show or open: %3. Rename them to edit "
               "their kits.")
        .arg(QDir::toNativeSeparators(folder), holds, named);
}

} // namespace vestora
