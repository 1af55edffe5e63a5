// The keys that close a window of the program: Esc, as in a dialog, and the platform's close
// keys (Ctrl+W; Ctrl+F4 on Windows).
#pragma once

class QWidget;

namespace vestora {

// Esc and the close keys close window while focus is anywhere in it.
void addCloseKeys(QWidget& window);

} // namespace vestora
