#include "preview/ui/kitpicturearea.h"

#include "fields/ui/fieldpanel.h"
#include "preview/ui/kitdrawing.h"
#include "preview/ui/kitpreview.h"
#include "preview/ui/picturestrip.h"
#include "preview/ui/pictureview.h"
#include "shell/alphaimage.h"

#include <QLineEdit>
#include <QPainter>

#include <algorithm>

namespace vestora {

KitPictureArea::KitPictureArea(const QString& placeholder, QWidget* parent)
    : QWidget(parent), placeholder_(new AlphaImage(this)), preview_(new KitPreview(this)),
      pictureView_(new PictureView(this)), decoder_(new PictureDecoder(this)) {
    placeholder_->setPicture(placeholder);
    connect(decoder_, &PictureDecoder::decoded, this, &KitPictureArea::takeDecoded);
    preview_->hide();
    pictureView_->hide();
    connect(preview_, &KitPreview::coloursChanged, this, [this] {
        if (strip_ && !strip_->isHidden()) {
            schedulePreviewThumbnail();
        }
    });
}

void KitPictureArea::setColourText(KitPart part, const QString& text) {
    if (!hadColourText_ && !text.isEmpty()) {
        // From now on the preview is the picture; the placeholder is not needed again.
        hadColourText_ = true;
        delete placeholder_;
        placeholder_ = nullptr;
        preview_->setVisible(shown_.isEmpty());
    }
    preview_->setPartText(part, text);
}

QStringList KitPictureArea::pictureNames(const QStringList& fileNames) {
    QStringList names;
    for (const QString& name : fileNames) {
        if (name.endsWith(QLatin1String(".png"), Qt::CaseInsensitive)) {
            names.append(name);
        }
    }
    const auto byName = [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    };
    const qsizetype shown = std::min<qsizetype>(names.size(), kMostThumbnails);
    std::partial_sort(names.begin(), names.begin() + shown, names.end(), byName);
    names.resize(shown);
    return names;
}

void KitPictureArea::showKitFolder(const QString& folder, const QStringList& fileNames) {
    QStringList names = pictureNames(fileNames);
    showPicture(QString());
    if (names.isEmpty() && !strip_) {
        return;
    }
    // The thumbnails follow in the next turn of the event loop: the selection returns at
    // once, and of a quick run of selections (an arrow key held down in the tree) only the
    // last kit's pictures are listed and decoded.
    pendingFolder_ = folder;
    pendingPictures_ = std::move(names);
    if (!folderDue_) {
        folderDue_ = true;
        QMetaObject::invokeMethod(this, &KitPictureArea::showPendingFolder, Qt::QueuedConnection);
    }
}

void KitPictureArea::showPendingFolder() {
    folderDue_ = false;
    decoded_.clear();
    if (!strip_) {
        createStrip();
    }
    strip_->setPictures(pendingPictures_);
    strip_->setVisible(!pendingPictures_.isEmpty());
    layOut();
    showPicture(QString());
    // Also for no pictures, so that the previous folder's decoding stops.
    decoder_->decode(pendingFolder_, pendingPictures_,
                     deviceSize(pictureView_->pictureRoom().size()),
                     deviceSize({PictureStrip::kThumbnailSide, PictureStrip::kThumbnailSide}));
    if (!pendingPictures_.isEmpty()) {
        schedulePreviewThumbnail();
    }
}

void KitPictureArea::schedulePreviewThumbnail() {
    // Drawn once after a burst of changes, such as a kit's seven colours loading, and after
    // the selection that caused them has returned.
    if (!previewThumbnailDue_) {
        previewThumbnailDue_ = true;
        QMetaObject::invokeMethod(this, &KitPictureArea::refreshPreviewThumbnail,
                                  Qt::QueuedConnection);
    }
}

void KitPictureArea::createStrip() {
    strip_ = new PictureStrip(this);
    // Made after the rest of the window, so Tab would reach it last; it follows the preview.
    setTabOrder(preview_, strip_);
    connect(strip_, &PictureStrip::chosen, this, &KitPictureArea::showPicture);
}

void KitPictureArea::showPicture(const QString& name) {
    shown_ = name;
    if (name.isEmpty()) {
        pictureView_->hide();
        if (placeholder_) {
            placeholder_->show();
        } else {
            preview_->show();
        }
        return;
    }
    if (placeholder_) {
        placeholder_->hide();
    }
    preview_->hide();
    pictureView_->setPicture(decoded_.value(name, DecodedPicture{name, {}, {}, {}}));
    pictureView_->show();
}

void KitPictureArea::takeDecoded(const DecodedPicture& picture) {
    decoded_.insert(picture.name, picture);
    strip_->setThumbnail(picture.name, picture.thumbnail);
    if (shown_ == picture.name) {
        pictureView_->setPicture(picture);
    }
}

void KitPictureArea::refreshPreviewThumbnail() {
    previewThumbnailDue_ = false;
    const qreal ratio = devicePixelRatioF();
    QImage thumbnail(deviceSize({PictureStrip::kThumbnailSide, PictureStrip::kThumbnailSide}),
                     QImage::Format_ARGB32_Premultiplied);
    thumbnail.fill(Qt::transparent);
    {
        QPainter painter(&thumbnail);
        drawKit(painter, QRectF(QPointF(0, 0), thumbnail.size()), preview_->colours());
    }
    thumbnail.setDevicePixelRatio(ratio);
    strip_->setPreviewThumbnail(thumbnail);
}

void KitPictureArea::resizeEvent(QResizeEvent* /*event*/) {
    layOut();
}

void KitPictureArea::layOut() {
    // The placeholder keeps the whole area, the size the build scaled it for; the strip lies
    // over its empty lower edge.
    if (placeholder_) {
        placeholder_->setGeometry(rect());
    }
    const bool withStrip = strip_ && !strip_->isHidden();
    const int pictureHeight = withStrip ? height() - kStripHeight : height();
    preview_->setGeometry(0, 0, width(), pictureHeight);
    pictureView_->setGeometry(0, 0, width(), pictureHeight);
    if (strip_) {
        strip_->setGeometry(0, height() - kStripHeight, width(), kStripHeight);
    }
}

void bindKitPreview(KitPictureArea& area, const FieldPanel& panel) {
    for (std::size_t part = 0; part < kKitPartCount; ++part) {
        QLineEdit* box = panel.colourBox(*kKitPartFields[part]);
        QObject::connect(box, &QLineEdit::textChanged, &area, [&area, part](const QString& text) {
            area.setColourText(static_cast<KitPart>(part), text);
        });
        area.setColourText(static_cast<KitPart>(part), box->text());
    }
}

QSize KitPictureArea::deviceSize(const QSize& size) const {
    return (QSizeF(size) * devicePixelRatioF()).toSize();
}

} // namespace vestora
