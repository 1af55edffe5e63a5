/*
 * Passes the tree's data folder and the document's values to the apply window, and carries its
 * signals back: one switches the undo action, the other may reload the kit being edited. The
 * window is made on first use and kept in a QPointer, so undo does nothing when there is none.
 */
#include "app/applytokits.h"

#include "apply/ui/applywindow.h"
#include "kitconfig/ui/kitdocument.h"
#include "kitconfig/ui/kitloader.h"
#include "settings/ui/foldertree.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>

namespace vestora {

ApplyToKits::ApplyToKits(KitDocument& document, KitLoader& loader, FolderTree& tree,
                         QAction& undoAction, QWidget* mainWindow, ErrorReporter report)
    : QObject(mainWindow), document_(document), loader_(loader), tree_(tree),
      undoAction_(undoAction), mainWindow_(mainWindow), reportError_(std::move(report)) {
    setObjectName(QStringLiteral("ApplyToKitsCommand"));
    undoAction_.setEnabled(false);
    connect(&undoAction_, &QAction::triggered, this, [this] {
        if (window_) {
            window_->undoBatch();
        }
    });
}

void ApplyToKits::run(const QString& filter) {
    const QString dataFolder = tree_.rootFolder();
    if (dataFolder.isEmpty()) {
        reportError_(mainWindow_, tr("No data folder is open. Choose one with "
                                     "File > Open GDB, then apply values to its "
                                     "kits."));
        return;
    }
    // The signals are connected only when a window is made; connecting on each run would repeat
    // the reload for every batch.
    if (!window_) {
        window_ = new ApplyWindow(mainWindow_);
        connect(window_, &ApplyWindow::undoAvailableChanged, &undoAction_, &QAction::setEnabled);
        connect(window_, &ApplyWindow::kitsWritten, this, &ApplyToKits::kitsWritten);
    }
    window_->open(dataFolder, document_.values(), document_.editedSinceLoad(), filter);
    window_->show();
    window_->raise();
    window_->activateWindow();
}

// With data folder "/gdb", the folder "/gdb/a/b" gives "a/b" if it holds config.txt and "a/b/" if
// not. The data folder itself gives ".", and one beside it a path starting with "..", so both
// return an empty filter.
QString kitFilterFor(const QString& dataFolder, const QString& folder) {
    const QString relative = QDir(dataFolder).relativeFilePath(folder);
    if (folder.isEmpty() || relative == QStringLiteral(".") ||
        relative.startsWith(QStringLiteral(".."))) {
        return {};
    }
    return QFileInfo::exists(QDir(folder).filePath(QStringLiteral("config.txt")))
               ? relative
               : relative + QLatin1Char('/');
}

void ApplyToKits::kitsWritten(const QStringList& folders) {
    const QString loaded = document_.folder();
    if (loaded.isEmpty()) {
        return;
    }
    // Canonical paths resolve links and relative parts, so two spellings of the same existing
    // folder compare equal.
    const QString canonicalLoaded = QFileInfo(loaded).canonicalFilePath();
    for (const QString& folder : folders) {
        if (QFileInfo(folder).canonicalFilePath() != canonicalLoaded) {
            continue;
        }
        // The loaded kit's file changed under the editor: show it as it is now, unless the
        // user has edits of its own, which a save then weighs against the file on disk.
        if (!document_.isModified()) {
            loader_.load(loaded);
        }
        // The first match ends the search, so a folder listed twice still causes one reload at
        // most.
        return;
    }
}

} // namespace vestora
