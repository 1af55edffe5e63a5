/*
 * Builds a label, an editor and a partner control for each kit field and gives access to them by
 * field. A list field gets a combo box and a check box, a colour field a line edit and a colour
 * picker. The pointers sit in parallel arrays indexed by fieldIndex, and isList decides both what
 * is built and how it is cast back. Lists stay empty until fillValueLists runs, so that must come
 * before setting their texts.
 */
#include "fields/ui/fieldpanel.h"

#include "fields/ui/colorpicker.h"
#include "fields/ui/fieldmark.h"
#include "kitconfig/listeditorrule.h"
#include "shell/files/eightbit.h"
#include "shell/widgets/twips.h"
#include "shell/words/fieldcaption.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace vestora {
namespace {

// Column lefts and widths of a row, and the row grid, in twips.
constexpr int kRowHeight = 375;
// Positions are multiples of 15 twips, one pixel; PanelScrolling turns pixels back into twips and
// relies on this.
constexpr int kFirstRowTop = 360;
constexpr int kRowPitch = 480;
constexpr int kCaptionLeft = 240, kCaptionWidth = 2295;
constexpr int kEditorLeft = 2760, kListWidth = 2295, kColourBoxWidth = 1815;
constexpr int kPickerLeft = 4740, kPickerWidth = 975;
constexpr int kCheckBoxLeft = 5280, kCheckBoxWidth = 255;
// A note's mark: 12 pixels square, in the margin left of the caption, centred on the row.
constexpr int kMarkLeft = 30, kMarkSide = 180, kMarkDown = 90;

// Rows count from 1: row 1 is at 360, row 3 at 360 + 480 * 2 = 1320.
constexpr int rowTop(int row) {
    return kFirstRowTop + kRowPitch * (row - 1);
}

QString designName(std::string_view name) {
    return fromEightBit(name);
}

} // namespace

FieldPanel::FieldPanel(const ColorPicker::Dialog& chooseColour, QWidget* parent)
    : QGroupBox(parent) {
    setObjectName(QStringLiteral("GroupBox2"));
    setGeometry(twipsRect(120, 0, 5775, 12495));
    // Rows are built top to bottom so that the tab order follows what the user sees.
    std::array<const KitField*, kKitFieldCount> byRow{};
    for (const KitField& field : kKitFields) {
        // The table's rows must run from 1 to kKitFieldCount without gaps or repeats, since the
        // next loop dereferences every slot.
        byRow[static_cast<std::size_t>(field.row - 1)] = &field;
    }
    for (const KitField* field : byRow) {
        createRow(*field, chooseColour);
    }
}

// Creation order within a row matters too: the editor comes before its partner in the tab order.
void FieldPanel::createRow(const KitField& field, const ColorPicker::Dialog& chooseColour) {
    const int top = rowTop(field.row);
    const QString caption = fieldCaption(field);

    auto* label = new QLabel(caption, this);
    label->setObjectName(designName(field.label));
    label->setGeometry(twipsRect(kCaptionLeft, top, kCaptionWidth, kRowHeight));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    QWidget* editor = nullptr;
    QWidget* partner = nullptr;
    if (field.isList()) {
        auto* list = new QComboBox(this);
        list->setGeometry(twipsRect(kEditorLeft, top, kListWidth, kRowHeight));
        list->setEditable(false);
        list->setMaxVisibleItems(16);
        editor = list;
        auto* check = new QCheckBox(this);
        check->setGeometry(twipsRect(kCheckBoxLeft, top, kCheckBoxWidth, kRowHeight));
        // The window greys it out: it does nothing, and a screen reader says why it is there.
        check->setAccessibleDescription(tr("not used: kept from the original layout"));
        partner = check;
    } else {
        auto* box = new QLineEdit(this);
        box->setGeometry(twipsRect(kEditorLeft, top, kColourBoxWidth, kRowHeight));
        box->setFrame(false);
        box->setProperty("flat", true);
        editor = box;
        auto* picker = new ColorPicker(chooseColour, this);
        picker->setGeometry(twipsRect(kPickerLeft, top, kPickerWidth, kRowHeight));
        partner = picker;
    }
    editor->setObjectName(designName(field.editor));
    partner->setObjectName(designName(field.partner));
    // The partner shows no text of its own, so a screen reader needs the caption as its name.
    partner->setAccessibleName(caption);
    label->setBuddy(editor);
    // Stored by field, not by row, so lookups do not depend on the layout.
    labels_[fieldIndex(field)] = label;
    editors_[fieldIndex(field)] = editor;
    partners_[fieldIndex(field)] = partner;
}

