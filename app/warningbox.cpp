/*
 * Shows an error message in a modal Qt warning box, which blocks the caller until it is closed.
 */
#include "app/warningbox.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace vestora {

void showWarningBox(QWidget* parent, const QString& message) {
    QMessageBox::warning(parent,
                         QCoreApplication::translate("vestora::ErrorReporter", "Vestora by Talvex"),
                         message);
}

} // namespace vestora
