/*
 * Carries field values between the panel's editors and 8-bit text, and turns the editors' change
 * signals into edited. setTexts records in given_ what it put into an editor, and texts consults
 * that before converting what is shown. Notes must be set after texts, as KitLoader::apply does,
 * since a changed value clears its field's note.
 */
#include "kitconfig/ui/kiteditors.h"

#include "fields/ui/fieldpanel.h"
#include "shell/eightbit.h"

#include <QComboBox>
#include <QLineEdit>

namespace vestora {

KitEditors::KitEditors(FieldPanel& panel) : QObject(&panel), panel_(panel) {
    for (const KitField& field : kKitFields) {
        // A changed value is the user's (or the next load's): what a load said of it is past.
        const auto changed = [this, changedField = &field] {
            panel_.setNote(*changedField, QString());
            // Held back during setTexts, which raises edited itself after the last field.
            if (!setting_) {
                emit edited();
            }
        };
        if (QComboBox* list = panel_.listEditor(field)) {
            connect(list, &QComboBox::currentIndexChanged, this, changed);
        } else {
            connect(panel_.colourBox(field), &QLineEdit::textChanged, this, changed);
        }
    }
}

EditorTexts KitEditors::texts() const {
    EditorTexts texts;
    for (std::size_t i = 0; i < kKitFieldCount; ++i) {
        const QString shown = panel_.editorText(kKitFields[i]);
        // Only the text is compared, so typing away and back restores the given bytes too.
        texts[i] = given_[i] && given_[i]->shown == shown ? given_[i]->bytes : toEightBit(shown);
    }
    return texts;
}

void KitEditors::setTexts(const EditorTexts& texts) {
    const EditorTexts current = this->texts();
    bool changed = false;
    setting_ = true;
    for (std::size_t i = 0; i < kKitFieldCount; ++i) {
        if (texts[i] == current[i]) {
            continue;
        }
        panel_.setEditorText(kKitFields[i], fromEightBit(texts[i]));
        // Read back from the editor, which may show something other than the converted text; texts
        // compares against what is shown.
        given_[i] = Given{texts[i], panel_.editorText(kKitFields[i])};
        changed = true;
    }
    setting_ = false;
    if (changed) {
        emit edited();
    }
}

void KitEditors::setNotes(const std::array<std::string, kKitFieldCount>& notes) {
    for (std::size_t i = 0; i < kKitFieldCount; ++i) {
        panel_.setNote(kKitFields[i], fromEightBit(notes[i]));
    }
}

void KitEditors::clearNotes() {
    for (const KitField& field : kKitFields) {
        panel_.setNote(field, QString());
    }
}

} // namespace vestora
