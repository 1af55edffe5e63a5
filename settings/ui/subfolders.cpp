/*
 * Looks for a first sub-folder through a directory iterator, links to folders included.
 */
#include "settings/ui/subfolders.h"

#include <QDirIterator>

namespace vestora {

bool holdsFoldersByListing(const QString& folder) {
    return QDirIterator(folder, QDir::Dirs | QDir::NoDotAndDotDot).hasNext();
}

} // namespace vestora
