// Windows says at once whether a program takes the address: ShellExecute fails when none is
// associated with it.
#include "shell/desktop/desktopopen.h"

#include <QCoreApplication>
#include <QDesktopServices>

namespace vestora {

bool openWithDesktop(const QUrl& url, QString& why, const std::function<void(const QString&)>&) {
    if (QDesktopServices::openUrl(url)) {
        return true;
    }
    why = QCoreApplication::translate("vestora::DesktopOpen",
                                      "no program on this system opens such an address");
    return false;
}

} // namespace vestora
