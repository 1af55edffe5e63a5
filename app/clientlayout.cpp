#include "app/clientlayout.h"

#include "app/designline.h"

#include <QEvent>
#include <QWidget>

#include <algorithm>
#include <iterator>

namespace vestora {
namespace {

// How far one edge or extent of a control moves with the room gained.
enum class Share {
    None,
    Tree,        // the tree's column: a third of the width gained; all the width lost
    Width,       // all the width gained or lost
    Height,      // all the height gained or lost
    Picture,     // the picture's side: it stays square
    PictureLeft, // the picture, centred in the right-hand column
    Column,      // a control of designed width, centred in the right-hand column
    Panel,       // the height the picture leaves to the field panel
};

struct Placement {
    const char* name;
    Share x, y, width, height;
};

// Controls found by name in the client (the lines of the design too); any not there is
// left alone.
const Placement kPlacements[] = {
    {"TreeFilter", Share::None, Share::None, Share::Tree, Share::None},
    {"FolderTreeview1", Share::None, Share::None, Share::Tree, Share::Height},
    {"Quorin_AlphaImage1", Share::PictureLeft, Share::None, Share::Picture, Share::Picture},
    {"PushButton1", Share::Column, Share::Picture, Share::None, Share::None},
    {"GroupBox1", Share::Column, Share::Picture, Share::None, Share::Panel},
    {"ScrollBar1", Share::None, Share::None, Share::None, Share::Panel},
    {"Label1", Share::None, Share::Height, Share::None, Share::None},
    {"StatusLine", Share::None, Share::Height, Share::Width, Share::None},
    {"Label2", Share::Width, Share::Height, Share::None, Share::None},
    {"Line4", Share::None, Share::None, Share::Width, Share::None},
    {"Line6", Share::None, Share::None, Share::None, Share::Height},
    {"Line7", Share::Tree, Share::None, Share::None, Share::Height},
    {"Line5", Share::Width, Share::None, Share::None, Share::Height},
    {"Line1", Share::None, Share::Height, Share::Width, Share::None},
    {"Line2", Share::None, Share::Height, Share::None, Share::None},
    {"Line3", Share::Width, Share::Height, Share::None, Share::None},
};

// The picture gives up at most this much of its side before the field panel gets smaller.
constexpr int kPictureMayLose = 200;

struct Room {
    int width, height, tree, column, picture;

    // panelRoom: how much higher the field panel's frame must grow to hold every row.
    Room(int gainedWidth, int gainedHeight, int panelRoom)
        : width(gainedWidth), height(gainedHeight),
          // The right-hand column's controls have fixed widths: the tree gives up what is
          // lost, so that the field rows are never cut.
          tree(gainedWidth < 0 ? gainedWidth : gainedWidth / 3), column(gainedWidth - tree),
          // Grown, the field panel takes the height until it shows every row, the picture
          // what is left; shrunk, the picture gives way first, so that the panel keeps rows.
          picture(gainedHeight >= 0 ? std::min(column, std::max(0, gainedHeight - panelRoom))
                                    : std::max(gainedHeight, -kPictureMayLose)) {}

    [[nodiscard]] int of(Share share) const {
        switch (share) {
        case Share::None:
            return 0;
        case Share::Tree:
            return tree;
        case Share::Width:
            return width;
        case Share::Height:
            return height;
        case Share::Picture:
            return picture;
        case Share::PictureLeft:
            return tree + (column - picture) / 2;
        case Share::Column:
            return tree + column / 2;
        case Share::Panel:
            return height - picture;
        }
        return 0;
    }
};

} // namespace

ClientLayout::ClientLayout(QWidget& client, const QSize& designed)
    : QObject(&client), client_(client), designed_(designed) {
    for (int rule = 0; rule < static_cast<int>(std::size(kPlacements)); ++rule) {
        const QString name = QString::fromLatin1(kPlacements[rule].name);
        if (auto* control = client_.findChild<QWidget*>(name)) {
            placed_.push_back({control, nullptr, rule, control->geometry()});
        } else if (auto* line = client_.findChild<DesignLine*>(name)) {
            placed_.push_back({nullptr, line, rule, line->geometry()});
        }
    }
    const auto* frame = client_.findChild<QWidget*>(QStringLiteral("GroupBox1"));
    const auto* panel = client_.findChild<QWidget*>(QStringLiteral("GroupBox2"));
    if (frame && panel) {
        panelRoom_ = std::max(0, panel->y() + panel->height() - frame->height());
    }
    client_.installEventFilter(this);
    layOut();
}

bool ClientLayout::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &client_ && event->type() == QEvent::Resize) {
        layOut();
    }
    return QObject::eventFilter(watched, event);
}

void ClientLayout::layOut() {
    const Room room(client_.width() - designed_.width(), client_.height() - designed_.height(),
                    panelRoom_);
    for (const auto& [control, line, rule, designed] : placed_) {
        const Placement& placement = kPlacements[rule];
        const QRect placed(designed.x() + room.of(placement.x), designed.y() + room.of(placement.y),
                           std::max(1, designed.width() + room.of(placement.width)),
                           std::max(1, designed.height() + room.of(placement.height)));
        if (control) {
            control->setGeometry(placed);
        } else if (line) {
            line->setGeometry(placed);
        }
    }
}

} // namespace vestora
