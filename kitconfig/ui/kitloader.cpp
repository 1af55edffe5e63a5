#include "kitconfig/ui/kitloader.h"

#include "kitconfig/configtext.h"
#include "kitconfig/fieldreader.h"
#include "kitconfig/ui/kiteditors.h"
#include "shell/eightbit.h"
#include "shell/errorreporter.h"
#include "shell/textstores.h"
#include "shell/wholefile.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QWidget>

#include <optional>

namespace vestora {

// A load: what the window held when it started, and what the read of the folder made of
// it, ready to be applied on the window's thread. Even finding the keys in a large kit file
// takes long enough to be felt, so the editors' texts are worked out here too.
struct KitLoader::FolderRead {
    std::uint64_t number = 0;
    std::string configuration; // For1: as it was, then as the kit file makes it
    EditorTexts startTexts;    // the editors' texts at the start
    std::string fileNames;     // For2
    EditorTexts texts;         // the editors' texts after the load
    QString failure;           // the report, when the kit file could not be read
};

KitLoader::KitLoader(TextStores& stores, KitEditors& editors, QWidget* dialogParent)
    : QObject(dialogParent), stores_(stores), editors_(editors), dialogParent_(dialogParent) {}

void KitLoader::load(const QString& folder) {
    const std::uint64_t number = ++latest_;
    if (!loading_) {
        loading_ = true;
        emit loadingChanged(true);
    }
    FolderRead start{number, stores_.For1, editors_.texts(), {}, {}, {}};
    const bool started = reads_.run(
        [folder, read = start]() mutable {
            readFolder(folder, read);
            return std::move(read);
        },
        [this](FolderRead read) { apply(std::move(read)); });
    if (!started) {
        readFolder(folder, start);
        apply(std::move(start));
    }
}

// Runs on a thread of its own: touches no widget and no store.
void KitLoader::readFolder(const QString& folder, FolderRead& read) {
    const QString kitFileName = QString::fromLatin1(kKitFileName);
    bool kitFileListed = false;
    for (QDirIterator it(folder, QDir::Files); it.hasNext();) {
        it.next();
        const QString name = it.fileName();
        read.fileNames += toEightBit(name);
        kitFileListed = kitFileListed || name == kitFileName;
    }

    const QString path = QDir(folder).filePath(kitFileName);
    // The listing holds files only; a folder, pipe or device named like the kit file is
    // reported rather than passed over.
    if (const QFileInfo other(path); kitFileListed || (other.exists() && !other.isFile())) {
        QString reason;
        const std::optional<std::string> bytes = readWholeFile(path, kKitFileMaxBytes, &reason);
        if (!bytes) {
            read.failure =
                QStringLiteral("Could not read %1: %2").arg(QDir::toNativeSeparators(path), reason);
            return;
        }
        if (const std::vector<std::string> fields = readFields(*bytes); !fields.empty()) {
            read.configuration = configurationText(fields);
        }
    }
    read.texts = loadedEditorTexts(read.configuration, read.startTexts);
}

void KitLoader::apply(FolderRead read) {
    if (read.number != latest_) {
        return; // another folder was selected since
    }
    loading_ = false;
    emit loadingChanged(false);
    stores_.For2 = std::move(read.fileNames);
    if (!read.failure.isEmpty()) {
        reportError(dialogParent_, read.failure);
    } else {
        stores_.For1 = std::move(read.configuration);
        // An edit made while the folder was read counts: the texts are worked out anew.
        EditorTexts current = editors_.texts();
        editors_.setTexts(current == read.startTexts
                              ? read.texts
                              : loadedEditorTexts(stores_.For1, std::move(current)));
    }
    emit loaded();
}

} // namespace vestora
