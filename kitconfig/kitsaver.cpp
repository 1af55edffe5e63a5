#include "kitconfig/kitsaver.h"

#include "app/errorreporter.h"
#include "app/form1.h"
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

    QFile templateFile(window_.workFolder() + kitFileName);
    QByteArray templateBytes;
    if (templateFile.open(QIODevice::ReadOnly)) {
        templateBytes = templateFile.readAll();
    }
    if (templateFile.error() != QFileDevice::NoError) {
        reportError(&window_,
                    QStringLiteral("Nothing was saved: could not read the save template %1: %2")
                        .arg(QDir::toNativeSeparators(templateFile.fileName()),
                             templateFile.errorString()));
        return;
    }
    const std::vector<std::string> fields = readFields(std::string_view(
        templateBytes.constData(), static_cast<std::size_t>(templateBytes.size())));
    // A template without a single placeholder would replace the kit's settings with nothing.
    const std::string unfilled = templateText(fields);
    const std::string filled = filledTemplate(unfilled, editors_.texts());
    if (filled == unfilled) {
        reportError(&window_,
                    QStringLiteral("Nothing was saved: the save template %1 holds no setting.")
                        .arg(QDir::toNativeSeparators(templateFile.fileName())));
        return;
    }
    window_.Fil1 = filled;
    const std::string bytes = kitFileText(window_.Fil1);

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
        const QString reason = output.errorString();
        output.cancelWriting();
        reportWriteFailure(path, reason);
    }
}

void KitSaver::reportWriteFailure(const QString& path, const QString& reason) const {
    reportError(
        &window_,
        QStringLiteral("Could not save %1: %2").arg(QDir::toNativeSeparators(path), reason));
}

} // namespace vestora
