/*
 * Reads a regular file of bounded size into a string, or gives nothing and a reason. On Unix the
 * path is examined with stat, opened, examined again through the descriptor and read in chunks;
 * elsewhere QFileInfo checks the kind and size before QFile reads. Both branches define the same
 * readRegularFile, so readWholeFile forwards to whichever was compiled. Failures leave through
 * refuse, so a caller gets the whole contents or none of them.
 */
#include "shell/wholefile.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QFileInfo>
#endif

namespace vestora {
namespace {

// Returns the empty optional, so that a failing step can set the reason and leave in one
// statement. An empty file is no refusal: it comes back as an empty string inside the optional.
std::optional<std::string> refuse(QString* reason, const QString& why) {
    if (reason) {
        *reason = why;
    }
    return std::nullopt;
}

QString tooLarge(unsigned long long size, std::size_t maxBytes) {
    return QCoreApplication::translate(
               "vestora::WholeFile",
               "it is %1 bytes long, more than the %2 bytes a file of its kind holds")
        .arg(size)
        .arg(maxBytes);
}

#ifdef Q_OS_UNIX

// Called only for a mode that has failed S_ISREG, so the last return covers whatever kind is not
// tested before it.
QString kindOf(mode_t mode) {
    if (S_ISDIR(mode)) {
        return QCoreApplication::translate("vestora::WholeFile", "it is a folder, not a file");
    }
    if (S_ISFIFO(mode)) {
        return QCoreApplication::translate("vestora::WholeFile",
                                           "it is a named pipe (FIFO), not a file");
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return QCoreApplication::translate("vestora::WholeFile", "it is a device, not a file");
    }
    if (S_ISSOCK(mode)) {
        return QCoreApplication::translate("vestora::WholeFile", "it is a socket, not a file");
    }
    return QCoreApplication::translate("vestora::WholeFile", "it is not a regular file");
}

// Closes the descriptor on each way out of readRegularFile. Copying is deleted because two owners
// would close the same number twice, and by the second time it could belong to another file.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    [[nodiscard]] int get() const { return fd_; }

private:
    int fd_;
};

std::optional<std::string> readRegularFile(const QString& path, std::size_t maxBytes,
                                           QString* reason) {
    const QByteArray name = QFile::encodeName(path);
    // Looked at before opening: opening a pipe or a device can block or act on the device.
    struct stat status {};
    if (::stat(name.constData(), &status) != 0) {
        return refuse(reason, qt_error_string(errno));
    }
    if (!S_ISREG(status.st_mode)) {
        return refuse(reason, kindOf(status.st_mode));
    }
    // Non-blocking and checked again on the descriptor, in case something else took the
    // file's place in between.
    const Descriptor file(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0) {
        return refuse(reason, qt_error_string(errno));
    }
    // Overwrites status, so the kind and size checked from here on belong to the file that was
    // opened, not to what the path named earlier.
    if (::fstat(file.get(), &status) != 0) {
        // The message is made from errno before the destructor of file runs, since its close could
        // change errno.
        return refuse(reason, qt_error_string(errno));
    }
    if (!S_ISREG(status.st_mode)) {
        return refuse(reason, kindOf(status.st_mode));
    }
    const auto size = static_cast<unsigned long long>(status.st_size);
    if (size > maxBytes) {
        return refuse(reason, tooLarge(size, maxBytes));
    }
    // A file may hold more than its size says (a growing file, some system files), so the
    // read stops one byte past the bound instead of trusting the size.
    std::string bytes;
    // size is at most maxBytes here, which bounds the reservation as well.
    bytes.reserve(static_cast<std::size_t>(size) + 1);
    char buffer[64 * 1024];
    // With maxBytes 10 and a file grown to 12 bytes, wanted is 11; reading 11 bytes ends the loop
    // and the file is refused. A file of exactly 10 bytes leaves one byte wanted, the next read
    // gives 0 and the bytes are returned.
    while (bytes.size() <= maxBytes) {
        const std::size_t wanted = std::min(sizeof buffer, maxBytes + 1 - bytes.size());
        const ssize_t got = ::read(file.get(), buffer, wanted);
        // A signal came before any byte was read, so nothing is lost by asking again.
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return refuse(reason, qt_error_string(errno));
        }
        if (got == 0) {
            return bytes;
        }
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    return refuse(reason,
                  QCoreApplication::translate("vestora::WholeFile",
                                              "it grew past the %1 bytes a file of its kind holds")
                      .arg(maxBytes));
}

#else

std::optional<std::string> readRegularFile(const QString& path, std::size_t maxBytes,
                                           QString* reason) {
    const QFileInfo info(path);
    // A missing path passes this check and the next, so that open fails and supplies the reason.
    if (info.exists() && !info.isFile()) {
        return refuse(
            reason,
            info.isDir()
                ? QCoreApplication::translate("vestora::WholeFile", "it is a folder, not a file")
                : QCoreApplication::translate("vestora::WholeFile", "it is not a regular file"));
    }
    if (info.exists() && static_cast<unsigned long long>(info.size()) > maxBytes) {
        return refuse(reason, tooLarge(static_cast<unsigned long long>(info.size()), maxBytes));
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return refuse(reason, file.errorString());
    }
    // The one byte past the bound reveals a file that grew after the size check.
    const QByteArray bytes = file.read(static_cast<qint64>(maxBytes) + 1);
    // read gives an empty array both for an empty file and on failure; only the error state tells
    // them apart.
    if (file.error() != QFileDevice::NoError) {
        return refuse(reason, file.errorString());
    }
    if (static_cast<std::size_t>(bytes.size()) > maxBytes) {
        return refuse(reason, tooLarge(static_cast<unsigned long long>(file.size()), maxBytes));
    }
    return bytes.toStdString();
}

#endif

} // namespace

std::optional<std::string> readWholeFile(const QString& path, std::size_t maxBytes,
                                         QString* reason) {
    return readRegularFile(path, maxBytes, reason);
}

} // namespace vestora
