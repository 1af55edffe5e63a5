#include "update/ui/updatecheck.h"

#include "shell/eightbit.h"
#include "update/fetchurltext.h"
#include "update/ui/dialog.h"

#include <QGuiApplication>
#include <QWidget>

namespace vestora {

QString configuredUpdateAddress() {
    return QStringLiteral("http://" VESTORA_UPDATE_HOST "/Apps/Vestora.txt");
}

QUrl configuredDownloadPage() {
    return QUrl(QStringLiteral(VESTORA_DOWNLOAD_URL));
}

UpdateCheck::UpdateCheck(QWidget* mainWindow, const QString& updateAddress, QUrl downloadPage)
    : QObject(mainWindow), mainWindow_(mainWindow), updateAddress_(toEightBit(updateAddress)),
      downloadPage_(std::move(downloadPage)) {
    setObjectName(QStringLiteral("UpdateCheck"));
}

UpdateCheck::~UpdateCheck() {
    if (running_) {
        QGuiApplication::restoreOverrideCursor();
    }
}

void UpdateCheck::setUpdateAddress(const QString& updateAddress) {
    updateAddress_ = toEightBit(updateAddress);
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
    // The fetch cannot be cancelled; a thread pool would make the program wait for it at
    // exit for up to the fetch's time bound, a detached thread does not.
    if (!fetches_.run([address = updateAddress_] { return FetchUrlText(address); },
                      [this](const std::string& text) { show(text); })) {
        show({}); // no thread to be had: nothing could be fetched
    }
}

void UpdateCheck::show(const std::string& text) {
    running_ = false;
    QGuiApplication::restoreOverrideCursor();
    if (!window_) {
        window_ = new Dialog(downloadPage_, mainWindow_);
    }
    window_->showUpdateText(fromEightBit(text));
    window_->show();
    window_->raise();
    window_->activateWindow();
    emit runningChanged(false);
    emit finished();
}

} // namespace vestora
