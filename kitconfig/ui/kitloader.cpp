#include "kitconfig/ui/kitloader.h"

#include "kitconfig/configtext.h"
#include "kitconfig/fieldreader.h"
#include "kitconfig/kitfilename.h"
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
    std::vector<std::string> utf8Names;
    for (const QString& name : names) {
        stores_.For2 += toEightBit(name);
        utf8Names.push_back(name.toStdString());
    }
    // Windows and Wine, where the game runs, take CONFIG.TXT for config.txt; the editor does
    // not, so the user is told why this kit shows nothing of it.
    if (const std::optional<std::string> variant = kitFileNameCaseVariant(utf8Names)) {
        // Short enough for the status strip; the whole text is also its tooltip.
        emit statusMessage(QStringLiteral("Holds %1; the editor reads only config.txt")
                               .arg(QString::fromStdString(*variant)));
    } else {
        emit statusMessage(QString());
    }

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
