#include "app/recentfolders.h"

#include "app/sessionstate.h"

#include <QDir>
#include <QFileInfo>
#include <QMenu>

namespace vestora {

RecentFoldersMenu::RecentFoldersMenu(QMenu& menu, const SessionState& state)
    : QObject(&menu), menu_(menu), state_(state) {
    // Filled, and each folder looked for, as the menu opens: never at start, where a drive
    // that does not answer would hold up the window.
    connect(&menu_, &QMenu::aboutToShow, this, &RecentFoldersMenu::fill);
}

void RecentFoldersMenu::fill() {
    menu_.clear();
    const QStringList folders = state_.recentDataFolders();
    int number = 0;
    for (const QString& folder : folders) {
        ++number;
        const QString shown = QDir::toNativeSeparators(folder);
        // "&1 D:\Games\Data GDB": a digit to choose it with; a path's own "&" is no mnemonic.
        QString caption = QStringLiteral("&%1 %2")
                              .arg(number % 10)
                              .arg(QString(shown).replace(QLatin1Char('&'), QStringLiteral("&&")));
        QAction* action = menu_.addAction(caption);
        action->setObjectName(QStringLiteral("RecentDataFolder%1").arg(number));
        action->setData(folder);
        if (!QFileInfo(folder).isDir()) {
            action->setEnabled(false);
            action->setToolTip(tr("%1 is not there").arg(shown));
        }
        connect(action, &QAction::triggered, this, [this, folder] { emit chosen(folder); });
    }
    if (folders.isEmpty()) {
        menu_.addAction(tr("(none yet)"))->setEnabled(false);
    }
}

} // namespace vestora
