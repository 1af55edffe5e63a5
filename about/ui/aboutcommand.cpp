/*
 * Holds one window in a QPointer, which turns null when that window is destroyed, so run() builds
 * a new one only then and otherwise shows the existing one.
 */
#include "about/ui/aboutcommand.h"

#include "about/ui/dialog1.h"

#include <QWidget>

namespace vestora {

AboutCommand::AboutCommand(QWidget* mainWindow, UrlOpener openUrl)
    : QObject(mainWindow), mainWindow_(mainWindow), openUrl_(std::move(openUrl)) {
    setObjectName(QStringLiteral("AboutCommand"));
}

Dialog1* AboutCommand::window() const {
    return window_;
}

void AboutCommand::run() {
    if (!window_) {
        window_ = new Dialog1(openUrl_, mainWindow_);
    }
    window_->show();
    window_->raise();
    window_->activateWindow();
}

} // namespace vestora
