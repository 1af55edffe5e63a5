/*
 * Gives dialogs a shared frame, font and fixed size, converted from twips: 6000 twips become 400
 * pixels.
 */
#include "shell/widgets/ownedwindow.h"

#include "shell/widgets/centreonscreen.h"
#include "shell/widgets/programicon.h"
#include "shell/widgets/twips.h"

#include <QCoreApplication>
#include <QDialog>

namespace vestora {

QFont designFont(const QString& family, qreal points) {
    QFont font(family);
    font.setPointSizeF(points);
    font.setWeight(QFont::Normal);
    return font;
}

void frameOwnedWindow(QDialog& window, const QString& name, int widthTwips, int heightTwips,
                      qreal fontPoints) {
    window.setObjectName(name);
    window.setWindowTitle(QCoreApplication::translate("vestora::OwnedWindow", "Vestora by Talvex"));
    window.setWindowIcon(programIcon());
    // These flags replace the earlier ones, so a button not named here is not asked for.
    window.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint);
    // An accepted close deletes the window, so it must be created with new and not used
    // afterwards.
    window.setAttribute(Qt::WA_DeleteOnClose);
    window.setFont(designFont(QStringLiteral("Arial"), fontPoints));
    window.setFixedSize(twipsToPixels(widthTwips), twipsToPixels(heightTwips));
    // Comes last because centring depends on the size and flags set above.
    centreOnScreen(window);
}

} // namespace vestora
