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

void UpdateCheck::setUpdateAddress(const QString& updateAddress) {
    updateAddress_ = toEightBit(updateAddress);
}

Dialog* UpdateCheck::window() const {
    return window_;
}

void UpdateCheck::run() {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const std::string text = FetchUrlText(updateAddress_);
    QGuiApplication::restoreOverrideCursor();
    if (!window_) {
        window_ = new Dialog(downloadPage_, mainWindow_);
    }
    window_->showUpdateText(fromEightBit(text));
    window_->show();
    window_->raise();
    window_->activateWindow();
}

} // namespace vestora
