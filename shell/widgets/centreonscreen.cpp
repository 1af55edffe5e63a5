/*
 * Shrinks or grows a window to its size hint, then centres it, frame included, in the screen's
 * available area.
 */
#include "shell/widgets/centreonscreen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace vestora {

void centreOnScreen(QWidget& window) {
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen) {
        return;
    }
    window.adjustSize();
    QRect frame = window.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    // move places the frame's corner, not the client area's.
    window.move(frame.topLeft());
}

} // namespace vestora
