#include "shell/widgets/clearbutton.h"

#include <QLineEdit>
#include <QToolButton>

namespace vestora {

void addNamedClearButton(QLineEdit& edit, const QString& name) {
    edit.setClearButtonEnabled(true);
    // The button is the line edit's only tool button, made by the call above.
    for (QToolButton* button : edit.findChildren<QToolButton*>(Qt::FindDirectChildrenOnly)) {
        button->setAccessibleName(name);
        button->setToolTip(name);
    }
}

} // namespace vestora
