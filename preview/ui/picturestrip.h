// The row of thumbnails along the bottom of the picture area: the kit preview first, then
// the kit folder's own pictures. More than fit scroll sideways.
#pragma once

#include <QImage>
#include <QListWidget>

namespace vestora {

class PictureStrip : public QListWidget {
    Q_OBJECT
public:
    explicit PictureStrip(QWidget* parent = nullptr);

    // The preview thumbnail and one thumbnail per name, waiting for its picture; the preview
    // thumbnail is current.
    void setPictures(const QStringList& names);
    void setPreviewThumbnail(const QImage& thumbnail);
    // The thumbnail of name; a null image shows the placeholder of a picture that failed.
    void setThumbnail(const QString& name, const QImage& thumbnail);
    // The picture shown at row (above 0), or an empty string for the preview.
    [[nodiscard]] QString pictureAt(int row) const;

    static constexpr int kThumbnailSide = 44;

private:
    QStringList pictures_;
    QIcon waiting_;
    QIcon failed_;

signals:
    // The user chose the thumbnail of name, or the preview's (an empty name).
    void chosen(const QString& name);
};

} // namespace vestora
