// The field panel: one row of controls per kit field, built from the field table.
#pragma once

#include "fields/ui/colorpicker.h"
#include "kitconfig/fieldtable.h"

#include <QGroupBox>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace vestora {

class FieldMark;

class FieldPanel : public QGroupBox {
    Q_OBJECT
public:
    // Each colour picker asks for a colour through chooseColour.
    explicit FieldPanel(const ColorPicker::Dialog& chooseColour, QWidget* parent = nullptr);

    // The panel's top in its frame, in twips, for a scroll bar value from 0 to 100.
    static constexpr int topForScrollValue(int value) { return -100 * value; }

    // The editor's text: the list's shown entry ("" with none) or the colour box's text.
    [[nodiscard]] QString editorText(const KitField& field) const;
    // A list editor follows the list editor rule; a colour box takes any text.
    void setEditorText(const KitField& field, const QString& text);

    // Fills every list editor with its value list and clears all their texts.
    void fillValueLists();

    [[nodiscard]] QComboBox* listEditor(const KitField& field) const;
    [[nodiscard]] QLineEdit* colourBox(const KitField& field) const;
    [[nodiscard]] ColorPicker* colourPicker(const KitField& field) const;
    [[nodiscard]] QCheckBox* checkBox(const KitField& field) const;

    // Marks the field beside its label, saying note in the mark's tooltip and accessible
    // description, the label's tooltip and the editor's accessible description; an empty
    // note takes the mark away. Values are not touched.
    void setNote(const KitField& field, const QString& note);
    [[nodiscard]] QString note(const KitField& field) const;
    // The field's mark; none until the field first has a note, so that a start-up makes
    // no widget that it does not show.
    [[nodiscard]] FieldMark* mark(const KitField& field) const;

private:
    void createRow(const KitField& field, const ColorPicker::Dialog& chooseColour);

    std::array<QLabel*, kKitFieldCount> labels_{};
    std::array<QWidget*, kKitFieldCount> editors_{};
    std::array<QWidget*, kKitFieldCount> partners_{};
    std::array<FieldMark*, kKitFieldCount> marks_{};
};

} // namespace vestora
