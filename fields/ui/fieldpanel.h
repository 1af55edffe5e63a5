// The field panel: one row of controls per kit field, built from the field table.
#pragma once

#include "kitconfig/fieldtable.h"

#include <QGroupBox>

#include <array>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace vestora {

class ColorPicker;

class FieldPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit FieldPanel(QWidget* parent = nullptr);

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
    [[nodiscard]] ColorPicker* colorPicker(const KitField& field) const;
    [[nodiscard]] QCheckBox* checkBox(const KitField& field) const;

private:
    void createRow(const KitField& field);

    std::array<QWidget*, kKitFieldCount> editors_{};
    std::array<QWidget*, kKitFieldCount> partners_{};
};

} // namespace vestora
