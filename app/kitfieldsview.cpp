/*
 * Joins the panel's editors and the kit document in both directions. A change in a list, box or
 * colour picker goes to the document through edit, and the document's signals come back through
 * showValue and showNotes. The two directions meet in showing_: showValue holds it true while it
 * writes, so the list and box handlers pass over changes the view made itself.
 */
#include "app/kitfieldsview.h"

#include "fields/ui/colorpicker.h"
#include "fields/ui/colourfields.h"
#include "fields/ui/colourtextmark.h"
#include "fields/ui/fieldpanel.h"
#include "kitconfig/ui/kitdocument.h"
#include "shell/files/eightbit.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace vestora {

KitFieldsView::KitFieldsView(FieldPanel& panel, KitDocument& document)
    : QObject(&panel), panel_(panel), document_(document) {
    for (std::size_t i = 0; i < kKitFieldCount; ++i) {
        const KitField& field = kKitFields[i];
        if (QComboBox* list = panel_.listEditor(field)) {
            connect(list, &QComboBox::currentIndexChanged, this, [this, i, list] {
                if (!showing_) {
                    // Closes any open run of typing first, so the choice does not become part of
                    // it.
                    document_.endTyping();
                    document_.edit(i, toEightBit(list->currentText()), KitDocument::Edit::Chosen);
                }
            });
            continue;
        }
        QLineEdit* box = panel_.colourBox(field);
        connect(box, &QLineEdit::textChanged, this, [this, i](const QString& text) {
            if (!showing_) {
                document_.edit(i, toEightBit(text), KitDocument::Edit::Typed);
            }
        });
        box->installEventFilter(this);
        // Kept by no member: showValue finds the mark again as a child of the box.
        new ColourTextMark(*box);
        connect(panel_.colourPicker(field), &ColorPicker::colourChosen, this,
                [this, i](const QColor& colour) {
                    document_.endTyping();
                    document_.edit(i, colourTextOf(colour), KitDocument::Edit::Chosen);
                });
    }
    connect(&document_, &KitDocument::valueChanged, this, &KitFieldsView::showValue);
    connect(&document_, &KitDocument::notesChanged, this, &KitFieldsView::showNotes);
    // The signals tell only of later changes, so what the document already holds is shown once
    // here.
    for (std::size_t i = 0; i < kKitFieldCount; ++i) {
        showValue(i);
    }
    showNotes();
}

bool KitFieldsView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        // Typing into a box is one step of the history until the box loses the focus.
        document_.endTyping();
    } else if (event->type() == QEvent::ShortcutOverride) {
        // The window's Undo and Redo, not the box's own, so there is one history.
        const auto* key = static_cast<QKeyEvent*>(event);
        // A line edit claims its editing keys by accepting this event. Stopped here, it never sees
        // the event, and the key goes on to the window's shortcuts. Ctrl+Y is tested by itself
        // because not every platform counts it among the Redo keys.
        if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo) ||
            (key->modifiers() == Qt::ControlModifier && key->key() == Qt::Key_Y)) {
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void KitFieldsView::showValue(std::size_t i) {
    const KitField& field = kKitFields[i];
    const std::string& value = document_.value(i);
    showing_ = true;
    if (field.isList()) {
        panel_.setEditorText(field, fromEightBit(value));
    } else {
        QLineEdit* box = panel_.colourBox(field);
        // The box that is being typed into already shows the value; setting it again would
        // move the cursor. Bytes the system's encoding cannot show stay in the document.
        if (toEightBit(box->text()) != value) {
            // This emits textChanged before it returns, so showing_ must still be true here.
            box->setText(fromEightBit(value));
        }
        const std::optional<Rgb>& colour = document_.colour(i);
        // An empty value is not marked, only text that gives no colour; in both cases the picker
        // gets an invalid QColor.
        box->findChild<ColourTextMark*>()->setShown(!value.empty() && !colour);
        panel_.colourPicker(field)->setColour(
            colour ? QColor(colour->red, colour->green, colour->blue) : QColor());
    }
    showing_ = false;
}

void KitFieldsView::showNotes() {
    for (std::size_t i = 0; i < kKitFieldCount; ++i) {
        panel_.setNote(kKitFields[i], fromEightBit(document_.note(i)));
    }
}

} // namespace vestora
