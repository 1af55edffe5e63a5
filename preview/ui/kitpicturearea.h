// The picture area of the main window: the kit preview, drawn in the colours of the seven
// colour fields, and thumbnails of the kit folder's own pictures along its bottom; choosing a
// thumbnail shows that picture whole in the area, the first one the preview again.
#pragma once

#include "preview/kitcolours.h"
#include "preview/ui/picturedecoder.h"
#include "shell/jobs/framedelay.h"

#include <QHash>
#include <QWidget>

namespace vestora {

class AlphaImage;
class KitPreview;
class PictureStrip;
class PictureView;

class KitPictureArea : public QWidget {
    Q_OBJECT
public:
    // placeholder is the picture shown until a colour field first holds text.
    explicit KitPictureArea(const QString& placeholder, QWidget* parent = nullptr);

    // Takes the colour of the field that colours part (none where its text names no colour),
    // and whether that field holds any text.
    void setPartColour(KitPart part, const std::optional<Rgb>& colour, bool hasText);

    // Returns to the preview, and shows thumbnails of the PNG pictures among fileNames, the
    // files of folder, a frame after the last folder of a burst. Their pictures are decoded
    // off the UI thread; what an earlier folder's decoding still delivers is dropped.
    void showKitFolder(const QString& folder, const QStringList& fileNames);

    // Whether the thumbnails of the last kit folder are still to be shown.
    [[nodiscard]] bool folderPending() const { return folderDue_.pending(); }

    // Shows the picture name of the kit folder, or the preview for an empty name.
    void showPicture(const QString& name);

    [[nodiscard]] KitPreview& preview() const { return *preview_; }
    // The thumbnails, or none before a kit folder with pictures was shown.
    [[nodiscard]] PictureStrip* strip() const { return strip_; }
    [[nodiscard]] PictureView& pictureView() const { return *pictureView_; }

    // The PNG pictures among fileNames, in the order their thumbnails are shown: the first
    // kMostThumbnails of them by name. A kit holds a few; a folder of thousands would keep
    // the window busy making thumbnails nobody scrolls to.
    [[nodiscard]] static QStringList pictureNames(const QStringList& fileNames);
    static constexpr int kMostThumbnails = 100;

    static constexpr int kStripHeight = 72;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showPendingFolder();
    void createStrip();
    void layOut();
    void takeDecoded(const DecodedPicture& picture);

    AlphaImage* placeholder_;
    KitPreview* preview_;
    PictureView* pictureView_;
    PictureStrip* strip_ = nullptr;
    PictureDecoder* decoder_;
    bool hadColourText_ = false;
    QString pendingFolder_;
    QStringList pendingPictures_;
    QString shown_; // the picture shown; empty while the preview is
    QHash<QString, DecodedPicture> decoded_;
    FrameDelay folderDue_{this, [this] { showPendingFolder(); }};
};

} // namespace vestora
