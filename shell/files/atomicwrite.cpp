#include "shell/files/atomicwrite.h"

#include "files/atomicwrite.h"
#include "shell/files/systempath.h"
#include "shell/words/failuretext.h"

#include <QCoreApplication>
#include <QDir>

// The file system work is the core's (files/atomicwrite.h); here paths and words change
// between Qt's texts and the core's.

namespace vestora {

Result<FileSaved> saveFileAtomically(const QString& path, std::string_view bytes,
                                     const QString& linkFolder) {
    Result<FileWritten> result =
        replaceFileAtomically(systemPath(path), bytes, systemPath(linkFolder));
    if (!result) {
        return result.failure();
    }
    if (result->ownerNotice.empty()) {
        return FileSaved{};
    }
    return FileSaved{QCoreApplication::translate("vestora::AtomicWrite", "Saved %1, but %2")
                         .arg(QDir::toNativeSeparators(path), fromSystemText(result->ownerNotice))};
}

QString saveFailureText(const QString& path, const Failure& failure) {
    return QCoreApplication::translate("vestora::AtomicWrite", "Could not save %1: %2")
        .arg(QDir::toNativeSeparators(path), failureReason(failure));
}

} // namespace vestora
