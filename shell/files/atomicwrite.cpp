#include "shell/files/atomicwrite.h"

#include "files/atomicwrite.h"
#include "shell/words/failuretext.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <filesystem>

// The file system work is the core's (files/atomicwrite.h); here paths and words change
// between Qt's texts and the core's.

namespace vestora {
namespace {

std::filesystem::path pathOf(const QString& path) {
#ifdef Q_OS_WIN
    return std::filesystem::path(path.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

// The core's text: UTF-8 on Windows, the system's bytes elsewhere, as file names are.
QString textOf(const std::string& text) {
#ifdef Q_OS_WIN
    return QString::fromStdString(text);
#else
    return QFile::decodeName(QByteArray::fromStdString(text));
#endif
}

} // namespace

Result<FileSaved> saveFileAtomically(const QString& path, std::string_view bytes,
                                     const QString& linkFolder) {
    Result<FileWritten> result = replaceFileAtomically(pathOf(path), bytes, pathOf(linkFolder));
    if (!result) {
        return result.failure();
    }
    if (result->ownerNotice.empty()) {
        return FileSaved{};
    }
    return FileSaved{QCoreApplication::translate("vestora::AtomicWrite", "Saved %1, but %2")
                         .arg(QDir::toNativeSeparators(path), textOf(result->ownerNotice))};
}

QString saveFailureText(const QString& path, const Failure& failure) {
    return QCoreApplication::translate("vestora::AtomicWrite", "Could not save %1: %2")
        .arg(QDir::toNativeSeparators(path), failureReason(failure));
}

} // namespace vestora
