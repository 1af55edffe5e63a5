/*
 * Ties the report window to the folder tree through the two functions of DataFolderView. run()
 * takes the tree's folder, makes or reuses the window and starts a check there; a chosen kit comes
 * back by signal and reaches the tree only while both are on the same data folder.
 */
#include "check/ui/checkcommand.h"

#include "check/ui/checkwindow.h"
#include "shell/words/errorreporter.h"

#include <QDir>

#include <utility>

namespace vestora {

CheckCommand::CheckCommand(DataFolderView tree, QWidget* mainWindow, ErrorReporter report)
    : QObject(mainWindow), tree_(std::move(tree)), mainWindow_(mainWindow),
      reportError_(std::move(report)) {
    setObjectName(QStringLiteral("CheckCommand"));
}

CheckWindow* CheckCommand::window() const {
    return window_;
}

void CheckCommand::run() {
    const QString dataFolder = tree_.rootFolder();
    if (dataFolder.isEmpty()) {
        reportError_(mainWindow_, tr("No data folder is open. Choose one with "
                                     "File > Open GDB, then check it."));
        return;
    }
    // The window deletes itself when closed, which clears the QPointer, so a new one is made and
    // connected here.
    if (!window_) {
        window_ = new CheckWindow(reportError_, mainWindow_);
        connect(window_, &CheckWindow::kitChosen, this, [this](const QString& folder) {
            // After Open GDB chose another data folder, the report's kits are not the tree's.
            if (window_->dataFolder() != tree_.rootFolder()) {
                reportError_(window_, tr("This report is of %1, not of the open data folder. "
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
    // A finished check is run again, even on the same folder; one still running is replaced only
    // when the tree has moved to another.
    if (!window_->running() || window_->dataFolder() != dataFolder) {
        window_->check(dataFolder);
    }
    window_->show();
    window_->raise();
    window_->activateWindow();
}

} // namespace vestora
