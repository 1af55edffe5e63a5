#include "preview/ui/kitpicturearea.h"

#include "preview/ui/kitpreview.h"
#include "preview/ui/picturestrip.h"
#include "preview/ui/pictureview.h"
#include "shell/widgets/alphaimage.h"
#include "shell/widgets/devicepixels.h"

#include <algorithm>

namespace vestora {

KitPictureArea::KitPictureArea(const QString& placeholder, QWidget* parent)
    : QWidget(parent), placeholder_(new AlphaImage(this)),
      preview_(new KitPreview(PictureStrip::kThumbnailSide, this)),
      pictureView_(new PictureView(this)), decoder_(new PictureDecoder(this)) {
    placeholder_->setPicture(placeholder);
    placeholder_->setAccessibleName(QStringLiteral("Placeholder shirt"));
    connect(decoder_, &PictureDecoder::decoded, this, &KitPictureArea::takeDecoded);
    preview_->hide();
    pictureView_->hide();
    connect(preview_, &KitPreview::pictureChanged, this, [this] {
        if (strip_) {
            strip_->setPreviewThumbnail(preview_->thumbnail());
        }
    });
}

void KitPictureArea::setPartColour(KitPart part, const std::optional<Rgb>& colour, bool hasText) {
    if (!hadColourText_ && hasText) {
        // From now on the preview is the picture; the placeholder is not needed again.
        hadColourText_ = true;
        delete placeholder_;
        placeholder_ = nullptr;
        preview_->setVisible(shown_.isEmpty());
    }
    preview_->setPartColour(part, colour);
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
    // The thumbnails follow a frame later, once the kit's values are drawn: of selections
    // coming faster, only the last kit's pictures are listed and decoded. The previous kit's
    // pictures are let go of at once.
    decoder_->cancel();
    decoded_.clear();
    pendingFolder_ = folder;
    pendingPictures_ = std::move(names);
    folderDue_.request();
}

void KitPictureArea::showPendingFolder() {
    if (!strip_) {
        createStrip();
    }
    strip_->setPictures(pendingPictures_);
    strip_->setVisible(!pendingPictures_.isEmpty());
    layOut();
    showPicture(QString());
    // Also for no pictures, so that the previous folder's decoding stops.
    decoder_->decode(
        pendingFolder_, pendingPictures_, devicePixels(*this, pictureView_->pictureRoom().size()),
        devicePixels(*this, {PictureStrip::kThumbnailSide, PictureStrip::kThumbnailSide}));
    // The preview's own thumbnail follows its next picture.
    strip_->setPreviewThumbnail(preview_->thumbnail());
}

void KitPictureArea::createStrip() {
    strip_ = new PictureStrip(this);
    // Made after the rest of the window, so Tab would reach it last; it follows the preview.
    setTabOrder(preview_, strip_);
    connect(strip_, &PictureStrip::chosen, this, [this](const QString& name) {
        // Until the next kit's thumbnails are shown, the strip still shows the last kit's.
        if (!folderDue_.pending()) {
            showPicture(name);
        }
    });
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

} // namespace vestora
