/*
 * Gives a window a single action that carries its closing shortcuts.
 */
#include "shell/widgets/closekeys.h"

#include <QAction>
#include <QKeySequence>
#include <QWidget>

namespace vestora {

void addCloseKeys(QWidget& window) {
    auto* closeAction = new QAction(QStringLiteral("Close"), &window);
    closeAction->setObjectName(QStringLiteral("CloseKeys"));
    QList<QKeySequence> closeKeys{QKeySequence(Qt::Key_Escape)};
    for (const QKeySequence& key : QKeySequence::keyBindings(QKeySequence::Close) +
                                       QList{QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        // The platform's own bindings may already hold Ctrl+W, which must not be listed twice.
        if (!closeKeys.contains(key)) {
            closeKeys += key;
        }
    }
    closeAction->setShortcuts(closeKeys);
    closeAction->setShortcutContext(Qt::WindowShortcut);
    // close sends a close event, so the window can still refuse.
    QObject::connect(closeAction, &QAction::triggered, &window, &QWidget::close);
    // Being the action's parent is not enough: its shortcuts work only once it is added to a
    // widget.
    window.addAction(closeAction);
}

} // namespace vestora
