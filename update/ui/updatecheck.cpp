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

#include <cstdio>

namespace vestora {
namespace {

QString& modulePath() {
    static QString path = QString(); // set only by tests
    return path;
}

// Runs on the fetch thread. The module stays loaded once loaded; a module that cannot be
// loaded fetches nothing, as a missing network does, and says why on the error output.
std::string fetchWithModule(const QString& module, const std::string& url) {
    QLibrary library(module);
    const auto entry = reinterpret_cast<FetchModuleEntry>(library.resolve(kFetchModuleEntry));
    if (!entry) {
        std::fprintf(stderr, "vestora: no update check: %s\n",
                     library.errorString().toLocal8Bit().constData());
        return {};
    }
    std::string text(FetchLimits{}.maxBodyBytes, '\0');
    text.resize(entry(url.c_str(), text.data(), text.size()));
    return text;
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
    // The fetch cannot be cancelled; a thread pool would make the program wait for it at
    // exit for up to the fetch's time bound, a detached thread does not.
    if (!fetches_.run([module = fetchModulePath(),
                       address = updateAddress_] { return fetchWithModule(module, address); },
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
