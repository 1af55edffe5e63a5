/*
 * Loads a kit folder into the window: the file names go to For2, the kit file becomes the
 * configuration text in For1, and the editors are set from For1. For1 outlives a load, so a folder
 * without a kit file, or with one that yields no field, applies the previous text again. A read
 * failure returns early and leaves For1 and the editors alone, though For2 already lists the new
 * folder.
 */
#include "kitconfig/kitloader.h"

#include "app/eightbit.h"
#include "app/errorreporter.h"
#include "app/form1.h"
#include "app/wholefile.h"
#include "kitconfig/configtext.h"
#include "kitconfig/fieldreader.h"
#include "kitconfig/kiteditors.h"

#include <QDir>

namespace vestora {

KitLoader::KitLoader(Form1& window, KitEditors& editors)
    : QObject(&window), window_(window), editors_(editors) {}

void KitLoader::load(const QString& folder) {
    const QDir dir(folder);
    const QStringList names = dir.entryList(QDir::Files, QDir::Unsorted);
    window_.For2.clear();
    for (const QString& name : names) {
        window_.For2 += toEightBit(name);
    }

    const QString kitFileName = QString::fromLatin1(kKitFileName);
    if (names.contains(kitFileName, Qt::CaseSensitive)) {
        const QString path = dir.filePath(kitFileName);
        QString reason;
        const std::optional<std::string> bytes = readWholeFile(path, &reason);
        if (!bytes) {
            reportError(&window_, QStringLiteral("Could not read %1: %2")
                                      .arg(QDir::toNativeSeparators(path), reason));
            return;
        }
        const std::vector<std::string> fields = readFields(*bytes);
        if (!fields.empty()) {
            window_.For1 = configurationText(fields);
        }
    }

    editors_.setTexts(loadedEditorTexts(window_.For1, editors_.texts()));
}

} // namespace vestora
