#include "kitconfig/ui/kiteditors.h"

#include "fields/ui/fieldpanel.h"
#include "shell/eightbit.h"

namespace vestora {

KitEditors::KitEditors(FieldPanel& panel) : QObject(&panel), panel_(panel) {}

EditorTexts KitEditors::texts() const {
    EditorTexts texts;
    for (std::size_t i = 0; i < kKitFieldCount; ++i) {
        const QString shown = panel_.editorText(kKitFields[i]);
        texts[i] = given_[i] && given_[i]->shown == shown ? given_[i]->bytes : toEightBit(shown);
    }
    return texts;
}

void KitEditors::setTexts(const EditorTexts& texts) {
    const EditorTexts current = this->texts();
    for (std::size_t i = 0; i < kKitFieldCount; ++i) {
        if (texts[i] == current[i]) {
            continue;
        }
        panel_.setEditorText(kKitFields[i], fromEightBit(texts[i]));
        given_[i] = Given{texts[i], panel_.editorText(kKitFields[i])};
    }
}

} // namespace vestora
