/*
 * Asks the user what to do with unsaved changes and turns the answer into whether the kit may be
 * left. An unmodified kit passes without a box.
 */
#include "app/unsavedchanges.h"

#include "kitconfig/ui/kitdocument.h"
#include "kitconfig/ui/kitsaver.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace vestora {

bool mayLeaveKit(const KitDocument& document, KitSaver& saver, QWidget* parent) {
    if (!document.isModified()) {
        return true;
    }
    QMessageBox box(QMessageBox::Warning,
                    QCoreApplication::translate("vestora::UnsavedChanges", "Vestora by Talvex"),
                    QCoreApplication::translate("vestora::UnsavedChanges", "Save changes to %1?")
                        .arg(document.shownName()),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.setObjectName(QStringLiteral("UnsavedChanges"));
    box.setInformativeText(QCoreApplication::translate(
        "vestora::UnsavedChanges", "If you don't save, your changes to this kit will be lost."));
    box.setDefaultButton(QMessageBox::Save);
    // Escape and closing the box both count as Cancel, so neither loses changes.
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Save:
        // The save's own result is the answer: a failed save keeps the kit open.
        return saver.save();
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}

} // namespace vestora
