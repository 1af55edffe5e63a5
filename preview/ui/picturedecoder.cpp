/*
 * Decodes a folder's pictures in a job and hands them over in batches, each with a version for the
 * picture area and a thumbnail. decodePicture handles one file and returns a problem as text in
 * the result, so a bad file does not stop those after it. decode runs it over the names in order,
 * looking for cancellation before each, and its second callback turns every batch into one decoded
 * signal per picture.
 */
#include "preview/ui/picturedecoder.h"

#include "shell/files/wholefile.h"
#include "shell/words/failuretext.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImageReader>

#include <optional>
#include <string>
#include <utility>

namespace vestora {
namespace {

// Compared after each picture: at 15 ms apiece, the third brings the time to 45 and the three go
// together, while one that takes 200 ms goes at once.
constexpr qint64 kHandOverMilliseconds = 40;

QImage fitWithin(const QImage& image, const QSize& bounds) {
    // A picture that already fits is never enlarged; 1000 x 500 within 100 x 100 becomes 100 x 50.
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
    // Read as kit files are: a FIFO, device or socket named like a picture (or a link to one)
    // is refused unopened, where the decoder's own open would wait on it for good.
    const Result<std::string> bytes = readWholeFile(path, kMostPictureBytes);
    if (!bytes) {
        picture.failure = QCoreApplication::translate("vestora::PictureDecoder", "not read: %1")
                              .arg(failureReason(bytes.failure()));
        return picture;
    }
    // fromRawData does not copy, so bytes must outlive data, buffer and reader; being declared
    // first, it is destroyed last.
    QByteArray data = QByteArray::fromRawData(bytes->data(), static_cast<qsizetype>(bytes->size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    if (!size.isValid()) {
        picture.failure = QCoreApplication::translate("vestora::PictureDecoder",
                                                      "not a picture that can be read (%1)")
                              .arg(reader.errorString());
        return picture;
    }
    // Checked before read() so that no memory is taken for an oversized picture's pixels. The
    // product is formed in 64 bits, since 70000 x 70000 would overflow an int.
    if (qint64(size.width()) * size.height() > kMostPicturePixels) {
        picture.failure = QCoreApplication::translate("vestora::PictureDecoder",
                                                      "too large to show (%1 x %2 pixels)")
                              .arg(size.width())
                              .arg(size.height());
        return picture;
    }
    // Scaled while reading, so the full-size picture is let go of at once.
    const QSize fitted = size.scaled(shownSize, Qt::KeepAspectRatio);
    // Only shrinks: 2000 x 1000 for an area of 500 x 500 is read as 500 x 250, while 100 x 50
    // would be fitted to 500 x 250 and so keeps its own size.
    if (fitted.width() < size.width()) {
        reader.setScaledSize(fitted);
    }
    const QImage image = reader.read();
    // A file can state a valid size and still fail here, for instance when its pixel data is cut
    // short.
    if (image.isNull()) {
        picture.failure = QCoreApplication::translate("vestora::PictureDecoder",
                                                      "not a picture that can be read (%1)")
                              .arg(reader.errorString());
        return picture;
    }
    picture.shown = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Made from the already reduced picture, which costs less than scaling the full one again.
    picture.thumbnail = fitWithin(picture.shown, thumbnailSize);
    return picture;
}

void PictureDecoder::decode(const QString& folder, const QStringList& names, const QSize& shownSize,
                            const QSize& thumbnailSize) {
    // Cancelling ends an earlier folder's decoding without starting a job that has nothing to
    // deliver.
    if (names.isEmpty()) {
        jobs_.cancel();
        return;
    }
    jobs_.start(
        [folder, names, shownSize, thumbnailSize](QPromise<QList<DecodedPicture>>& promise) {
            const QDir dir(folder);
            QList<DecodedPicture> ready;
            QElapsedTimer sinceHandedOver;
            sinceHandedOver.start();
            const auto handOver = [&promise, &ready, &sinceHandedOver] {
                // The exchange leaves ready empty, so no picture is handed over twice.
                promise.addResult(std::exchange(ready, {}));
                sinceHandedOver.restart();
            };
            for (const QString& name : names) {
                // A picture under way is still finished; those in ready but not yet handed over
                // are dropped.
                if (promise.isCanceled()) {
                    return;
                }
                ready.append(decodePicture(dir.filePath(name), shownSize, thumbnailSize));
                // Pictures that come quickly (a kit's few small ones) are handed over together,
                // so the strip is drawn once for them; slow ones are not held back for long.
                if (sinceHandedOver.elapsed() >= kHandOverMilliseconds) {
                    handOver();
                }
            }
            // Delivers what gathered since the last hand-over; it is empty when the last picture
            // triggered one itself.
            if (!ready.isEmpty()) {
                handOver();
            }
        },
        [this](const QList<DecodedPicture>& pictures) {
            for (const DecodedPicture& picture : pictures) {
                emit decoded(picture);
            }
        });
}

} // namespace vestora
