/*
 * Builds a small fixed-size window with a text label on the left and two buttons on the right. The
 * constructor creates and places the widgets, connects the buttons and centres the window;
 * showUpdateText later replaces the label's text. The widgets are children of the dialog, so Qt
 * deletes them with it.
 */
#include "update/dialog.h"

#include "app/centreonscreen.h"
#include "app/programicon.h"
#include "app/twips.h"
#include "app/urlopener.h"

#include <QLabel>
#include <QPushButton>

namespace vestora {
namespace {

QFont designFont(const QString& family, qreal points) {
    QFont font(family);
    font.setPointSizeF(points);
    font.setWeight(QFont::Normal);
    return font;
}

QPushButton* addButton(QWidget* window, const char* name, const QString& caption, QRect place) {
    auto* button = new QPushButton(caption, window);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(place);
    button->setFont(designFont(QStringLiteral("MS Sans Serif"), 8.25));
    return button;
}

} // namespace

Dialog::Dialog(QUrl downloadPage, QWidget* parent)
    : QDialog(parent), downloadPage_(std::move(downloadPage)), label1_(new QLabel(this)) {
    setObjectName(QStringLiteral("Dialog"));
    setWindowTitle(QStringLiteral("Vestora by Talvex"));
    setWindowIcon(programIcon());
    // An owned dialog: no task bar entry, no minimise or maximise button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    // Closing from the title bar deletes the object, so it must be created with new, and a pointer
    // kept elsewhere dangles unless it tracks the deletion.
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(designFont(QStringLiteral("Arial"), 12));
    setFixedSize(twipsToPixels(4950), twipsToPixels(1095));

    // Places are in twips: the label and the second button both end at 975 (120 + 855 and 600 +
    // 375).
    QPushButton* download =
        addButton(this, "PushButton1", QStringLiteral("Download"), twipsRect(3240, 120, 1575, 375));
    QPushButton* close =
        addButton(this, "PushButton2", QStringLiteral("Close"), twipsRect(3240, 600, 1575, 375));

    label1_->setObjectName(QStringLiteral("Label1"));
    label1_->setGeometry(twipsRect(120, 120, 3015, 855));
    label1_->setFont(designFont(QStringLiteral("Arial"), 14.25));
    label1_->setTextFormat(Qt::PlainText);
    label1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label1_->setWordWrap(true);
    label1_->setText(QStringLiteral("Label1"));

    connect(download, &QPushButton::clicked, this, [this] { openUrl(this, downloadPage_); });
    // Hiding is not closing, so WA_DeleteOnClose does not act and the same window can be shown
    // again.
    connect(close, &QPushButton::clicked, this, &QWidget::hide);
    centreOnScreen(*this);
}

void Dialog::showUpdateText(const QString& text) {
    label1_->setText(QStringLiteral("Lastet Version : ") + text);
}

} // namespace vestora
