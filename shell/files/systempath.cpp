/*
 * Picks the conversion at compile time, one branch per platform.
 */
#include "shell/files/systempath.h"

#include <QByteArray>
#include <QFile>

namespace vestora {

std::filesystem::path systemPath(const QString& path) {
#ifdef Q_OS_WIN
    // Wide, because a narrow string would be read in the ANSI code page and lose letters outside
    // it.
    return std::filesystem::path(path.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

QString fromSystemText(std::string_view text) {
    const QByteArray bytes(text.data(), static_cast<qsizetype>(text.size()));
#ifdef Q_OS_WIN
    return QString::fromUtf8(bytes);
#else
    return QFile::decodeName(bytes);
#endif
}

} // namespace vestora
