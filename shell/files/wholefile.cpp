/*
 * Converts the path and leaves the size limit, the checks and the failures to readRegularFile.
 */
#include "shell/files/wholefile.h"

#include "files/filesystem.h"
#include "shell/files/systempath.h"

namespace vestora {

Result<std::string> readWholeFile(const QString& path, std::size_t maxBytes) {
    return readRegularFile(systemPath(path), maxBytes);
}

} // namespace vestora
