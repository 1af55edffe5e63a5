#include "kitconfig/ui/kitsaver.h"

#include "kitconfig/configtext.h"
#include "kitconfig/fieldreader.h"
#include "kitconfig/ui/kiteditors.h"
#include "settings/ui/foldertree.h"
#include "shell/errorreporter.h"
#include "shell/textstores.h"
#include "shell/wholefile.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QWidget>

namespace vestora {

KitSaver::KitSaver(TextStores& stores, const KitEditors& editors, const FolderTree& tree,
                   QString templateFolder, QWidget* dialogParent)
    : QObject(dialogParent), stores_(stores), editors_(editors), tree_(tree),
      templateFolder_(std::move(templateFolder)), dialogParent_(dialogParent) {}

void KitSaver::save() {
    const QString folder = tree_.selectedFolder();
    if (folder.isEmpty()) {
        reportError(dialogParent_, QStringLiteral("Nothing was saved: no kit folder is selected. "
                                                  "Select a kit folder in the folder tree first."));
        return;
    }
    const QString kitFileName = QString::fromLatin1(kKitFileName);

    const QString templatePath = templateFolder_ + kitFileName;
    QString reason;
    const std::optional<std::string> templateBytes = readWholeFile(templatePath, &reason);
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
    const std::string bytes = kitFileText(stores_.Fil1);

    const QString path = QDir(folder).filePath(kitFileName);
    // Unix renames over a read-only file without asking; a kit file that could not be
    // written in place was protected by its owner, so it is refused here as on Windows.
    if (QFile existing(path);
        existing.exists() &&
        !existing.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::ExistingOnly)) {
        reportWriteFailure(path, existing.errorString());
        return;
    }
    QSaveFile output(path);
    const auto size = static_cast<qint64>(bytes.size());
    if (!output.open(QIODevice::WriteOnly) || output.write(bytes.data(), size) != size ||
        !output.commit()) {
        const QString writeError = output.errorString();
        output.cancelWriting();
        reportWriteFailure(path, writeError);
    }
}

void KitSaver::reportWriteFailure(const QString& path, const QString& reason) const {
    reportError(
        dialogParent_,
        QStringLiteral("Could not save %1: %2").arg(QDir::toNativeSeparators(path), reason));
}

} // namespace vestora
