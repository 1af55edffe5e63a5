/*
 * Tries one route per address: the installed opener if there is one, the desktop otherwise. An
 * opener answers at once, while the desktop can fail at once or later through a callback; each
 * failure is worded by notOpened and shown by reportError.
 */
#include "shell/urlopener.h"

#include "shell/desktopopen.h"
#include "shell/errorreporter.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

namespace vestora {
namespace {

// Empty while the desktop opens addresses; a test's opener otherwise.
UrlOpener& replacedOpener() {
    static UrlOpener opener;
    return opener;
}

QString notOpened(const QUrl& url, const QString& why) {
    if (url.scheme() == QStringLiteral("mailto")) {
        return QCoreApplication::translate(
                   "vestora::UrlOpener",
                   "Could not write to %1: no mail program opened the address "
                   "(%2). Write to %1 from the mail program or web mail you use.")
            .arg(url.path(), why);
    }
    // Both values go into one arg call, so a %2 inside the address, as in %2F, is not taken for
    // the placeholder.
    return QCoreApplication::translate("vestora::UrlOpener", "Could not open %1: %2.")
        .arg(url.toDisplayString(), why);
}

} // namespace

void openUrl(QWidget* parent, const QUrl& url) {
    if (const UrlOpener& opener = replacedOpener()) {
        if (!opener(url)) {
            reportError(parent, notOpened(url, QCoreApplication::translate(
                                                   "vestora::UrlOpener",
                                                   "no program on this system opens such "
                                                   "an address")));
        }
        return;
    }
    QString why;
    // The callback may run after parent is destroyed: the QPointer is then null and the message is
    // shown without a parent. The url is captured by copy for the same reason.
    const bool handedOver =
        openWithDesktop(url, why, [parent = QPointer<QWidget>(parent), url](const QString& later) {
            reportError(parent, notOpened(url, later));
        });
    if (!handedOver) {
        reportError(parent, notOpened(url, why));
    }
}

UrlOpener replaceUrlOpener(UrlOpener opener) {
    return std::exchange(replacedOpener(), std::move(opener));
}

} // namespace vestora
