#include "kitconfig/ui/kitloader.h"

#include "kitconfig/configtext.h"
#include "kitconfig/kitfilename.h"
#include "kitconfig/loadreport.h"
#include "kitconfig/ui/kiteditors.h"
#include "kitconfig/ui/loadedkit.h"
#include "shell/eightbit.h"
#include "shell/errorreporter.h"
#include "shell/textstores.h"
#include "shell/wholefile.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QWidget>

#include <array>
#include <optional>

namespace vestora {

// A load: what the window held when it started, and what the read of the folder made of
// it, ready to be applied on the window's thread. Even finding the keys in a large kit file
// takes long enough to be felt, so the editors' texts and marks are worked out here too.
struct KitLoader::FolderRead {
    std::uint64_t number = 0;
    QString folder;
    std::string configuration;                     // For1: as it was, then as the kit file makes it
    EditorTexts startTexts;                        // the editors' texts at the start
    std::string fileNames;                         // For2
    QStringList names;                             // the same names, for listed
    EditorTexts texts;                             // the editors' texts after the load
    std::array<std::string, kKitFieldCount> notes; // what the load report says of each field
    QString summary;                               // what the load did, for the status line
    QString failure; // the report, when the kit file could not be read
};

KitLoader::KitLoader(TextStores& stores, KitEditors& editors, LoadedKit& loadedKit,
                     QWidget* dialogParent)
    : QObject(dialogParent), stores_(stores), editors_(editors), loadedKit_(loadedKit),
      dialogParent_(dialogParent) {}

void KitLoader::load(const QString& folder) {
    const std::uint64_t number = ++latest_;
    if (!loading_) {
        loading_ = true;
        emit loadingChanged(true);
    }
    FolderRead start{number, folder, stores_.For1, editors_.texts(), {}, {}, {}, {}, {}, {}};
    const bool started = reads_.run(
        [read = start]() mutable {
            readFolder(read);
            return std::move(read);
        },
        [this](FolderRead read) { apply(std::move(read)); });
    if (!started) {
        readFolder(start);
        apply(std::move(start));
    }
}

// Runs on a thread of its own: touches no widget and no store.
void KitLoader::readFolder(FolderRead& read) {
    const QString kitFileName = QString::fromLatin1(kKitFileName);
    bool kitFileListed = false;
    for (QDirIterator it(read.folder, QDir::Files); it.hasNext();) {
        it.next();
        const QString name = it.fileName();
        read.fileNames += toEightBit(name);
        read.names.append(name);
        kitFileListed = kitFileListed || name == kitFileName;
    }

    // The report on a folder without a kit file finds nothing: every editor keeps its value.
    std::string kitFile;
    read.summary = QStringLiteral("no config.txt; values kept from the last kit read");
    // Windows and Wine, where the game runs, take CONFIG.TXT for config.txt; the editor does
    // not, so the user is told why this kit shows nothing of it.
    std::vector<std::string> utf8Names;
    for (const QString& name : read.names) {
        utf8Names.push_back(name.toStdString());
    }
    if (const std::optional<std::string> variant = kitFileNameCaseVariant(utf8Names)) {
        read.summary = QStringLiteral("holds %1, and the editor reads only config.txt; values "
                                      "kept from the last kit read")
                           .arg(QString::fromStdString(*variant));
    }
    const QString path = QDir(read.folder).filePath(kitFileName);
    // The listing holds files only; a folder, pipe or device named like the kit file is
    // reported rather than passed over.
    if (const QFileInfo other(path); kitFileListed || (other.exists() && !other.isFile())) {
        QString reason;
        std::optional<std::string> bytes = readWholeFile(path, kKitFileMaxBytes, &reason);
        if (!bytes) {
            read.failure =
                QStringLiteral("Could not read %1: %2").arg(QDir::toNativeSeparators(path), reason);
            return;
        }
        if (std::optional<std::string> configuration = configurationTextFromFile(*bytes)) {
            read.configuration = std::move(*configuration);
            kitFile = std::move(*bytes);
        } else {
            read.summary =
                QStringLiteral("config.txt holds no setting; values kept from the last kit read");
        }
    }
    read.texts = loadedEditorTexts(read.configuration, read.startTexts);
    const LoadReport report = loadReport(kitFile);
    for (std::size_t i = 0; i < kKitFieldCount; ++i) {
        read.notes[i] = fieldNote(kKitFields[i], report.fields[i]);
    }
    if (!kitFile.empty()) {
        read.summary = fromEightBit(loadSummary(report));
    }
}

void KitLoader::apply(FolderRead read) {
    if (read.number != latest_) {
        return; // another folder was selected since
    }
    loading_ = false;
    emit loadingChanged(false);
    stores_.For2 = std::move(read.fileNames);
    emit listed(read.folder, read.names);
    if (!read.failure.isEmpty()) {
        loadedKit_.loadFailed(read.folder);
        reportError(dialogParent_, read.failure);
    } else {
        stores_.For1 = std::move(read.configuration);
        // An edit made while the folder was read counts: the texts are worked out anew.
        EditorTexts current = editors_.texts();
        editors_.setTexts(current == read.startTexts
                              ? read.texts
                              : loadedEditorTexts(stores_.For1, std::move(current)));
        editors_.setNotes(read.notes);
        loadedKit_.loaded(read.folder, read.summary);
    }
    emit loaded();
}

} // namespace vestora
