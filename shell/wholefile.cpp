#include "shell/wholefile.h"

#include <QFile>

namespace vestora {

std::optional<std::string> readWholeFile(const QString& path, QString* reason) {
    QFile file(path);
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly)) {
        bytes = file.readAll();
    }
    if (!file.isOpen() || file.error() != QFileDevice::NoError) {
        if (reason) {
            *reason = file.errorString();
        }
        return std::nullopt;
    }
    return bytes.toStdString();
}

} // namespace vestora
