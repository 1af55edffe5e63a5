#include "preview/ui/picturestrip.h"

#include "preview/ui/pictureplaceholders.h"

#include <QPainter>
#include <QStyledItemDelegate>

#include <array>

namespace vestora {
namespace {

// Room around a thumbnail in its cell, for the frame of the current one.
constexpr int kCellMargin = 7;

// The current thumbnail's frame for a cell of size: a rounded frame of the highlight colour
// over a wash of it, thicker while the strip has the keyboard.
QPixmap drawnFrame(QSize size, qreal ratio, const QColor& accent, bool focused) {
    QPixmap frame(size * ratio);
    frame.setDevicePixelRatio(ratio);
    frame.fill(Qt::transparent);
    QColor wash = accent;
    wash.setAlphaF(0.18F);
    const qreal pen = focused ? 2.5 : 1.5;
    QPainter painter(&frame);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(accent, pen));
    painter.setBrush(wash);
    painter.drawRoundedRect(QRectF(QPointF(0, 0), QSizeF(size)).adjusted(pen, pen, -pen, -pen), 4,
                            4);
    return frame;
}

// Draws each thumbnail centred in a cell of one size, the current one in its frame. The
// style's own drawing of items cost most of selecting a kit with pictures, for one icon and
// one frame; and a list of uniform items took all their sizes from one, which clipped the
// rest when that one was a narrow picture.
class ThumbnailDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        if (option.state & QStyle::State_Selected) {
            painter->drawPixmap(option.rect.topLeft(),
                                frame(option, painter->device()->devicePixelRatioF()));
        }
        const auto icon = qvariant_cast<QIcon>(index.data(Qt::DecorationRole));
        icon.paint(painter,
                   option.rect.adjusted(kCellMargin, kCellMargin, -kCellMargin, -kCellMargin));
    }

    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem& /*option*/,
                                 const QModelIndex& /*index*/) const override {
        const int side = PictureStrip::kThumbnailSide + 2 * kCellMargin;
        return {side, side};
    }

private:
    struct Frame {
        QSize size;
        qreal ratio = 0;
        QColor accent;
        QPixmap pixmap;
    };

    // Drawn once per look and then copied. Drawn on every repaint, its antialiased fill was
    // large enough for Qt's raster engine to hand to its thread pool and wait for, which cost
    // the window's thread more than the drawing in every selection that repainted the strip.
    const QPixmap& frame(const QStyleOptionViewItem& option, qreal ratio) const {
        const bool focused = (option.state & QStyle::State_HasFocus) != 0;
        const QColor accent = option.palette.color(QPalette::Highlight);
        Frame& cached = frames_[focused ? 1 : 0];
        if (cached.size != option.rect.size() || cached.ratio != ratio || cached.accent != accent) {
            cached = {option.rect.size(), ratio, accent,
                      drawnFrame(option.rect.size(), ratio, accent, focused)};
        }
        return cached.pixmap;
    }

    mutable std::array<Frame, 2> frames_;
};

QIcon iconOf(const QImage& thumbnail) {
    return QIcon(QPixmap::fromImage(thumbnail));
}

} // namespace

PictureStrip::PictureStrip(QWidget* parent)
    : QListWidget(parent), waiting_(waitingThumbnail()), failed_(failedThumbnail()) {
    setObjectName(QStringLiteral("KitPictures"));
    setAccessibleName(tr("Kit pictures"));
    setFlow(QListView::LeftToRight);
    setWrapping(false);
    setMovement(QListView::Static);
    setUniformItemSizes(true);
    setSpacing(3);
    setIconSize(QSize(kThumbnailSide, kThumbnailSide));
    setItemDelegate(new ThumbnailDelegate(this));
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
    if (names == pictures_) {
        // Kit folders mostly hold pictures of the same names: the items stay, waiting again.
        for (int row = 1; row < count(); ++row) {
            item(row)->setIcon(waiting_);
        }
        setCurrentRow(0);
        return;
    }
    pictures_ = names;
    clear();
    auto* preview = new QListWidgetItem(this);
    preview->setData(Qt::AccessibleTextRole, tr("Kit preview"));
    preview->setToolTip(tr("Kit preview"));
    for (const QString& name : names) {
        auto* item = new QListWidgetItem(waiting_, QString(), this);
        item->setData(Qt::AccessibleTextRole, name);
        item->setData(Qt::UserRole, name);
        item->setToolTip(name);
    }
    setCurrentRow(0);
}

void PictureStrip::setPreviewThumbnail(const QImage& thumbnail) {
    if (count() > 0 && !thumbnail.isNull()) {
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
