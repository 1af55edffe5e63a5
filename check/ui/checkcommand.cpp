#include "check/ui/checkcommand.h"

#include "check/ui/checkwindow.h"
#include "settings/ui/foldertree.h"
#include "shell/errorreporter.h"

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
        reportError(mainWindow_, QStringLiteral("No data folder is open. Choose one with "
                                                "File > Open GDB, then check it."));
        return;
    }
    if (!window_) {
        window_ = new CheckWindow(mainWindow_);
        connect(window_, &CheckWindow::kitChosen, &tree_, &FolderTree::selectFolder);
    }
    if (!window_->running() || window_->dataFolder() != dataFolder) {
        window_->check(dataFolder);
    }
    window_->show();
    window_->raise();
    window_->activateWindow();
}

} // namespace vestora
