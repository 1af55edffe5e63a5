#include "shell/widgets/skin.h"

#include <QFont>
#include <QList>
#include <QStyle>
#include <QWidget>

#include <utility>

namespace vestora {
namespace {

QString& current() {
    static QString styleSheet = QString();
    return styleSheet;
}

} // namespace

void setSkin(const QString& styleSheet) {
    current() = styleSheet;
}

void wearSkin(QWidget& window) {
    if (current().isEmpty()) {
        return;
    }
    // The skin is a light look: what it does not colour itself (a header's sort arrow, the
    // selection in a text, greyed text) is drawn with the style's own light colours, never
    // the desktop's dark ones, so a window is never dark in part.
    window.setPalette(window.style()->standardPalette());
    QList<std::pair<QWidget*, QFont>> fonts;
    if (window.testAttribute(Qt::WA_SetFont)) {
        fonts.append({&window, window.font()});
    }
    for (QWidget* part : window.findChildren<QWidget*>()) {
        fonts.append({part, part->font()});
    }
    window.setStyleSheet(current());
    for (const auto& [part, font] : fonts) {
        part->setFont(font);
    }
}

} // namespace vestora
