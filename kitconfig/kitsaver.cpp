/*
 * Writes the editors' texts to the selected folder's kit file by filling in a template read from
 * the work folder. The folder and the template are checked before the kit file is touched, and a
 * failure is reported and ends the save. The filled text is also left in the window's Fil1.
 */
#include "kitconfig/kitsaver.h"

#include "app/errorreporter.h"
#include "app/form1.h"
#include "app/wholefile.h"
#include "kitconfig/configtext.h"
#include "kitconfig/fieldreader.h"
#include "kitconfig/kiteditors.h"
#include "settings/foldertree.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace vestora {

KitSaver::KitSaver(Form1& window, const KitEditors& editors)
    : QObject(&window), window_(window), editors_(editors) {}

void KitSaver::save() {
    const QString folder = window_.folderTree().selectedFolder();
    if (folder.isEmpty()) {
        reportError(&window_, QStringLiteral("Nothing was saved: no kit folder is selected. "
                                             "Select a kit folder in the folder tree first."));
        return;
    }
    const QString kitFileName = QString::fromLatin1(kKitFileName);

    // Joined without a separator, so workFolder() has to end with one.
    const QString templatePath = window_.workFolder() + kitFileName;
    QString reason;
    const std::optional<std::string> templateBytes = readWholeFile(templatePath, &reason);
    if (!templateBytes) {
        reportError(&window_,
                    QStringLiteral("Nothing was saved: could not read the save template %1: %2")
                        .arg(QDir::toNativeSeparators(templatePath), reason));
        return;
    }
    const std::vector<std::string> fields = readFields(*templateBytes);
    // A template without a single placeholder would replace the kit's settings with nothing.
    const std::string unfilled = templateText(fields);
    const std::string filled = filledTemplate(unfilled, editors_.texts());
    if (filled == unfilled) {
        reportError(&window_,
                    QStringLiteral("Nothing was saved: the save template %1 holds no setting.")
                        .arg(QDir::toNativeSeparators(templatePath)));
        return;
    }
    // Set before the write, so Fil1 holds the new text even when writing fails; the final line end
    // is only in bytes.
    window_.Fil1 = filled;
    const std::string bytes = kitFileText(window_.Fil1);

    // The probe below opens to append, which keeps the old contents, and with ExistingOnly, which
    // creates nothing. Its QFile is closed at the end of the if statement, before the file is
    // replaced.
    const QString path = QDir(folder).filePath(kitFileName);
    // Unix renames over a read-only file without asking; a kit file that could not be
    // written in place was protected by its owner, so it is refused here as on Windows.
    if (QFile existing(path);
        existing.exists() &&
        !existing.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::ExistingOnly)) {
        reportWriteFailure(path, existing.errorString());
        return;
    }
    // QSaveFile writes to a temporary file and puts it in place on commit, so a failed write
    // leaves the old kit file whole.
    QSaveFile output(path);
    const auto size = static_cast<qint64>(bytes.size());
    if (!output.open(QIODevice::WriteOnly) || output.write(bytes.data(), size) != size ||
        !output.commit()) {
        // Taken before cancelWriting, so that the message is that of the step that failed.
        const QString writeError = output.errorString();
        output.cancelWriting();
        reportWriteFailure(path, writeError);
    }
}

void KitSaver::reportWriteFailure(const QString& path, const QString& reason) const {
    reportError(
        &window_,
        QStringLiteral("Could not save %1: %2").arg(QDir::toNativeSeparators(path), reason));
}

} // namespace vestora
