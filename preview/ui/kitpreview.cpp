/*
 * Keeps a drawn picture of the kit in step with its colours and the widget's size. Colour changes
 * and resizes only request a drawing; when it falls due, startDrawing copies the colours and sizes
 * into a job, whose result replaces picture, thumbnail and their colours together. Painting uses
 * the last finished picture, so it can lag behind colours_, and pictureCurrent tells whether it
 * does.
 */
#include "preview/ui/kitpreview.h"

#include "preview/ui/kitdrawing.h"
#include "shell/widgets/devicepixels.h"

#include <QAccessible>
#include <QPainter>
#include <QStyleOptionFocusRect>

namespace vestora {
namespace {

// Said by a screen reader with each part's colour.
const char* const kPartNames[kKitPartCount] = {
    QT_TRANSLATE_NOOP("vestora::KitPreview", "shirt"),
    QT_TRANSLATE_NOOP("vestora::KitPreview", "stripes"),
    QT_TRANSLATE_NOOP("vestora::KitPreview", "collar and trim"),
    QT_TRANSLATE_NOOP("vestora::KitPreview", "shorts"),
    QT_TRANSLATE_NOOP("vestora::KitPreview", "socks"),
    QT_TRANSLATE_NOOP("vestora::KitPreview", "team colour 1"),
    QT_TRANSLATE_NOOP("vestora::KitPreview", "team colour 2"),
};

} // namespace

KitPreview::KitPreview(int thumbnailSide, QWidget* parent)
    : QWidget(parent), thumbnailSide_(thumbnailSide) {
    setAccessibleName(tr("Kit preview"));
    // Reachable with Tab like any control, so a screen reader can read its description.
    setFocusPolicy(Qt::StrongFocus);
    // With assistive technology already active, the description is there before the first colour
    // arrives, naming each part with "no colour".
    if (QAccessible::isActive()) {
        describe();
    }
}

void KitPreview::setPartColour(KitPart part, const std::optional<Rgb>& colour) {
    // This also covers a part without a colour being given none again: no drawing, signal or
    // description follows.
    if (colours_[index(part)] == colour) {
        return;
    }
    colours_[index(part)] = colour;
    // Building the description costs more than the rest of a change; with no assistive
    // technology listening it waits until the preview takes focus.
    if (QAccessible::isActive()) {
        describe();
    }
    drawingDue_.request();
    emit coloursChanged();
}

void KitPreview::describe() {
    QStringList parts;
    for (std::size_t i = 0; i < kKitPartCount; ++i) {
        const std::optional<Rgb>& colour = colours_[i];
        // Each channel is padded to two hex digits, so red 10, green 0, blue 255 reads 0A00FF.
        parts.append(tr(kPartNames[i]) + QLatin1Char(' ') +
                     (colour ? QStringLiteral("%1%2%3")
                                   .arg(colour->red, 2, 16, QLatin1Char('0'))
                                   .arg(colour->green, 2, 16, QLatin1Char('0'))
                                   .arg(colour->blue, 2, 16, QLatin1Char('0'))
                                   .toUpper()
                             : tr("no colour")));
    }
    setAccessibleDescription(parts.join(QStringLiteral(", ")));
}

void KitPreview::focusInEvent(QFocusEvent* event) {
    // The description may be out of date or still empty, as setPartColour skips it while no
    // assistive technology is active.
    describe();
    QWidget::focusInEvent(event);
}

void KitPreview::resizeEvent(QResizeEvent* /*event*/) {
    drawingDue_.request();
}

void KitPreview::startDrawing() {
    const qreal ratio = devicePixelRatioF();
    // Everything the drawing needs is copied here, because a widget may not be used from a worker
    // thread.
    drawing_.start(
        [colours = colours_, size = devicePixels(*this, size()),
         thumbnailSize = devicePixels(*this, {thumbnailSide_, thumbnailSide_}),
         ratio](QPromise<Drawn>& promise) {
            const auto drawn = [&colours, ratio](const QSize& imageSize) {
                QImage image(imageSize, QImage::Format_ARGB32_Premultiplied);
                // A new QImage holds undefined pixels, and drawKit leaves the space around the
                // parts untouched.
                image.fill(Qt::transparent);
                QPainter painter(&image);
                drawKit(painter, QRectF(QPointF(0, 0), imageSize), colours);
                painter.end();
                // Set only after painting, so that drawKit works in the image's own pixels: a 600
                // x 400 image at ratio 2 is filled whole, then counts as 300 x 200 when painted.
                image.setDevicePixelRatio(ratio);
                return image;
            };
            promise.addResult(Drawn{drawn(size), drawn(thumbnailSize), colours});
        },
        [this](const Drawn& drawn) {
            picture_ = drawn.picture;
            thumbnail_ = drawn.thumbnail;
            // These are the colours the job drew, not colours_, which may have changed while it
            // ran.
            pictureColours_ = drawn.colours;
            update();
            emit pictureChanged();
        });
}

bool KitPreview::pictureCurrent() const {
    // The size is compared in device pixels, so a change of screen density also makes the picture
    // out of date.
    return !drawingDue_.pending() && pictureColours_ == colours_ && !picture_.isNull() &&
           picture_.size() == devicePixels(*this, size());
}

void KitPreview::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    if (picture_.isNull()) {
        // Only the first paint comes before any picture; it must not be empty.
        drawKit(painter, rect(), colours_);
    } else {
        // Centred, as a new picture for another size will be once it comes.
        const QSizeF shown = picture_.deviceIndependentSize();
        // A picture 300 wide in a widget 340 wide starts at 20; one wider than the widget starts
        // below zero and is cut equally on both sides.
        painter.drawImage(QPointF((width() - shown.width()) / 2, (height() - shown.height()) / 2),
                          picture_);
    }
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

} // namespace vestora
