/*
 * Gathers six pictures, from 16 to 128 pixels square, into one icon.
 */
#include "shell/widgets/programicon.h"

namespace vestora {

QIcon programIcon() {
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128}) {
        icon.addFile(QStringLiteral(":/images/icon_%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

} // namespace vestora
