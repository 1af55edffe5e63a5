#include "shell/widgets/windowfit.h"

#include "shell/widgets/afterfirstpaint.h"

#include <QGuiApplication>
#include <QMargins>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace vestora {
namespace {

// Where the window system tells the frame only once the window shows (X11), the window may
// have been made as high as the screen; fitted again then, its title bar comes on screen.
void refit(QWidget& window) {
    const QScreen* screen = window.screen();
    if (!screen || window.windowState() != Qt::WindowNoState) {
        return;
    }
    const QMargins frame = frameOf(window);
    const QRect available = screen->availableGeometry();
    if (available.contains(window.geometry().marginsAdded(frame))) {
        return;
    }
    const QRect geometry = fittedGeometry(window.size(), frame, available);
    window.setMinimumSize(window.minimumSize().boundedTo(geometry.size()));
    window.setGeometry(geometry);
}

} // namespace

QRect fittedGeometry(const QSize& wanted, const QMargins& frame, const QRect& available) {
    const QSize frameSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    const QSize size = wanted.boundedTo(available.size() - frameSize).expandedTo(QSize(1, 1));
    QRect framed(QPoint(0, 0), size + frameSize);
    framed.moveCenter(available.center());
    // Odd sizes centre half a pixel up and left; the title bar never goes above the area.
    framed.moveTop(std::max(framed.top(), available.top()));
    framed.moveLeft(std::max(framed.left(), available.left()));
    return framed.marginsRemoved(frame);
}

QMargins frameOf(QWidget& window) {
    // Made now, the native window knows its frame where the system says it before showing.
    window.winId();
    const QWindow* handle = window.windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

bool onAScreen(const QRect& geometry, const QMargins& frame) {
    const QRect framed = geometry.marginsAdded(frame);
    const QList<QScreen*> screens = QGuiApplication::screens();
    return std::any_of(screens.begin(), screens.end(), [&framed](const QScreen* screen) {
        return screen->availableGeometry().contains(framed);
    });
}

void fitOnScreen(QWidget& window, const QSize& wanted) {
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen) {
        return;
    }
    const QRect geometry = fittedGeometry(wanted, frameOf(window), screen->availableGeometry());
    window.setMinimumSize(geometry.size());
    window.setGeometry(geometry);
    afterFirstPaint(window, [&window] { refit(window); });
}

} // namespace vestora
