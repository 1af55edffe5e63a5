#include "kitconfig/ui/kitloader.h"

#include "kitconfig/configtext.h"
#include "kitconfig/ui/kitdocument.h"
#include "kitconfig/ui/kitfolder.h"
#include "shell/files/eightbit.h"
#include "shell/files/wholefile.h"
#include "shell/words/errorreporter.h"
#include "shell/words/failuretext.h"

#include <QDir>
#include <QWidget>

#include <optional>

namespace vestora {

// A load: what the window held when it started, and what the read of the folder made of
// it, ready to be applied on the window's thread. Even finding the keys in a large kit file
// takes long enough to be felt, so the fields and their notes are worked out here too.
struct KitLoader::FolderRead {
    QString folder;
    QString dataFolder;
    std::string configuration; // as it was, then as the kit file makes it
    EditorTexts startTexts;    // the document's values at the start
    QStringList names;         // the folder's file names (For2), as listed
    KitDocument::Kind kind = KitDocument::Kind::NewKit;
    KitDocument::FieldsRead fields;
    KitDocument::OnDisk onDisk;
    QString summary; // what the load did, for the status line
    QString failure; // the report, when the kit file could not be read
};

KitLoader::KitLoader(KitDocument& document, QWidget* dialogParent, ErrorReporter report)
    : QObject(dialogParent), document_(document), dialogParent_(dialogParent),
      reportError_(std::move(report)) {}

KitLoader::~KitLoader() = default;

void KitLoader::load(const QString& folder) {
    if (!loading_) {
        loading_ = true;
        emit loadingChanged(true);
    }
    FolderRead start;
    start.folder = folder;
    start.dataFolder = document_.dataFolder();
    start.configuration = lastConfiguration_;
    start.startTexts = document_.values();
    // A load started later drops this one, whose result is then never applied.
    reads_.start(
        [read = std::move(start)](QPromise<FolderRead>& promise) mutable {
            readFolder(read);
            promise.addResult(std::move(read));
        },
        [this](const FolderRead& read) { apply(read); });
}

// Runs beside the window: touches no widget and nothing the document holds.
void KitLoader::readFolder(FolderRead& read) {
    const QString kitFileName = QString::fromLatin1(kKitFileName);
    // A save writes where the load read: never through a link out of the data folder.
    if (const std::optional<QString> target = outsideTarget(read.folder, read.dataFolder)) {
        read.failure =
            tr("%1 was not loaded: it leads to %2, outside the data "
               "folder %3.")
                .arg(QDir::toNativeSeparators(read.folder), QDir::toNativeSeparators(*target),
                     QDir::toNativeSeparators(read.dataFolder));
        return;
    }
    KitFolderListing listing = listKitFolder(read.folder);
    if (!listing.failure.isEmpty()) {
        read.failure = tr("Could not list the kit folder %1: %2")
                           .arg(QDir::toNativeSeparators(read.folder), listing.failure);
        return;
    }
    read.names = std::move(listing.fileNames);
    read.onDisk.folder = listing.identity;
    const bool kitFileListed = listing.kitFile.has_value();
    const bool holdsFolders = listing.holdsFolders;

    // The report on a folder without a kit file finds nothing: every field keeps its value.
    std::string kitFile;
    read.summary = tr("no config.txt; values kept from the last kit read");
    // Windows and Wine, where the game runs, take CONFIG.TXT for config.txt; the editor does
    // not, so the user is told why this kit shows nothing of it. Beside config.txt, the same
    // name in other case is its twin, which the game may read.
    const std::optional<QString>& variant = listing.kitFileCaseVariant;
    if (variant && !kitFileListed) {
        read.kind = KitDocument::Kind::Kit;
        read.summary = tr("holds %1, and the editor reads only config.txt; values "
                          "kept from the last kit read")
                           .arg(*variant);
    }
    const QString path = QDir(read.folder).filePath(kitFileName);
    // Whatever stands at config.txt is read or reported: a folder, pipe or device named like
    // the kit file is not passed over.
    if (kitFileListed) {
        read.kind = KitDocument::Kind::Kit;
        Result<std::string> bytes = readWholeFile(path, kKitFileMaxBytes);
        if (!bytes) {
            read.failure = tr("Could not read %1: %2")
                               .arg(QDir::toNativeSeparators(path), failureReason(bytes.failure()));
            return;
        }
        read.onDisk.kitFile = *bytes;
        if (std::optional<std::string> configuration = configurationTextFromFile(*bytes)) {
            read.configuration = std::move(*configuration);
            kitFile = std::move(*bytes);
        } else {
            // Nothing in it for a save to keep: it is filled as a new kit's would be.
            read.kind = KitDocument::Kind::NewKit;
            read.summary = tr("config.txt holds no setting; values kept from the last kit read");
        }
    } else if (!variant && holdsFolders) {
        read.kind = KitDocument::Kind::TeamFolder;
        read.fields.values = read.startTexts;
        read.summary = tr("a team folder, not a kit: choose one of its kits");
        return;
    }
    read.fields.values = loadedEditorTexts(read.configuration, read.startTexts);
    const LoadReport report = loadReport(kitFile);
    for (std::size_t i = 0; i < kKitFieldCount; ++i) {
        const FieldReport& field = report.fields[i];
        read.fields.outcomes[i] = field.outcome;
        read.fields.notes[i] = fieldNote(kKitFields[i], field);
        read.fields.inFile[i] = field.line != 0 || field.misshapenLine != 0;
    }
    if (!kitFile.empty()) {
        read.summary = fromEightBit(loadSummary(report));
    }
    // Said first: a status line too short for the whole text shortens its end.
    if (variant && kitFileListed) {
        read.summary = tr("beside it is %1, which Windows and the game may read "
                          "instead; %2")
                           .arg(*variant, read.summary);
    }
}

void KitLoader::apply(FolderRead read) {
    loading_ = false;
    emit loadingChanged(false);
    emit listed(read.folder, read.names);
    if (!read.failure.isEmpty()) {
        document_.loadFailed(read.folder);
        reportError_(dialogParent_, read.failure);
    } else {
        if (read.kind != KitDocument::Kind::TeamFolder) {
            lastConfiguration_ = std::move(read.configuration);
        }
        // An edit made while the folder was read counts: the values are worked out anew.
        if (EditorTexts current = document_.values(); current != read.startTexts) {
            read.fields.values = read.kind == KitDocument::Kind::TeamFolder
                                     ? std::move(current)
                                     : loadedEditorTexts(lastConfiguration_, std::move(current));
        }
        document_.loaded(read.folder, read.kind, read.fields, std::move(read.onDisk), read.summary);
    }
    emit loaded();
}

} // namespace vestora
