/*
 * Turns two window-wide keys into steps through a ring of panes. Each key's action calls move with
 * its direction; move gets the starting place from currentPane and asks one pane after another for
 * its entry until one can take the focus.
 */
#include "app/panefocus.h"

#include <QAction>
#include <QApplication>
#include <QWidget>

#include <utility>

namespace vestora {
namespace {

// Null counts as a refusal, so a pane's entry may return none.
bool takesFocus(const QWidget* widget) {
    return widget && widget->isVisible() && widget->isEnabled() &&
           (widget->focusPolicy() & Qt::TabFocus) != 0;
}

} // namespace

PaneFocus::PaneFocus(QWidget& window, QList<Pane> panes)
    : QObject(&window), window_(window), panes_(std::move(panes)) {
    const auto addKey = [this](const QKeySequence& key, int step) {
        auto* action = new QAction(&window_);
        action->setShortcut(key);
        action->setShortcutContext(Qt::WindowShortcut);
        window_.addAction(action);
        connect(action, &QAction::triggered, this, [this, step] { move(step); });
    };
    addKey(QKeySequence(Qt::Key_F6), 1);
    addKey(QKeySequence(Qt::SHIFT | Qt::Key_F6), -1);
}

int PaneFocus::currentPane() const {
    const QWidget* focus = QApplication::focusWidget();
    for (int i = 0; focus && i < panes_.size(); ++i) {
        for (const QWidget* part : panes_[i].parts) {
            if (part == focus || part->isAncestorOf(focus)) {
                return i;
            }
        }
    }
    return -1;
}

void PaneFocus::move(int step) {
    const auto count = static_cast<int>(panes_.size());
    int pane = currentPane();
    // From outside every pane, F6 goes to the first and Shift+F6 to the last.
    if (pane < 0) {
        pane = step > 0 ? -1 : count;
    }
    // The last try is the starting pane itself; if no pane takes the focus, it stays where it was.
    for (int tried = 0; tried < count; ++tried) {
        // Adding count keeps the remainder from going negative: with 3 panes, Shift+F6 from pane 0
        // gives (0 - 1 + 3) % 3 = 2.
        pane = (pane + step + count) % count;
        if (QWidget* entry = panes_[pane].entry(); takesFocus(entry)) {
            // As Tab would reach it, so the field panel scrolls its first row into view.
            entry->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

QWidget* PaneFocus::firstTabStop(QWidget& container) {
    // The focus chain is a ring that also runs through widgets outside container, hence the
    // ancestor test and the stop on coming back round.
    for (QWidget* next = container.nextInFocusChain(); next && next != &container;
         next = next->nextInFocusChain()) {
        if (container.isAncestorOf(next) && takesFocus(next)) {
            return next;
        }
    }
    return nullptr;
}

} // namespace vestora
