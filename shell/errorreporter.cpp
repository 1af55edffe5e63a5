/*
 * Sends each error through one replaceable function object, which starts out as a modal warning
 * box; replacing it redirects every later reportError call.
 */
#include "shell/errorreporter.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace vestora {
namespace {

ErrorReporter& currentReporter() {
    static ErrorReporter reporter = [](QWidget* parent, const QString& message) {
        QMessageBox::warning(
            parent, QCoreApplication::translate("vestora::ErrorReporter", "Vestora by Talvex"),
            message);
    };
    return reporter;
}

} // namespace

void reportError(QWidget* parent, const QString& message) {
    currentReporter()(parent, message);
}

// An empty reporter must not be installed: the next reportError would throw
// std::bad_function_call.
ErrorReporter replaceErrorReporter(ErrorReporter reporter) {
    return std::exchange(currentReporter(), std::move(reporter));
}

} // namespace vestora
