/*
 * Sends addresses through one replaceable opener, at first the desktop's own, and turns its
 * refusal into a message through reportError.
 */
#include "shell/urlopener.h"

#include "shell/errorreporter.h"

#include <QDesktopServices>

namespace vestora {
namespace {

UrlOpener& currentOpener() {
    static UrlOpener opener = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    return opener;
}

} // namespace

void openUrl(QWidget* parent, const QUrl& url) {
    // With the desktop's opener, true means the request was handed over, so a program failing
    // afterwards goes unreported.
    if (!currentOpener()(url)) {
        reportError(parent, QStringLiteral("Could not open %1: no program on this system opens "
                                           "such an address.")
                                .arg(url.toDisplayString()));
    }
}

UrlOpener replaceUrlOpener(UrlOpener opener) {
    return std::exchange(currentOpener(), std::move(opener));
}

} // namespace vestora
