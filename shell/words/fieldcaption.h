// A kit field's caption as the user reads it: the field table's English caption in the
// user's language.
#pragma once

#include "kitconfig/fieldtable.h"

#include <QCoreApplication>
#include <QString>

namespace vestora {

// The captions are the table's literals, so they end in a zero.
inline QString fieldCaption(const KitField& field) {
    return QCoreApplication::translate("vestora::KitField", field.caption.data());
}

} // namespace vestora
