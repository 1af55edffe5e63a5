#include "shell/files/wholefile.h"

#include "files/filesystem.h"

#include <QFile>

#include <filesystem>

namespace vestora {

Result<std::string> readWholeFile(const QString& path, std::size_t maxBytes) {
#ifdef Q_OS_WIN
    const std::filesystem::path systemPath(path.toStdWString());
#else
    const std::filesystem::path systemPath(QFile::encodeName(path).toStdString());
#endif
    return readRegularFile(systemPath, maxBytes);
}

} // namespace vestora
