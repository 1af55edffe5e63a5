// Work that can wait until a window has first been seen.
#pragma once

#include <functional>

class QWidget;

namespace vestora {

// Runs action once, from the event loop, after widget's first paint.
void afterFirstPaint(QWidget& widget, std::function<void()> action);

} // namespace vestora
