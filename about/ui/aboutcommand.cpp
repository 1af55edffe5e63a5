/*
 * Holds its window through a QPointer, which turns null by itself once the window is deleted, so
 * the next run() builds a fresh one.
 */
#include "about/ui/aboutcommand.h"

#include "about/ui/dialog1.h"

#include <QWidget>

namespace vestora {

AboutCommand::AboutCommand(QWidget* mainWindow) : QObject(mainWindow), mainWindow_(mainWindow) {
    setObjectName(QStringLiteral("AboutCommand"));
}

Dialog1* AboutCommand::window() const {
    return window_;
}

void AboutCommand::run() {
    if (!window_) {
        window_ = new Dialog1(mainWindow_);
    }
    window_->show();
    window_->raise();
    window_->activateWindow();
}

} // namespace vestora
