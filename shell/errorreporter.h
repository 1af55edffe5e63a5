// How the editor tells the user that something failed. Windows call reportError; tests
// replace the reporter to see the message instead of a modal box.
#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace vestora {

using ErrorReporter = std::function<void(QWidget* parent, const QString& message)>;

// Shows message to the user (a warning box over parent by default).
void reportError(QWidget* parent, const QString& message);

// Installs reporter and returns the one it replaces, so a test can put it back.
ErrorReporter replaceErrorReporter(ErrorReporter reporter);

} // namespace vestora
