#include "fields/ui/colourfields.h"

#include "fields/colortorgbhex.h"
#include "fields/ui/colorpicker.h"
#include "fields/ui/fieldpanel.h"
#include "kitconfig/fieldtable.h"
#include "shell/eightbit.h"

namespace vestora {

std::int32_t colourValue(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return static_cast<std::int32_t>(rgb.red() | rgb.green() << 8 | rgb.blue() << 16);
}

void bindColourFields(FieldPanel& panel) {
    for (const KitField& field : kKitFields) {
        if (field.isList()) {
            continue;
        }
        QObject::connect(panel.colorPicker(field), &ColorPicker::colorChosen, &panel,
                         [&panel, &field](const QColor& colour) {
                             panel.setEditorText(field,
                                                 fromEightBit(ColorToRgbHex(colourValue(colour))));
                         });
    }
}

} // namespace vestora
