#include "update/ui/updatecheck.h"

#include "buildconfig.h"
#include "shell/files/eightbit.h"
#include "shell/words/failuretext.h"
#include "update/ui/dialog.h"

#include <QGuiApplication>
#include <QWidget>

namespace vestora {
namespace {

// "update.example.com", or "127.0.0.1:8080" where the address names a port.
QString hostOf(const QString& address) {
    const QUrl url(address);
    return url.port() < 0 ? url.host() : QStringLiteral("%1:%2").arg(url.host()).arg(url.port());
}

} // namespace

QString configuredUpdateAddress() {
    return QStringLiteral("http://" VESTORA_UPDATE_HOST "/Apps/Vestora.txt");
}

QUrl configuredDownloadPage() {
    return QUrl(QStringLiteral(VESTORA_DOWNLOAD_URL));
}

UpdateCheck::UpdateCheck(QWidget* mainWindow, FetchText fetch, UrlOpener openUrl,
                         const QString& updateAddress, QUrl downloadPage)
    : QObject(mainWindow), mainWindow_(mainWindow), fetch_(std::move(fetch)),
      openUrl_(std::move(openUrl)), updateAddress_(toEightBit(updateAddress)),
      downloadPage_(std::move(downloadPage)) {
    setObjectName(QStringLiteral("UpdateCheck"));
}

UpdateCheck::~UpdateCheck() {
    if (running_) {
        QGuiApplication::restoreOverrideCursor();
    }
}

Dialog* UpdateCheck::window() const {
    return window_;
}

void UpdateCheck::run() {
    if (running_) {
        return;
    }
    running_ = true;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    emit runningChanged(true);
    // The fetch cannot be cancelled: a window closed meanwhile leaves it to end within its
    // time bound, in a pool nothing waits for.
    fetches_.start([fetch = fetch_, address = updateAddress_](
                       QPromise<FetchedText>& promise) { promise.addResult(fetch(address)); },
                   [this](const FetchedText& fetched) { show(fetched); });
}

void UpdateCheck::show(const FetchedText& fetched) {
    running_ = false;
    QGuiApplication::restoreOverrideCursor();
    if (!window_) {
        window_ = new Dialog(downloadPage_, openUrl_, mainWindow_);
    }
    window_->showUpdateText(
        fromEightBit(fetched.text),
        fetched.outcome
            ? QString()
            : failureText(tr("Could not reach %1").arg(hostOf(fromEightBit(updateAddress_))),
                          fetched.outcome.failure()));
    window_->show();
    window_->raise();
    window_->activateWindow();
    emit runningChanged(false);
    emit finished();
}

} // namespace vestora
