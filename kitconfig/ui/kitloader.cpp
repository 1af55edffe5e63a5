#include "kitconfig/ui/kitloader.h"

#include "kitconfig/configtext.h"
#include "kitconfig/fieldreader.h"
#include "kitconfig/ui/kiteditors.h"
#include "shell/eightbit.h"
#include "shell/errorreporter.h"
#include "shell/textstores.h"
#include "shell/wholefile.h"

#include <QDir>
#include <QWidget>

namespace vestora {

KitLoader::KitLoader(TextStores& stores, KitEditors& editors, QWidget* dialogParent)
    : QObject(dialogParent), stores_(stores), editors_(editors), dialogParent_(dialogParent) {}

void KitLoader::load(const QString& folder) {
    const QDir dir(folder);
    const QStringList names = dir.entryList(QDir::Files, QDir::Unsorted);
    stores_.For2.clear();
    for (const QString& name : names) {
        stores_.For2 += toEightBit(name);
    }
    emit listed(folder, names);

    const QString kitFileName = QString::fromLatin1(kKitFileName);
    if (names.contains(kitFileName, Qt::CaseSensitive)) {
        const QString path = dir.filePath(kitFileName);
        QString reason;
        const std::optional<std::string> bytes = readWholeFile(path, &reason);
        if (!bytes) {
            reportError(dialogParent_, QStringLiteral("Could not read %1: %2")
                                           .arg(QDir::toNativeSeparators(path), reason));
            return;
        }
        const std::vector<std::string> fields = readFields(*bytes);
        if (!fields.empty()) {
            stores_.For1 = configurationText(fields);
        }
    }

    editors_.setTexts(loadedEditorTexts(stores_.For1, editors_.texts()));
}

} // namespace vestora
