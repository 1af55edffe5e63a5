#include "kitconfig/ui/kitfolder.h"

#include "kitconfig/configtext.h"
#include "shell/words/failuretext.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace vestora {
namespace {

#ifdef _WIN32
constexpr Qt::CaseSensitivity kFileNameCase = Qt::CaseInsensitive;
#else
constexpr Qt::CaseSensitivity kFileNameCase = Qt::CaseSensitive;
#endif

// The path as the core's file system calls take it: UTF-8 on Windows, else the bytes the
// system takes.
std::string systemPath(const QString& path) {
#ifdef _WIN32
    return QDir::toNativeSeparators(path).toStdString();
#else
    return QFile::encodeName(path).toStdString();
#endif
}

QString nameFromSystem(std::string_view name) {
#ifdef _WIN32
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
#else
    return QFile::decodeName(QByteArray(name.data(), static_cast<qsizetype>(name.size())));
#endif
}

} // namespace

KitFolderListing listKitFolder(const QString& folder) {
    KitFolderListing listing;
    OpenFolder open(systemPath(folder), true);
    if (!open.error().empty()) {
        listing.failure = QString::fromStdString(open.error());
        return listing;
    }
    listing.identity = open.identity();
    const Result<FolderListing> listed = listFolder(open, kKitFileName);
    if (!listed) {
        listing.failure = failureReason(listed.failure());
        return listing;
    }
    for (const std::string& name : listed->files) {
        listing.fileNames.append(nameFromSystem(name));
    }
    listing.holdsFolders = listed->holdsFolders;
    listing.kitFile = listed->named;
    if (listed->caseVariant) {
        listing.kitFileCaseVariant = nameFromSystem(*listed->caseVariant);
    }
    return listing;
}

std::optional<QString> outsideTarget(const QString& folder, const QString& dataFolder) {
    if (dataFolder.isEmpty()) {
        return std::nullopt;
    }
    const QString target = QFileInfo(folder).canonicalFilePath();
    const QString root = QFileInfo(dataFolder).canonicalFilePath();
    if (target.isEmpty() || root.isEmpty() || target.compare(root, kFileNameCase) == 0 ||
        target.startsWith(root + QLatin1Char('/'), kFileNameCase)) {
        return std::nullopt;
    }
    return target;
}

bool reachedThroughLink(const QString& folder, const QString& dataFolder) {
    if (dataFolder.isEmpty()) {
        return false;
    }
    const QString root = QFileInfo(dataFolder).canonicalFilePath();
    const QString relative = QDir(dataFolder).relativeFilePath(folder);
    const QString target = QFileInfo(folder).canonicalFilePath();
    return root.isEmpty() || target.isEmpty() ||
           QDir::cleanPath(root + QLatin1Char('/') + relative).compare(target, kFileNameCase) != 0;
}

} // namespace vestora
