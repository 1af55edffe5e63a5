#include "kitconfig/ui/kitsaver.h"

#include "kitconfig/configtext.h"
#include "kitconfig/fieldreader.h"
#include "kitconfig/kitfilename.h"
#include "kitconfig/ui/kiteditors.h"
#include "kitconfig/ui/loadedkit.h"
#include "shell/atomicwrite.h"
#include "shell/errorreporter.h"
#include "shell/textstores.h"
#include "shell/wholefile.h"

#include <QDir>
#include <QFileInfo>
#include <QWidget>

namespace vestora {
namespace {

// The folder's file named like config.txt in other letter case, when config.txt is not
// there; hidden files count, since Windows matches them too.
std::optional<QString> kitFileCaseVariant(const QString& folder) {
    std::vector<std::string> names;
    for (const QString& name :
         QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Unsorted)) {
        names.push_back(name.toStdString());
    }
    if (const std::optional<std::string> variant = kitFileNameCaseVariant(names)) {
        return QString::fromStdString(*variant);
    }
    return std::nullopt;
}

} // namespace

KitSaver::KitSaver(TextStores& stores, const KitEditors& editors, LoadedKit& loadedKit,
                   QString templateFolder, QWidget* dialogParent)
    : QObject(dialogParent), stores_(stores), editors_(editors), loadedKit_(loadedKit),
      templateFolder_(std::move(templateFolder)), dialogParent_(dialogParent) {}

void KitSaver::save() {
    const QString folder = loadedKit_.folder();
    if (folder.isEmpty()) {
        reportError(dialogParent_, QStringLiteral("Nothing was saved: no kit folder is selected. "
                                                  "Select a kit folder in the folder tree first."));
        return;
    }
    const QString kitFileName = QString::fromLatin1(kKitFileName);
    const QString path = QDir(folder).filePath(kitFileName);
    if (!QFileInfo(folder).isDir()) {
        reportError(dialogParent_,
                    QStringLiteral("Nothing was saved to %1: the kit folder %2 is gone (renamed, "
                                   "moved or deleted). Select a kit folder in the folder tree.")
                        .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(folder)));
        loadedKit_.checkFolder();
        return;
    }
    if (const std::optional<QString> variant = kitFileCaseVariant(folder)) {
        reportError(
            dialogParent_,
            QStringLiteral("Nothing was saved: this kit folder holds %1, which Windows "
                           "and the game take for %2. The editor reads and writes only "
                           "%2: rename the file to %2 to edit this kit.")
                .arg(QDir::toNativeSeparators(QDir(folder).filePath(*variant)), kitFileName));
        return;
    }

    const QString templatePath = templateFolder_ + kitFileName;
    QString reason;
    const std::optional<std::string> templateBytes =
        readWholeFile(templatePath, kKitFileMaxBytes, &reason);
    if (!templateBytes) {
        reportError(dialogParent_,
                    QStringLiteral("Nothing was saved: could not read the save template %1: %2")
                        .arg(QDir::toNativeSeparators(templatePath), reason));
        return;
    }
    FilledTemplate filled =
        filledTemplate(templateText(readFields(*templateBytes)), editors_.texts());
    if (filled.settingCount == 0) {
        reportError(dialogParent_,
                    QStringLiteral("Nothing was saved: the save template %1 holds no setting.")
                        .arg(QDir::toNativeSeparators(templatePath)));
        return;
    }
    stores_.Fil1 = std::move(filled.text);
    // The old file's lines that are no setting of the 25 keys (notes, keys the editor does
    // not know) go on after the template's, so saving loses none of them. Only a file is
    // read; whatever else stands in its place (a FIFO would never end) the write refuses.
    std::string oldKitFile;
    if (QFileInfo(path).isFile()) {
        std::optional<std::string> old = readWholeFile(path, kKitFileMaxBytes, &reason);
        if (!old) {
            reportError(dialogParent_, QStringLiteral("Nothing was saved: could not read %1 to "
                                                      "keep its other lines: %2")
                                           .arg(QDir::toNativeSeparators(path), reason));
            return;
        }
        oldKitFile = std::move(*old);
    }
    const std::string bytes = kitFileTextKeeping(stores_.Fil1, oldKitFile);

    // A link in the kit file's place is followed only to a file inside the data folder.
    if (const std::optional<QString> failure =
            writeFileAtomically(path, bytes, loadedKit_.dataFolder())) {
        reportError(dialogParent_, *failure);
        return;
    }
    loadedKit_.saved();
}

} // namespace vestora
