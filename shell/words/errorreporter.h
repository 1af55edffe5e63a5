// How a window tells the user that something failed. Each window and feature that reports
// is given its reporter by its creator: the program's shows a warning box
// (app/warningbox.h), a test's keeps the message.
#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace vestora {

// Tells the user message, over parent (which may be null).
using ErrorReporter = std::function<void(QWidget* parent, const QString& message)>;

} // namespace vestora
