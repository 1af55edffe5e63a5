// Windows open centred on the screen they appear on.
#pragma once

class QWidget;

namespace vestora {

void centreOnScreen(QWidget& window);

} // namespace vestora
