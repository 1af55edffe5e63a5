// The kit preview: the kit drawn in the colours its seven colour fields hold, redrawn as
// they change. The drawing is made on a worker thread, since rasterising it costs more than
// the rest of selecting a kit; the window shows the last picture made until the next comes.
#pragma once

#include "preview/kitcolours.h"
#include "shell/jobs/framedelay.h"
#include "shell/jobs/jobs.h"

#include <QImage>
#include <QThreadPool>
#include <QWidget>

namespace vestora {

class KitPreview : public QWidget {
    Q_OBJECT
public:
    // thumbnailSide is the side of the square thumbnail made beside each picture.
    explicit KitPreview(int thumbnailSide, QWidget* parent = nullptr);

    // Takes the colour of the field that colours part, none where its text names no colour.
    // Redraws only when the part's colour changes, a frame after the last change, so a load
    // setting all fields costs one drawing.
    void setPartColour(KitPart part, const std::optional<Rgb>& colour);
    [[nodiscard]] const KitColours& colours() const { return colours_; }

    // The kit drawn at the thumbnail's size in the colours of the last picture made; null
    // before the first.
    [[nodiscard]] const QImage& thumbnail() const { return thumbnail_; }

    // Whether the picture shown is the one of colours() at the preview's size.
    [[nodiscard]] bool pictureCurrent() const;

signals:
    void coloursChanged();
    // A new picture and thumbnail were made.
    void pictureChanged();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The accessible description: each part's colour text, or "no colour".
    void describe();
    void startDrawing();

    const int thumbnailSide_;
    KitColours colours_{};
    // The picture shown and what it was drawn from.
    QImage picture_;
    QImage thumbnail_;
    KitColours pictureColours_{};
    struct Drawn {
        QImage picture;
        QImage thumbnail;
        KitColours colours;
    };
    // On Qt's global pool, for drawing is short: Qt's raster engine hands pieces of a large
    // fill to that pool's threads unless it runs on one already, and for a picture the size
    // of the window's the handing over cost twice the drawing.
    Jobs<Drawn> drawing_{this, *QThreadPool::globalInstance(), JobResults::LatestOnly};
    FrameDelay drawingDue_{this, [this] { startDrawing(); }};
};

} // namespace vestora
