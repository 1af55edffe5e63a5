#include "app/warningbox.h"

#include <QMessageBox>

namespace vestora {

void showWarningBox(QWidget* parent, const QString& message) {
    QMessageBox::warning(parent, QStringLiteral("Vestora by Talvex"), message);
}

} // namespace vestora
