// How the picture widget scales a picture down for showing (smoothly, keeping its aspect,
// premultiplied), and the raw form in which the build keeps a picture already scaled that
// way. Shared by AlphaImage and the build step app/prescale_picture, so both scale alike.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include <cstdint>
#include <cstring>

namespace vestora {

[[nodiscard]] inline QImage scaledPicture(const QImage& picture, const QSize& target) {
    return picture.scaled(target, Qt::KeepAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Where the build keeps picture (a resource path such as ":/images/placeholder.png")
// scaled for target: ":/images/prescaled/placeholder.png.400x400".
[[nodiscard]] inline QString prescaledPicturePath(const QString& picture, const QSize& target) {
    const auto slash = picture.lastIndexOf(QLatin1Char('/'));
    return picture.left(slash + 1) + QStringLiteral("prescaled/") + picture.mid(slash + 1) +
           QStringLiteral(".%1x%2").arg(target.width()).arg(target.height());
}

// Width and height as 32-bit numbers, then the premultiplied pixels row by row.
[[nodiscard]] inline QByteArray rawPicture(const QImage& image) {
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const std::uint32_t size[2] = {static_cast<std::uint32_t>(pixels.width()),
                                   static_cast<std::uint32_t>(pixels.height())};
    QByteArray raw(reinterpret_cast<const char*>(size), sizeof size);
    for (int y = 0; y < pixels.height(); ++y) {
        raw.append(reinterpret_cast<const char*>(pixels.constScanLine(y)), pixels.width() * 4);
    }
    return raw;
}

// The picture of a raw form, or a null image when raw is not one.
[[nodiscard]] inline QImage pictureFromRaw(const QByteArray& raw) {
    std::uint32_t size[2] = {0, 0};
    if (raw.size() < static_cast<qsizetype>(sizeof size)) {
        return {};
    }
    std::memcpy(size, raw.constData(), sizeof size);
    const auto width = static_cast<qsizetype>(size[0]);
    const auto height = static_cast<qsizetype>(size[1]);
    if (width == 0 || height == 0 || width > 16384 || height > 16384 ||
        raw.size() != static_cast<qsizetype>(sizeof size) + width * height * 4) {
        return {};
    }
    QImage image(static_cast<int>(width), static_cast<int>(height),
                 QImage::Format_ARGB32_Premultiplied);
    const char* row = raw.constData() + sizeof size;
    for (int y = 0; y < image.height(); ++y, row += width * 4) {
        std::memcpy(image.scanLine(y), row, static_cast<std::size_t>(width) * 4);
    }
    return image;
}

} // namespace vestora
