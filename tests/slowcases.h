// The slow cases the window must stay answering through, made in a data folder: a kit file
// as large as one may be, a kit folder of 100,000 files, and folders that are deep, loop
// back on themselves or have names no person would give. Shared by the responsiveness test
// and the stall benchmark.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <cstddef>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vestora::test {

// A kit file of exactly size bytes: the kit's settings, then note lines filling it up.
inline QByteArray kitFileOfSize(std::size_t size) {
    QByteArray bytes = "shirt.model = 203\r\ncollar = 75\r\nshirt.color1 = 111111\r\n";
    const QByteArray note = "# a note that goes on, as notes in kit files sometimes do\r\n";
    while (static_cast<std::size_t>(bytes.size()) + static_cast<std::size_t>(note.size()) <= size) {
        bytes += note;
    }
    bytes += QByteArray(static_cast<qsizetype>(size) - bytes.size(), '#');
    return bytes;
}

inline bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A kit folder holding count empty files besides its kit file.
inline bool makeCrowdedKit(const QString& folder, int count) {
    if (!QDir().mkpath(folder) ||
        !writeFile(folder + QStringLiteral("/config.txt"), kitFileOfSize(200))) {
        return false;
    }
    const std::string prefix = QFile::encodeName(folder).toStdString() + "/picture";
    for (int i = 0; i < count; ++i) {
        const int fd = ::open((prefix + std::to_string(i) + ".png").c_str(),
                              O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0) {
            return false;
        }
        ::close(fd);
    }
    return true;
}

// Folders under gdb that are hard on a folder tree, each holding a small kit file: one 60
// levels deep, one that holds a link to its own parent, one whose name holds a line break,
// one with a name of 255 bytes and one whose name is not UTF-8. Returns them as paths.
inline std::vector<QString> makeOddFolders(const QString& gdb) {
    std::vector<QString> folders;
    QString deep = gdb + QStringLiteral("/deep");
    for (int level = 0; level < 60; ++level) {
        deep += QStringLiteral("/level") + QString::number(level);
    }
    folders.push_back(deep);
    folders.push_back(gdb + QStringLiteral("/loop"));
    folders.push_back(gdb + QStringLiteral("/line\nbreak"));
    folders.push_back(gdb + QLatin1Char('/') + QString(255, QLatin1Char('k')));
    for (const QString& folder : folders) {
        QDir().mkpath(folder);
        writeFile(folder + QStringLiteral("/config.txt"), kitFileOfSize(200));
    }
    QFile::link(QStringLiteral(".."), gdb + QStringLiteral("/loop/back"));
    const QByteArray latin1 = QFile::encodeName(gdb) + "/caf\xe9 kit"; // Latin-1
    ::mkdir(latin1.constData(), 0755);
    folders.push_back(QFile::decodeName(latin1));
    return folders;
}

// What QDir cannot remove: the folder whose name is not UTF-8.
inline void removeOddFolders(const QString& gdb) {
    ::rmdir((QFile::encodeName(gdb) + "/caf\xe9 kit").constData());
}

} // namespace vestora::test
