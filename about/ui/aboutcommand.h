// "About": show the one About window, creating it on first use or after it was closed.
#pragma once

#include "shell/desktop/urlopener.h"

#include <QObject>
#include <QPointer>

class QWidget;

namespace vestora {

class Dialog1;

class AboutCommand : public QObject {
    Q_OBJECT
public:
    // The About window belongs to mainWindow and goes with it; its links open through
    // openUrl.
    AboutCommand(QWidget* mainWindow, UrlOpener openUrl);

    // Shows the About window; an open one stays where it is.
    void run();

    // The About window, or null before the first "About" and after it was closed.
    [[nodiscard]] Dialog1* window() const;

private:
    QWidget* mainWindow_;
    QPointer<Dialog1> window_;
    UrlOpener openUrl_;
};

} // namespace vestora
