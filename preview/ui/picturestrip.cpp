#include "preview/ui/picturestrip.h"

#include "preview/ui/pictureplaceholders.h"

#include <QPainter>

namespace vestora {
namespace {

// Every thumbnail is centred in the same square: a list of uniform items takes all their
// sizes from one, which clipped the rest when that one was a narrow picture.
QImage onSquare(const QImage& thumbnail) {
    const qreal ratio = thumbnail.devicePixelRatio();
    const int side = qRound(PictureStrip::kThumbnailSide * ratio);
    if (thumbnail.width() == side && thumbnail.height() == side) {
        return thumbnail;
    }
    QImage square(side, side, QImage::Format_ARGB32_Premultiplied);
    square.fill(Qt::transparent);
    QImage plain = thumbnail;
    plain.setDevicePixelRatio(1);
    QPainter painter(&square);
    painter.drawImage((side - plain.width()) / 2, (side - plain.height()) / 2, plain);
    painter.end();
    square.setDevicePixelRatio(ratio);
    return square;
}

// The style would tint a selected thumbnail; the selection is shown around it instead.
QIcon iconOf(const QImage& thumbnail) {
    const QPixmap pixmap = QPixmap::fromImage(onSquare(thumbnail));
    QIcon icon(pixmap);
    icon.addPixmap(pixmap, QIcon::Selected);
    return icon;
}

} // namespace

PictureStrip::PictureStrip(QWidget* parent)
    : QListWidget(parent), waiting_(waitingThumbnail()), failed_(failedThumbnail()) {
    setObjectName(QStringLiteral("KitPictures"));
    setAccessibleName(QStringLiteral("Kit pictures"));
    setFlow(QListView::LeftToRight);
    setWrapping(false);
    setMovement(QListView::Static);
    setUniformItemSizes(true);
    setSpacing(3);
    setIconSize(QSize(kThumbnailSide, kThumbnailSide));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The current thumbnail is the picture shown: arrow keys and clicks both choose.
    connect(this, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0) {
            emit chosen(pictureAt(row));
        }
    });
}

void PictureStrip::setPictures(const QStringList& names) {
    const QSignalBlocker quiet(this);
    clear();
    auto* preview = new QListWidgetItem(this);
    preview->setData(Qt::AccessibleTextRole, QStringLiteral("Kit preview"));
    preview->setToolTip(QStringLiteral("Kit preview"));
    for (const QString& name : names) {
        auto* item = new QListWidgetItem(waiting_, QString(), this);
        item->setData(Qt::AccessibleTextRole, name);
        item->setData(Qt::UserRole, name);
        item->setToolTip(name);
    }
    setCurrentRow(0);
}

void PictureStrip::setPreviewThumbnail(const QImage& thumbnail) {
    if (count() > 0) {
        item(0)->setIcon(iconOf(thumbnail));
    }
}

void PictureStrip::setThumbnail(const QString& name, const QImage& thumbnail) {
    for (int row = 1; row < count(); ++row) {
        if (pictureAt(row) == name) {
            item(row)->setIcon(thumbnail.isNull() ? failed_ : iconOf(thumbnail));
        }
    }
}

QString PictureStrip::pictureAt(int row) const {
    return row > 0 && row < count() ? item(row)->data(Qt::UserRole).toString() : QString();
}

} // namespace vestora
