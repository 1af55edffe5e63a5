/*
 * Wires each colour field's picker to its text box: a choice is written to the box as hex text,
 * and the box's text is read back when the dialog opens.
 */
#include "fields/ui/colourfields.h"

#include "fields/colortorgbhex.h"
#include "fields/colourtext.h"
#include "fields/ui/colorpicker.h"
#include "fields/ui/colourtextmark.h"
#include "fields/ui/fieldpanel.h"
#include "kitconfig/fieldtable.h"
#include "shell/eightbit.h"

#include <QLineEdit>

namespace vestora {

std::int32_t colourValue(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    // Orange (255, 128, 0) gives 255 + 128 * 256 = 33023, which ColorToRgbHex writes as "FF8000".
    return static_cast<std::int32_t>(rgb.red() | rgb.green() << 8 | rgb.blue() << 16);
}

void bindColourFields(FieldPanel& panel) {
    for (const KitField& field : kKitFields) {
        if (field.isList()) {
            continue;
        }
        ColorPicker* picker = panel.colorPicker(field);
        QLineEdit* box = panel.colourBox(field);
        // The panel is the connection's context, so the lambda is never called once the panel is
        // gone.
        QObject::connect(
            picker, &ColorPicker::colorChosen, &panel, [&panel, &field](const QColor& colour) {
                panel.setEditorText(field, fromEightBit(ColorToRgbHex(colourValue(colour))));
            });
        picker->setDialogStart([picker, box] {
            const std::optional<Rgb> colour = colourOfText(toEightBit(box->text()));
            return colour ? QColor(colour->red, colour->green, colour->blue) : picker->color();
        });
        new ColourTextMark(*box);
    }
}

} // namespace vestora
