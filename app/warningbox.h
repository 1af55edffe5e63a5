// The program's error reporter: a warning box over the window that failed.
#pragma once

#include <QString>

class QWidget;

namespace vestora {

// Shows message in a modal warning box over parent and returns once the user closed it.
void showWarningBox(QWidget* parent, const QString& message);

} // namespace vestora
