/*
 * Keeps a panel with a text and a button in step with the folder tree's place and visibility. The
 * constructor builds it hidden and watches the tree and the parent for events. Those events lead
 * to followTree(), which shows the panel only after follow() has been called. A click on the
 * button goes out as openRequested().
 */
#include "settings/ui/firstrunhint.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vestora {

FirstRunHint::FirstRunHint(QWidget& tree, QWidget* parent)
    : QFrame(parent), tree_(tree), open_(new QPushButton(tr("Open your GDB folder…"))) {
    setObjectName(QStringLiteral("FirstRun"));
    setFrameShape(QFrame::StyledPanel);
    auto* text =
        new QLabel(tr("No data folder is open yet.\n\n"
                      "The data folder is where the game's file loader keeps the kits: a "
                      "folder whose name ends in GDB, such as D:\\Games\\Data\\GDB, holding "
                      "uni/<team>/<kit> folders, each with its config.txt.\n\n"
                      "Open it once; the editor shows it at every later start."));
    text->setObjectName(QStringLiteral("FirstRunText"));
    text->setWordWrap(true);
    // The folder pattern is written with angle brackets, which automatic detection could take for
    // markup.
    text->setTextFormat(Qt::PlainText);
    open_->setObjectName(QStringLiteral("OpenDataFolder"));
    open_->setAccessibleName(open_->text());

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(16);
    layout->addWidget(text);
    layout->addWidget(open_, 0, Qt::AlignLeft);
    layout->addStretch();

    connect(open_, &QPushButton::clicked, this, &FirstRunHint::openRequested);
    setGeometry(tree_.geometry());
    // Without an explicit hide() the panel would appear along with its parent when the window is
    // first shown.
    hide();
    tree_.installEventFilter(this);
    if (parent) {
        parent->installEventFilter(this);
    }
}

void FirstRunHint::follow() {
    following_ = true;
    followTree();
}

bool FirstRunHint::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == &tree_ && (type == QEvent::Show || type == QEvent::Hide ||
                              type == QEvent::Move || type == QEvent::Resize)) {
        followTree();
    } else if (watched == parentWidget() && type == QEvent::Resize) {
        // A hidden tree hears nothing of being placed anew, which the window does as it
        // grows: its place is read once the window has placed it.
        QMetaObject::invokeMethod(this, &FirstRunHint::followTree, Qt::QueuedConnection);
    }
    return QFrame::eventFilter(watched, event);
}

void FirstRunHint::followTree() {
    setGeometry(tree_.geometry());
    // isHidden() is about the tree's own state; isVisible() is also false while the window is not
    // shown, which would bring the panel up over a tree about to appear.
    setVisible(following_ && tree_.isHidden());
}

} // namespace vestora
