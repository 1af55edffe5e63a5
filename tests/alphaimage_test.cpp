#include "shell/widgets/alphaimage.h"
#include "shell/widgets/picturescaling.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vestora {
namespace {

const QString kPlaceholder = QStringLiteral(":/images/placeholder.png");

QImage prescaled(const QSize& target) {
    QFile file(prescaledPicturePath(kPlaceholder, target));
    return file.open(QIODevice::ReadOnly) ? pictureFromRaw(file.readAll()) : QImage();
}

// The build's scaled placeholders are, pixel for pixel, what scaling the full picture while
// painting gives, at the sizes the window shows it.
TEST(PrescaledPicture, EqualsScalingTheFullPicture) {
    const QImage full(kPlaceholder);
    ASSERT_EQ(full.size(), QSize(2048, 2048));
    for (const int side : {400, 800}) {
        const QImage ahead = prescaled({side, side});
        ASSERT_FALSE(ahead.isNull()) << side;
        EXPECT_TRUE(ahead == scaledPicture(full, {side, side})) << side;
    }
}

// A widget showing the placeholder from the resources (scaled ahead) draws what one showing
// the same picture from a file (scaled while painting) draws.
TEST(PrescaledPicture, WidgetDrawsTheSameEitherWay) {
    const QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("placeholder.png"));
    ASSERT_TRUE(QFile::copy(kPlaceholder, copy));
    AlphaImage fromResource;
    AlphaImage fromFile;
    fromResource.setPicture(kPlaceholder);
    fromFile.setPicture(copy);
    for (AlphaImage* image : {&fromResource, &fromFile}) {
        image->resize(400, 400);
    }
    EXPECT_TRUE(fromResource.grab().toImage() == fromFile.grab().toImage());
}

TEST(PictureFromRaw, RefusesWhatIsNotAWholePicture) {
    const QByteArray whole = rawPicture(QImage(2, 3, QImage::Format_ARGB32_Premultiplied));
    ASSERT_EQ(pictureFromRaw(whole).size(), QSize(2, 3));
    const QByteArray cases[] = {
        {},
        whole.left(7),
        whole.left(whole.size() - 1),
        whole + QByteArray(1, '\0'),
        rawPicture(QImage(2, 3, QImage::Format_ARGB32_Premultiplied))
            .replace(0, 4, QByteArray(4, '\0')),
    };
    for (const QByteArray& raw : cases) {
        EXPECT_TRUE(pictureFromRaw(raw).isNull()) << raw.size();
    }
}

} // namespace
} // namespace vestora
