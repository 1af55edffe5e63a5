// A window opens at the size it wants where the screen has the room for it, and at what fits
// where it has not (high scaling, small screens): centred, its frame and title bar whole on
// the screen's available area. It may be made no smaller than the size it opened at.
#pragma once

class QMargins;
class QRect;
class QSize;
class QWidget;

namespace vestora {

// The client geometry of a window wanting a client area of wanted, with frame around it, in
// an available area: wanted, or as much of it as fits, centred.
[[nodiscard]] QRect fittedGeometry(const QSize& wanted, const QMargins& frame,
                                   const QRect& available);

// The frame the window system draws around window's client area; none where the system
// tells it only once the window shows.
[[nodiscard]] QMargins frameOf(QWidget& window);

// Whether a window of client geometry with frame around it lies whole in the available area
// of one of the screens there are now.
[[nodiscard]] bool onAScreen(const QRect& geometry, const QMargins& frame);

// Sizes a window not shown yet to wanted (its client area) or what fits its screen, centres
// it there and makes that its minimum size.
void fitOnScreen(QWidget& window, const QSize& wanted);

} // namespace vestora
