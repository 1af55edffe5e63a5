// The windows the main window owns (the update window, the About window) share their frame:
// the program's title and icon, a fixed client area, no task bar entry, no minimise or
// maximise button, discarded when closed from the title bar, centred when created.
#pragma once

#include <QFont>
#include <QString>

class QDialog;

namespace vestora {

// A font of the window designs: normal weight, size in points.
QFont designFont(const QString& family, qreal points);

// Frames window as an owned window named name, with a client area of the given twips and
// Arial of the given size as its font.
void frameOwnedWindow(QDialog& window, const QString& name, int widthTwips, int heightTwips,
                      qreal fontPoints);

} // namespace vestora
