#include "kitconfig/ui/kitloader.h"

#include "kitconfig/configtext.h"
#include "kitconfig/loadreport.h"
#include "kitconfig/ui/kiteditors.h"
#include "kitconfig/ui/loadedkit.h"
#include "shell/eightbit.h"
#include "shell/errorreporter.h"
#include "shell/textstores.h"
#include "shell/wholefile.h"

#include <QDir>
#include <QWidget>

namespace vestora {

KitLoader::KitLoader(TextStores& stores, KitEditors& editors, LoadedKit& loadedKit,
                     QWidget* dialogParent)
    : QObject(dialogParent), stores_(stores), editors_(editors), loadedKit_(loadedKit),
      dialogParent_(dialogParent) {}

void KitLoader::load(const QString& folder) {
    const QDir dir(folder);
    const QStringList names = dir.entryList(QDir::Files, QDir::Unsorted);
    stores_.For2.clear();
    for (const QString& name : names) {
        stores_.For2 += toEightBit(name);
    }

    const QString kitFileName = QString::fromLatin1(kKitFileName);
    // The report on a folder without a kit file finds nothing: every editor keeps its value.
    std::string kitFile;
    QString summary = QStringLiteral("no config.txt; values kept from the last kit read");
    if (names.contains(kitFileName, Qt::CaseSensitive)) {
        const QString path = dir.filePath(kitFileName);
        QString reason;
        std::optional<std::string> bytes = readWholeFile(path, &reason);
        if (!bytes) {
            loadedKit_.loadFailed(folder);
            reportError(dialogParent_, QStringLiteral("Could not read %1: %2")
                                           .arg(QDir::toNativeSeparators(path), reason));
            return;
        }
        if (std::optional<std::string> configuration = configurationTextFromFile(*bytes)) {
            stores_.For1 = std::move(*configuration);
            kitFile = std::move(*bytes);
        } else {
            summary = QStringLiteral("config.txt holds no setting; values kept from the last kit "
                                     "read");
        }
    }

    editors_.setTexts(loadedEditorTexts(stores_.For1, editors_.texts()));
    const LoadReport report = loadReport(kitFile);
    std::array<std::string, kKitFieldCount> notes;
    for (std::size_t i = 0; i < kKitFieldCount; ++i) {
        notes[i] = fieldNote(kKitFields[i], report.fields[i]);
    }
    editors_.setNotes(notes);
    if (!kitFile.empty()) {
        summary = fromEightBit(loadSummary(report));
    }
    loadedKit_.loaded(folder, summary);
}

} // namespace vestora
