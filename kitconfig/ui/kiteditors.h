// The 25 editors of the field panel seen as 8-bit text, the form in which the loader and
// the saver handle them.
#pragma once

#include "kitconfig/kitvalues.h"

#include <QObject>
#include <QString>

#include <optional>

namespace vestora {

class FieldPanel;

// Converts through the system's 8-bit encoding, but remembers the bytes it put into each
// editor: a value loaded from a kit file that the encoding cannot show (0xE9 under UTF-8)
// is written back byte for byte as long as the editor still shows what it was given.
// A child of the panel, so it lives exactly as long as the editors.
class KitEditors : public QObject {
    Q_OBJECT
public:
    explicit KitEditors(FieldPanel& panel);

    // What the editors show, in field-table order.
    [[nodiscard]] EditorTexts texts() const;

    // Sets each editor whose text differs from texts[i]; list editors follow the list
    // editor rule. Raises edited once at the end when any changed.
    void setTexts(const EditorTexts& texts);

    // Marks each field whose note is not empty with it (the core's 8-bit text), and takes
    // the marks off the others. A field's mark also goes when its value changes.
    void setNotes(const std::array<std::string, kKitFieldCount>& notes);
    void clearNotes();

signals:
    // Whenever an editor's shown value changes, by the user or by the program.
    void edited();

private:
    struct Given {
        std::string bytes;
        QString shown;
    };

    FieldPanel& panel_;
    std::array<std::optional<Given>, kKitFieldCount> given_;
    bool setting_ = false;
};

} // namespace vestora
