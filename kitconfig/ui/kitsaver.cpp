#include "kitconfig/ui/kitsaver.h"

#include "kitconfig/configtext.h"
#include "kitconfig/fieldreader.h"
#include "kitconfig/ui/kitdocument.h"
#include "kitconfig/ui/kitfolder.h"
#include "shell/files/atomicwrite.h"
#include "shell/files/wholefile.h"
#include "shell/words/errorreporter.h"
#include "shell/words/failuretext.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

namespace vestora {
namespace {

enum class OnChangedDisk { Overwrite, Reload, Cancel };

OnChangedDisk askAboutChangedFile(QWidget* parent, const QString& path) {
    QMessageBox box(QMessageBox::Warning,
                    QCoreApplication::translate("vestora::KitSaver", "Vestora by Talvex"),
                    QCoreApplication::translate("vestora::KitSaver",
                                                "%1 was changed on disk since it was loaded.")
                        .arg(QDir::toNativeSeparators(path)),
                    QMessageBox::Save | QMessageBox::Reset | QMessageBox::Cancel, parent);
    box.setObjectName(QStringLiteral("ChangedOnDisk"));
    box.setInformativeText(QCoreApplication::translate(
        "vestora::KitSaver",
        "Overwrite replaces it with the values shown; Reload shows the file's values and drops "
        "your changes."));
    box.button(QMessageBox::Save)
        ->setText(QCoreApplication::translate("vestora::KitSaver", "Overwrite"));
    box.button(QMessageBox::Reset)
        ->setText(QCoreApplication::translate("vestora::KitSaver", "Reload"));
    box.setDefaultButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Save:
        return OnChangedDisk::Overwrite;
    case QMessageBox::Reset:
        return OnChangedDisk::Reload;
    default:
        return OnChangedDisk::Cancel;
    }
}

bool agrees(QWidget* parent, const QString& question) {
    return QMessageBox::question(
               parent, QCoreApplication::translate("vestora::KitSaver", "Vestora by Talvex"),
               question, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) == QMessageBox::Yes;
}

} // namespace

KitSaver::KitSaver(KitDocument& document, QString templateFolder, QWidget* dialogParent,
                   ErrorReporter report)
    : QObject(dialogParent), document_(document), templateFolder_(std::move(templateFolder)),
      dialogParent_(dialogParent), reportError_(std::move(report)) {}

