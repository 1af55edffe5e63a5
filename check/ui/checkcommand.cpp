#include "check/ui/checkcommand.h"

#include "check/ui/checkwindow.h"
#include "settings/ui/foldertree.h"
#include "shell/errorreporter.h"

#include <QDir>

namespace vestora {

CheckCommand::CheckCommand(FolderTree& tree, QWidget* mainWindow)
    : QObject(mainWindow), tree_(tree), mainWindow_(mainWindow) {
    setObjectName(QStringLiteral("CheckCommand"));
}

CheckWindow* CheckCommand::window() const {
    return window_;
}

void CheckCommand::run() {
    const QString dataFolder = tree_.rootFolder();
    if (dataFolder.isEmpty()) {
        reportError(mainWindow_, tr("No data folder is open. Choose one with "
                                    "File > Open GDB, then check it."));
        return;
    }
    if (!window_) {
        window_ = new CheckWindow(mainWindow_);
        connect(window_, &CheckWindow::kitChosen, this, [this](const QString& folder) {
            // After Open GDB chose another data folder, the report's kits are not the tree's.
            if (window_->dataFolder() != tree_.rootFolder()) {
                reportError(window_, tr("This report is of %1, not of the open data folder. "
                                        "Check the data folder again to open its kits.")
                                         .arg(QDir::toNativeSeparators(window_->dataFolder())));
                return;
            }
            tree_.selectFolder(folder);
            // The kit is shown in the editor: bring it in front of the report.
            mainWindow_->raise();
            mainWindow_->activateWindow();
        });
    }
    if (!window_->running() || window_->dataFolder() != dataFolder) {
        window_->check(dataFolder);
    }
    window_->show();
    window_->raise();
    window_->activateWindow();
}

} // namespace vestora