void FieldPanel::fillValueLists() {
    for (const KitField& field : kKitFields) {
        if (!field.isList()) {
            continue;
        }
        QStringList entries;
        for (const std::string& entry : listEntries(field)) {
            entries.append(fromEightBit(entry));
        }
        // Entries are appended, so a second call would list them twice.
        QComboBox* list = listEditor(field);
        list->addItems(entries);
        // Qt selects the first entry added to an empty list; -1 leaves none shown, and editorText
        // then gives "".
        list->setCurrentIndex(-1);
    }
}

QString FieldPanel::editorText(const KitField& field) const {
    if (field.isList()) {
        return listEditor(field)->currentText();
    }
    return colourBox(field)->text();
}

void FieldPanel::setEditorText(const KitField& field, const QString& text) {
    if (!field.isList()) {
        colourBox(field)->setText(text);
        return;
    }
    QComboBox* list = listEditor(field);
    // The rule works on eight-bit text and gets both the shown and the wanted entry, as its result
    // may depend on either. What it returns is looked up in the field's entries; a text found
    // nowhere there clears the list.
    const std::string shown =
        listEditorAfterSet(field, toEightBit(list->currentText()), toEightBit(text));
    list->setCurrentIndex(listEntryIndex(field, shown).value_or(-1));
}

QComboBox* FieldPanel::listEditor(const KitField& field) const {
    // The cast holds because createRow stores a combo box for exactly the fields where isList is
    // true. The three accessors below rest on the same pairing and give null for a field of the
    // other kind, so callers must check or know the kind.
    return field.isList() ? static_cast<QComboBox*>(editors_[fieldIndex(field)]) : nullptr;
}

QLineEdit* FieldPanel::colourBox(const KitField& field) const {
    return field.isList() ? nullptr : static_cast<QLineEdit*>(editors_[fieldIndex(field)]);
}

ColorPicker* FieldPanel::colourPicker(const KitField& field) const {
    return field.isList() ? nullptr : static_cast<ColorPicker*>(partners_[fieldIndex(field)]);
}

QCheckBox* FieldPanel::checkBox(const KitField& field) const {
    return field.isList() ? static_cast<QCheckBox*>(partners_[fieldIndex(field)]) : nullptr;
}

void FieldPanel::setNote(const KitField& field, const QString& note) {
    const std::size_t i = fieldIndex(field);
    // An empty note for a field never marked returns early, leaving no widget behind. Once made, a
    // mark is kept, and an empty note hides it and clears the texts below.
    if (!marks_[i]) {
        if (note.isEmpty()) {
            return;
        }
        // The label already holds the caption, which becomes part of the mark's accessible name.
        marks_[i] = new FieldMark(labels_[i]->text(), this);
        marks_[i]->setObjectName(designName(field.label) + QStringLiteral("Mark"));
        marks_[i]->setGeometry(
            twipsRect(kMarkLeft, rowTop(field.row) + kMarkDown, kMarkSide, kMarkSide));
    }
    marks_[i]->setNote(note);
    labels_[i]->setToolTip(note);
    // The editor carries the note as well, so it is announced on the control that takes the focus.
    editors_[i]->setAccessibleDescription(note);
}

QString FieldPanel::note(const KitField& field) const {
    const FieldMark* shown = marks_[fieldIndex(field)];
    // A field that never had a note has no mark and reads as an empty note.
    return shown ? shown->note() : QString();
}

FieldMark* FieldPanel::mark(const KitField& field) const {
    return marks_[fieldIndex(field)];
}

} // namespace vestora
