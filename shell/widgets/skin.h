// The program's look: the style sheet read from Temp/Skin.skn. The main window applies it to
// its own area and menu bar; each window it owns wears it too, so that no window follows a
// dark desktop scheme while the others keep the skin.
#pragma once

#include <QString>

class QWidget;

namespace vestora {

// The skin the windows made from now on wear; an empty one leaves them the platform's look.
void setSkin(const QString& styleSheet);

// Gives window (or a part of one) the skin and the style's light colours beneath it, keeping
// the fonts it and its controls were given: under a style sheet set on a window, its controls
// take the application's font in place of the window's. Called once the controls are made.
void wearSkin(QWidget& window);

} // namespace vestora
