// One of the kit folder's pictures shown whole in the picture area, or the mark of one that
// could not be shown with the reason.
#pragma once

#include "preview/ui/picturedecoder.h"

#include <QWidget>

namespace vestora {

class PictureView : public QWidget {
    Q_OBJECT
public:
    explicit PictureView(QWidget* parent = nullptr);

    // A picture still being decoded has neither images nor a failure: nothing is drawn yet.
    void setPicture(const DecodedPicture& picture);
    [[nodiscard]] const DecodedPicture& picture() const { return picture_; }
    // Where a picture is shown: the view less a margin all round.
    [[nodiscard]] QRect pictureRoom() const { return rect().adjusted(8, 8, -8, -8); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    DecodedPicture picture_;
};

} // namespace vestora
