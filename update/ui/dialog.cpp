#include "update/ui/dialog.h"

#include "shell/widgets/ownedwindow.h"
#include "shell/widgets/skin.h"
#include "shell/widgets/twips.h"

#include <QLabel>
#include <QPushButton>

namespace vestora {
namespace {

QPushButton* addButton(QWidget* window, const char* name, const QString& caption, QRect place) {
    auto* button = new QPushButton(caption, window);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(place);
    button->setFont(designFont(QStringLiteral("MS Sans Serif"), 8.25));
    return button;
}

} // namespace

Dialog::Dialog(QUrl downloadPage, UrlOpener openUrl, QWidget* parent)
    : QDialog(parent), downloadPage_(std::move(downloadPage)), openUrl_(std::move(openUrl)),
      label1_(new QLabel(this)), failure_(new QLabel(this)) {
    frameOwnedWindow(*this, QStringLiteral("Dialog"), 4950, 1095, 12);
    designedSize_ = size();

    QPushButton* download =
        addButton(this, "PushButton1", tr("Download"), twipsRect(3240, 120, 1575, 375));
    QPushButton* close =
        addButton(this, "PushButton2", tr("Close"), twipsRect(3240, 600, 1575, 375));

    label1_->setObjectName(QStringLiteral("Label1"));
    label1_->setGeometry(twipsRect(120, 120, 3015, 855));
    label1_->setFont(designFont(QStringLiteral("Arial"), 14.25));
    label1_->setTextFormat(Qt::PlainText);
    label1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label1_->setWordWrap(true);
    label1_->setText(QStringLiteral("Label1"));

    failure_->setObjectName(QStringLiteral("FetchFailure"));
    failure_->setTextFormat(Qt::PlainText);
    failure_->setWordWrap(true);
    failure_->hide();

    connect(download, &QPushButton::clicked, this, [this] { openUrl_(this, downloadPage_); });
    connect(close, &QPushButton::clicked, this, &QWidget::hide);
    wearSkin(*this);
}

void Dialog::showUpdateText(const QString& text, const QString& failure) {
    //: Followed by the update server's text. The spelling is the original design's.
    label1_->setText(tr("Lastet Version : ") + text);
    failure_->setText(failure);
    failure_->setAccessibleName(failure);
    failure_->setVisible(!failure.isEmpty());
    if (failure.isEmpty()) {
        setFixedSize(designedSize_);
        return;
    }
    // Under the designed content, as wide as the window less its margins.
    const int margin = label1_->x();
    const int width = designedSize_.width() - 2 * margin;
    const int height = failure_->heightForWidth(width);
    failure_->setGeometry(margin, designedSize_.height(), width, height);
    setFixedSize(designedSize_.width(), designedSize_.height() + height + margin);
}

} // namespace vestora
