/*
 * Hands the text of a line edit to the folder tree as its name filter. Changes of the text arrive
 * through textChanged, which starts pause_ or, for an empty text, calls apply() at once. The
 * tree's own show and hide events show and hide the box.
 */
#include "settings/ui/folderfilter.h"

#include "settings/ui/foldertree.h"
#include "shell/widgets/clearbutton.h"

#include <QKeyEvent>
#include <QShortcut>

namespace vestora {

FolderFilter::FolderFilter(FolderTree& tree, QWidget* parent) : QLineEdit(parent), tree_(tree) {
    setPlaceholderText(tr("Find a team or kit (Ctrl+F)"));
    addNamedClearButton(*this, tr("Clear the search"));
    setAccessibleName(tr("Find a team or kit"));
    setVisible(!tree.isHidden());
    tree.installEventFilter(this);

    auto* find = new QShortcut(QKeySequence::Find, this);
    find->setContext(Qt::WindowShortcut);
    connect(find, &QShortcut::activated, this, [this] {
        setFocus(Qt::ShortcutFocusReason);
        selectAll();
    });

    pause_.setSingleShot(true);
    pause_.setInterval(kTypingPauseMs);
    connect(&pause_, &QTimer::timeout, this, &FolderFilter::apply);
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
        // Emptied, the tree comes back at once.
        if (text.isEmpty()) {
            apply();
        } else {
            // Each start() begins the wait anew: letters typed at 0 and 100 ms narrow the tree
            // once, at 250 ms.
            pause_.start();
        }
    });
    // clear() leads through textChanged to setNameFilter(), which returns early as the tree's
    // filter is already empty, so the two do not loop.
    connect(&tree, &FolderTree::nameFilterCleared, this, &QLineEdit::clear);
}

void FolderFilter::apply() {
    // Called from Enter or Down, a wait still running would filter by the same text again.
    pause_.stop();
    tree_.setNameFilter(text());
}

bool FolderFilter::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &tree_) {
        if (event->type() == QEvent::ShowToParent) {
            show();
        } else if (event->type() == QEvent::HideToParent) {
            hide();
        }
    }
    return QLineEdit::eventFilter(watched, event);
}

void FolderFilter::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Escape:
        if (!text().isEmpty()) {
            clear();
            return;
        }
        break;
    case Qt::Key_Down:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        apply();
        tree_.setFocus(Qt::TabFocusReason);
        return;
    default:
        break;
    }
    QLineEdit::keyPressEvent(event);
}

} // namespace vestora
