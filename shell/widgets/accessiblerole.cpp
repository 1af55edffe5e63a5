/*
 * Keeps a table from class name to role and answers Qt's requests for accessible interfaces from
 * it.
 */
#include "shell/widgets/accessiblerole.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QWidget>

namespace vestora {
namespace {

QHash<QString, QAccessible::Role>& roles() {
    static QHash<QString, QAccessible::Role> table;
    return table;
}

// A null result lets Qt go on to its other factories.
QAccessibleInterface* announced(const QString& className, QObject* object) {
    const auto found = roles().constFind(className);
    if (found == roles().cend() || !object || !object->isWidgetType()) {
        return nullptr;
    }
    return new QAccessibleWidget(static_cast<QWidget*>(object), *found);
}

} // namespace

void announceClassAs(const char* className, QAccessible::Role role) {
    // Entries are never removed, so the table is empty only before the first registration and the
    // factory is installed once.
    if (roles().isEmpty()) {
        QAccessible::installFactory(announced);
    }
    roles().insert(QString::fromLatin1(className), role);
}

} // namespace vestora
