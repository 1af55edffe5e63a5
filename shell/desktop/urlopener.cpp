/*
 * Builds an opener that passes an address to a hand-over function and words a refusal, immediate
 * or late, as a message for the reporter.
 */
#include "shell/desktop/urlopener.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

namespace vestora {
namespace {

QString notOpened(const QUrl& url, const QString& why) {
    // The path of a mailto address is the recipient alone, without a subject or other query.
    if (url.scheme() == QStringLiteral("mailto")) {
        return QCoreApplication::translate(
                   "vestora::UrlOpener",
                   "Could not write to %1: no mail program opened the address "
                   "(%2). Write to %1 from the mail program or web mail you use.")
            .arg(url.path(), why);
    }
    return QCoreApplication::translate("vestora::UrlOpener", "Could not open %1: %2.")
        .arg(url.toDisplayString(), why);
}

} // namespace

UrlOpener urlOpener(ErrorReporter report, HandOver handOver) {
    return [report = std::move(report), handOver = std::move(handOver)](QWidget* parent,
                                                                        const QUrl& url) {
        QString why;
        // The callback may run after this call has returned, so it holds its own copies; the
        // QPointer turns null when the window is destroyed, where a plain pointer would dangle.
        const bool handedOver = handOver(
            url, why, [report, parent = QPointer<QWidget>(parent), url](const QString& later) {
                report(parent, notOpened(url, later));
            });
        if (!handedOver) {
            report(parent, notOpened(url, why));
        }
    };
}

} // namespace vestora
