#include "preview/ui/picturedecoder.h"

#include <QDir>
#include <QImageReader>

namespace vestora {
namespace {

QImage fitWithin(const QImage& image, const QSize& bounds) {
    if (image.width() <= bounds.width() && image.height() <= bounds.height()) {
        return image;
    }
    return image.scaled(bounds, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

} // namespace

DecodedPicture decodePicture(const QString& path, const QSize& shownSize,
                             const QSize& thumbnailSize) {
    DecodedPicture picture;
    picture.name = QDir(path).dirName();
    QImageReader reader(path);
    const QSize size = reader.size();
    if (!size.isValid()) {
        picture.failure =
            QStringLiteral("not a picture that can be read (%1)").arg(reader.errorString());
        return picture;
    }
    if (qint64(size.width()) * size.height() > kMostPicturePixels) {
        picture.failure = QStringLiteral("too large to show (%1 x %2 pixels)")
                              .arg(size.width())
                              .arg(size.height());
        return picture;
    }
    // Scaled while reading, so the full-size picture is let go of at once.
    const QSize fitted = size.scaled(shownSize, Qt::KeepAspectRatio);
    if (fitted.width() < size.width()) {
        reader.setScaledSize(fitted);
    }
    const QImage image = reader.read();
    if (image.isNull()) {
        picture.failure =
            QStringLiteral("not a picture that can be read (%1)").arg(reader.errorString());
        return picture;
    }
    picture.shown = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    picture.thumbnail = fitWithin(picture.shown, thumbnailSize);
    return picture;
}

PictureDecoder::PictureDecoder(QObject* parent) : QObject(parent) {
    // One worker at a low priority leaves the other core to the window.
    pool_.setMaxThreadCount(1);
    pool_.setThreadPriority(QThread::LowPriority);
}

PictureDecoder::~PictureDecoder() {
    ++*generation_;
    pool_.clear();
    pool_.waitForDone();
}

void PictureDecoder::decode(const QString& folder, const QStringList& names, const QSize& shownSize,
                            const QSize& thumbnailSize) {
    const quint64 generation = ++*generation_;
    pool_.clear();
    if (names.isEmpty()) {
        return;
    }
    pool_.start([this, folder, names, shownSize, thumbnailSize, generation, current = generation_] {
        const QDir dir(folder);
        for (const QString& name : names) {
            if (*current != generation) {
                return;
            }
            DecodedPicture picture = decodePicture(dir.filePath(name), shownSize, thumbnailSize);
            // Checked again on the UI thread: another kit may have been selected meanwhile.
            QMetaObject::invokeMethod(
                this,
                [this, picture = std::move(picture), generation, current] {
                    if (*current == generation) {
                        emit decoded(picture);
                    }
                },
                Qt::QueuedConnection);
        }
    });
}

void PictureDecoder::waitForDone() {
    pool_.waitForDone();
}

} // namespace vestora
