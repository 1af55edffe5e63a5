/*
 * Reads a kit folder's entries and identity, and compares canonical paths to tell where a folder
 * really lies. The loader refuses a folder that leads outside the data folder; the saver is
 * stricter and refuses one with a link anywhere below it.
 */
#include "kitconfig/ui/kitfolder.h"

#include "kitconfig/configtext.h"
#include "shell/files/systempath.h"
#include "shell/words/failuretext.h"

#include <QDir>
#include <QFileInfo>

namespace vestora {
namespace {

#ifdef _WIN32
constexpr Qt::CaseSensitivity kFileNameCase = Qt::CaseInsensitive;
#else
constexpr Qt::CaseSensitivity kFileNameCase = Qt::CaseSensitive;
#endif

} // namespace

KitFolderListing listKitFolder(const QString& folder) {
    KitFolderListing listing;
    OpenFolder open(folderPathText(systemPath(QDir::toNativeSeparators(folder))), true);
    if (!open.error().empty()) {
        listing.failure = QString::fromStdString(open.error());
        return listing;
    }
    // Set before the listing, so a result with a failure can still carry an identity; callers
    // check failure separately.
    listing.identity = open.identity();
    const Result<FolderListing> listed = listFolder(open, kKitFileName);
    if (!listed) {
        listing.failure = failureReason(listed.failure());
        return listing;
    }
    for (const std::string& name : listed->files) {
        listing.fileNames.append(fromSystemText(name));
    }
    listing.holdsFolders = listed->holdsFolders;
    listing.kitFile = listed->named;
    if (listed->caseVariant) {
        listing.kitFileCaseVariant = fromSystemText(*listed->caseVariant);
    }
    return listing;
}

std::optional<QString> outsideTarget(const QString& folder, const QString& dataFolder) {
    if (dataFolder.isEmpty()) {
        return std::nullopt;
    }
    const QString target = QFileInfo(folder).canonicalFilePath();
    const QString root = QFileInfo(dataFolder).canonicalFilePath();
    // A path that does not exist has an empty canonical form and counts as not outside. The added
    // slash keeps /data2/kit from passing as inside /data.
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
    // Taken from the paths as given, then put under the canonical root, so a link at or above the
    // data folder does not count. With /d leading to /mnt/data, /d/a/kit must resolve to
    // /mnt/data/a/kit.
    const QString relative = QDir(dataFolder).relativeFilePath(folder);
    const QString target = QFileInfo(folder).canonicalFilePath();
    return root.isEmpty() || target.isEmpty() ||
           QDir::cleanPath(root + QLatin1Char('/') + relative).compare(target, kFileNameCase) != 0;
}

} // namespace vestora
