/*
 * Keeps the status line in step with the kit being edited. A completed load, a save or a new data
 * folder goes through remember(), which takes the editors' current texts as the unmodified state;
 * a later edit is compared with that snapshot, and the line is redrawn when the answer flips. A
 * failed load or a vanished folder replaces just the message, so the snapshot and the modified
 * flag survive.
 */
#include "kitconfig/ui/loadedkit.h"

#include "kitconfig/ui/kiteditors.h"
#include "shell/statusline.h"

#include <QDir>
#include <QFileInfo>
#include <QTime>

namespace vestora {

LoadedKit::LoadedKit(KitEditors& editors, StatusLine& status, QObject* parent)
    : QObject(parent), editors_(editors), status_(status) {
    connect(&editors_, &KitEditors::edited, this, &LoadedKit::editorsEdited);
}

QString LoadedKit::shownName(const QString& folder) const {
    if (!dataFolder_.isEmpty()) {
        const QString relative = QDir(dataFolder_).relativeFilePath(folder);
        // relativeFilePath climbs with ".." to a folder outside, and gives an absolute path for
        // one on another Windows drive; both fall through to the full path.
        if (!relative.startsWith(QStringLiteral("..")) && !QDir::isAbsolutePath(relative)) {
            return QDir::toNativeSeparators(relative);
        }
    }
    return QDir::toNativeSeparators(folder);
}

void LoadedKit::setDataFolder(const QString& dataFolder) {
    dataFolder_ = dataFolder;
    folder_.clear();
    remember(QStringLiteral("Data folder %1: select a kit folder in the tree")
                 .arg(QDir::toNativeSeparators(dataFolder)));
}

void LoadedKit::loaded(const QString& folder, const QString& summary) {
    folder_ = folder;
    // The editors must already hold the kit here, since remember() takes their texts as the
    // unmodified state.
    remember(QStringLiteral("%1: %2").arg(shownName(folder), summary));
}

void LoadedKit::loadFailed(const QString& folder) {
    const QString failed = shownName(folder);
    // The tree now shows the failed folder selected; the line says where Save still writes.
    message_ = folder_.isEmpty()
                   ? QStringLiteral("%1: could not be read; no kit is loaded").arg(failed)
                   : QStringLiteral("%1: could not be read; the fields still show %2")
                         .arg(failed, shownName(folder_));
    status_.showMessage(message_);
}

void LoadedKit::saved() {
    editors_.clearNotes();
    remember(
        QStringLiteral("Saved %1 at %2")
            .arg(shownName(folder_), QTime::currentTime().toString(QStringLiteral("HH:mm:ss"))));
}

void LoadedKit::checkFolder() {
    if (folder_.isEmpty() || QFileInfo(folder_).isDir()) {
        return;
    }
    message_ = QStringLiteral("%1 is gone (renamed, moved or deleted): select a kit folder")
                   .arg(shownName(folder_));
    status_.showMessage(message_);
}

void LoadedKit::remember(const QString& message) {
    lastKept_ = editors_.texts();
    modified_ = false;
    message_ = message;
    show();
}

void LoadedKit::editorsEdited() {
    // Comparing texts rather than noting that an edit happened lets a value typed back to its old
    // text bring the earlier message back.
    const bool modified = !folder_.isEmpty() && editors_.texts() != lastKept_;
    if (modified != modified_) {
        modified_ = modified;
        show();
    }
}

void LoadedKit::show() {
    status_.showMessage(modified_
                            ? QStringLiteral("%1: changed, not saved yet").arg(shownName(folder_))
                            : message_);
}

} // namespace vestora
