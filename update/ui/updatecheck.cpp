#include "update/ui/updatecheck.h"

#include "buildconfig.h"
#include "shell/eightbit.h"
#include "update/fetchmodule.h"
#include "update/fetchurltext.h"
#include "update/ui/dialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibrary>
#include <QWidget>

namespace vestora {
namespace {

QString& modulePath() {
    static QString path = QString(); // set only by tests
    return path;
}

} // namespace

struct Fetched {
    std::string text;
    std::string failure; // UTF-8: why nothing or only part of the text came; "" when all came
};

namespace {

// Runs beside the window. The module stays loaded once loaded; a module that cannot be
// loaded fetches nothing, and that is the failure.
Fetched fetchWithModule(const QString& module, const std::string& url) {
    QLibrary library(module);
    const auto entry = reinterpret_cast<FetchModuleEntry>(library.resolve(kFetchModuleEntry));
    if (!entry) {
        return {{},
                "the update check's module could not be loaded: " +
                    library.errorString().toStdString()};
    }
    Fetched fetched{std::string(FetchLimits{}.maxBodyBytes, '\0'), std::string(512, '\0')};
    fetched.text.resize(entry(url.c_str(), fetched.text.data(), fetched.text.size(),
                              fetched.failure.data(), fetched.failure.size()));
    fetched.failure.resize(fetched.failure.find('\0'));
    return fetched;
}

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

QString fetchModulePath() {
    if (!modulePath().isEmpty()) {
        return modulePath();
    }
    const QDir executableFolder(QCoreApplication::applicationDirPath());
    QString beside = executableFolder.filePath(QStringLiteral(VESTORA_FETCH_MODULE_NAME));
    if (QFileInfo::exists(beside)) {
        return beside;
    }
    return QDir::cleanPath(executableFolder.filePath(
        QStringLiteral(VESTORA_INSTALLED_MODULE_FOLDER "/" VESTORA_FETCH_MODULE_NAME)));
}

QString replaceFetchModulePath(QString path) {
    return std::exchange(modulePath(), std::move(path));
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
    // The fetch cannot be cancelled: a window closed meanwhile leaves it to end within its
    // time bound, in a pool nothing waits for.
    fetches_.start(
        [module = fetchModulePath(), address = updateAddress_](QPromise<Fetched>& promise) {
            promise.addResult(fetchWithModule(module, address));
        },
        [this](const Fetched& fetched) { show(fetched.text, fetched.failure); });
}

void UpdateCheck::show(const std::string& text, const std::string& failure) {
    running_ = false;
    QGuiApplication::restoreOverrideCursor();
    if (!window_) {
        window_ = new Dialog(downloadPage_, mainWindow_);
    }
    window_->showUpdateText(fromEightBit(text), failure.empty()
                                                    ? QString()
                                                    : QStringLiteral("Could not reach %1: %2")
                                                          .arg(hostOf(fromEightBit(updateAddress_)),
                                                               QString::fromStdString(failure)));
    window_->show();
    window_->raise();
    window_->activateWindow();
    emit runningChanged(false);
    emit finished();
}

} // namespace vestora