bool KitSaver::save() {
    const QString folder = document_.folder();
    if (folder.isEmpty()) {
        reportError_(dialogParent_, tr("Nothing was saved: no kit folder is selected. "
                                       "Select a kit folder in the folder tree first."));
        return false;
    }
    if (document_.kind() == KitDocument::Kind::TeamFolder) {
        reportError_(dialogParent_,
                     tr("Nothing was saved: %1 is a team folder, not a kit. Choose one "
                        "of its kits in the folder tree.")
                         .arg(document_.shownName()));
        return false;
    }
    const QString kitFileName = QString::fromLatin1(kKitFileName);
    const QString path = QDir(folder).filePath(kitFileName);
    if (!QFileInfo(folder).isDir()) {
        reportError_(dialogParent_,
                     tr("Nothing was saved to %1: the kit folder %2 is gone (renamed, "
                        "moved or deleted). Select a kit folder in the folder tree.")
                         .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(folder)));
        document_.checkFolder();
        return false;
    }
    // The folder loaded, and no other that took its place or its path since: a save never
    // writes through a link the user did not see, nor into another copy of the data folder.
    const KitFolderListing listing = listKitFolder(folder);
    if (reachedThroughLink(folder, document_.dataFolder()) ||
        (listing.identity && document_.onDisk().folder &&
         listing.identity != document_.onDisk().folder)) {
        reportError_(dialogParent_,
                     tr("Nothing was saved to %1: %2 is no longer the folder that was "
                        "loaded (it was replaced or moved, or a link now stands on its "
                        "way). Select the kit again in the folder tree.")
                         .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(folder)));
        return false;
    }
    // Without config.txt, a CONFIG.TXT (hidden or not) is what Windows would overwrite.
    if (const std::optional<QString>& variant = listing.kitFileCaseVariant;
        variant && !listing.kitFile) {
        reportError_(
            dialogParent_,
            tr("Nothing was saved: this kit folder holds %1, which Windows "
               "and the game take for %2. The editor reads and writes only "
               "%2: rename the file to %2 to edit this kit.")
                .arg(QDir::toNativeSeparators(QDir(folder).filePath(*variant)), kitFileName));
        return false;
    }

    const QString templatePath = templateFolder_ + kitFileName;
    const Result<std::string> templateBytes = readWholeFile(templatePath, kKitFileMaxBytes);
    if (!templateBytes) {
        reportError_(dialogParent_, tr("Nothing was saved: could not read the save template %1: %2")
                                        .arg(QDir::toNativeSeparators(templatePath),
                                             failureReason(templateBytes.failure())));
        return false;
    }
    // The old file's lines that are no setting of the written keys (notes, keys the editor
    // does not know, settings it could not show as they stand) go on after the template's,
    // so saving loses none of them. Only a file is read; whatever else stands in its place
    // (a FIFO would never end) the write refuses.
    std::string oldKitFile;
    const bool kitFileExists = QFileInfo(path).isFile();
    if (kitFileExists) {
        Result<std::string> old = readWholeFile(path, kKitFileMaxBytes);
        if (!old) {
            reportError_(dialogParent_,
                         tr("Nothing was saved: could not read %1 to "
                            "keep its other lines: %2")
                             .arg(QDir::toNativeSeparators(path), failureReason(old.failure())));
            return false;
        }
        oldKitFile = std::move(*old);
    }
    // Another program's change, or a file gone or made since the load, is not overwritten
    // unasked; nor is a folder that can no longer be listed taken for one without changes.
    const std::optional<std::string> nowOnDisk =
        kitFileExists ? std::optional<std::string>(oldKitFile) : std::nullopt;
    if (!listing.failure.isEmpty() || nowOnDisk != document_.onDisk().kitFile) {
        switch (askAboutChangedFile(dialogParent_, path)) {
        case OnChangedDisk::Overwrite:
            break;
        case OnChangedDisk::Reload:
            emit reloadRequested(folder);
            return false;
        case OnChangedDisk::Cancel:
            return false;
        }
    }
    // A new kit has nothing of its own to keep: its values are all the previous kit's, and
    // it takes them only when the user says so.
    FieldSet written = document_.fieldsSaveWrites();
    if (document_.kind() == KitDocument::Kind::NewKit) {
        const QString kit = document_.shownName();
        if (!agrees(dialogParent_,
                    kitFileExists
                        ? tr("%1 has a config.txt with no setting. Fill it with the "
                             "values shown?")
                              .arg(kit)
                        : tr("%1 has no config.txt. Create it with the values shown?").arg(kit))) {
            return false;
        }
        written = kAllFields;
    }
    const SavedKitFile saved =
        savedKitFile(templateTextFromFile(*templateBytes), document_.values(), written, oldKitFile);
    if (saved.settingCount == 0) {
        reportError_(dialogParent_, tr("Nothing was saved: the save template %1 holds no setting.")
                                        .arg(QDir::toNativeSeparators(templatePath)));
        return false;
    }
    // A file the editor would refuse to read back is not written.
    if (saved.bytes.size() > kKitFileMaxBytes) {
        reportError_(dialogParent_, tr("Nothing was saved to %1: it would be %2 bytes, more than "
                                       "the %3 bytes a kit file may have.")
                                        .arg(QDir::toNativeSeparators(path))
                                        .arg(saved.bytes.size())
                                        .arg(kKitFileMaxBytes));
        return false;
    }

    // A link in the kit file's place is followed only to a file inside the data folder.
    const Result<FileSaved> result = saveFileAtomically(path, saved.bytes, document_.dataFolder());
    if (!result) {
        reportError_(dialogParent_, saveFailureText(path, result.failure()));
        return false;
    }
    document_.saved(written, saved.bytes);
    if (!result->notice.isEmpty()) {
        document_.say(result->notice);
    }
    return true;
}

} // namespace vestora
