#include "update/ui/modulefetch.h"

#include "update/fetchmodule.h"
#include "update/fetchurltext.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace vestora {
namespace {

// Runs on the fetch's thread. Only plain C crosses into the module; the outcome is made here.
FetchedText fetchWithModule(const QString& module, const std::string& url) {
    QLibrary library(module);
    const auto entry = reinterpret_cast<FetchModuleEntry>(library.resolve(kFetchModuleEntry));
    if (!entry) {
        return {{},
                Failure{FailureKind::System, "the update check's module could not be loaded: " +
                                                 library.errorString().toStdString()}};
    }
    std::string text(FetchLimits{}.maxBodyBytes, '\0');
    std::string failure(512, '\0');
    text.resize(entry(url.c_str(), text.data(), text.size(), failure.data(), failure.size()));
    failure.resize(failure.find('\0'));
    if (failure.empty()) {
        return {std::move(text)};
    }
    return {std::move(text), Failure{FailureKind::Network, std::move(failure)}};
}

} // namespace

QString fetchModulePath() {
    const QDir executableFolder(QCoreApplication::applicationDirPath());
    QString beside = executableFolder.filePath(QStringLiteral(VESTORA_FETCH_MODULE_NAME));
    if (QFileInfo::exists(beside)) {
        return beside;
    }
    return QDir::cleanPath(executableFolder.filePath(
        QStringLiteral(VESTORA_INSTALLED_MODULE_FOLDER "/" VESTORA_FETCH_MODULE_NAME)));
}

FetchText moduleFetch(QString path) {
    return [path = std::move(path)](const std::string& url) { return fetchWithModule(path, url); };
}

} // namespace vestora
