// Decoding a kit folder's pictures off the UI thread, so that selecting a kit never waits on
// a large, broken or slow-to-read picture.
#pragma once

#include "shell/jobs/jobs.h"

#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>

#include <cstddef>

namespace vestora {

// A picture as the picture area shows it: scaled down to fit where it is shown and to fit a
// thumbnail. A picture that could not be decoded has null images and a reason.
struct DecodedPicture {
    QString name;
    QImage shown;
    QImage thumbnail;
    QString failure;
};

// The largest picture decoded, in pixels (64 MiB at 32 bits a pixel); kit pictures are far
// smaller, and a larger one would cost the memory and time of a hostile file.
inline constexpr qint64 kMostPicturePixels = 4096LL * 4096;

// The largest picture file read: the largest picture's pixels, uncompressed.
inline constexpr std::size_t kMostPictureBytes = std::size_t{64} << 20;

// Decodes the picture at path, refusing it before decoding when it is larger than
// kMostPicturePixels or its file larger than kMostPictureBytes. Only a regular file is read
// (a link is followed to one), without blocking, so a FIFO in a picture's place fails at
// once instead of stopping the pictures after it. shown and thumbnail fit within the sizes given
// (device pixels), scaled down smoothly and never up.
[[nodiscard]] DecodedPicture decodePicture(const QString& path, const QSize& shownSize,
                                           const QSize& thumbnailSize);

class PictureDecoder : public QObject {
    Q_OBJECT
public:
    explicit PictureDecoder(QObject* parent = nullptr) : QObject(parent) {}

    // Decodes the pictures named in folder one after another beside the window and
    // reports each. A new call drops whatever an earlier call has not yet reported.
    void decode(const QString& folder, const QStringList& names, const QSize& shownSize,
                const QSize& thumbnailSize);

    // Drops whatever was asked for and not yet reported.
    void cancel() { jobs_.cancel(); }

signals:
    void decoded(const vestora::DecodedPicture& picture);

private:
    Jobs<QList<DecodedPicture>> jobs_{this, slowWorkPool(), JobResults::LatestOnly};
};

} // namespace vestora
