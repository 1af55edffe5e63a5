#include "about/ui/dialog1.h"

#include "buildconfig.h"
#include "shell/alphaimage.h"
#include "shell/ownedwindow.h"
#include "shell/twips.h"
#include "shell/urlopener.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

#include <algorithm>

namespace vestora {
namespace {

constexpr int kLogoColumnLeft = 4080;

QLabel* addLabel(QWidget* window, const char* name, const QString& text, QRect place) {
    auto* label = new QLabel(text, window);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(place);
    return label;
}

// The contact address and host are chosen when building and may be longer than the design
// allowed for: a link line grows to show them whole, up to the logo column.
void fitLinkWidth(QLabel* label) {
    const int room = twipsToPixels(kLogoColumnLeft) - label->x();
    label->resize(std::clamp(label->sizeHint().width(), label->width(), room), label->height());
}

void addLogo(QWidget* window, const char* name, const QString& picture, QRect place) {
    auto* logo = new AlphaImage(window);
    logo->setObjectName(QLatin1String(name));
    logo->setPicture(picture);
    logo->setGeometry(place);
}

} // namespace

QString configuredWebsiteHost() {
    return QStringLiteral(VESTORA_UPDATE_HOST);
}

QString configuredContactAddress() {
    return QStringLiteral(VESTORA_CONTACT_ADDRESS);
}

Dialog1::Dialog1(QWidget* parent) : QDialog(parent) {
    frameOwnedWindow(*this, QStringLiteral("Dialog1"), 6765, 3480, 12);

    QLabel* product =
        addLabel(this, "Label5", QStringLiteral("Vestora"), twipsRect(120, 240, 2295, 375));
    QPalette black = product->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    product->setPalette(black);
    addLabel(this, "Label1", QStringLiteral("Kit config editor"), twipsRect(120, 855, 2295, 375));
    label2_ = addLabel(this, "Label2", QStringLiteral("Email: ") + configuredContactAddress(),
                       twipsRect(120, 1470, 3735, 375));
    label3_ = addLabel(this, "Label3", QStringLiteral("Website: ") + configuredWebsiteHost(),
                       twipsRect(120, 2085, 2655, 375));
    addLabel(this, "Label4", QStringLiteral("Version: " VESTORA_VERSION),
             twipsRect(120, 2700, 2295, 375));
    addLogo(this, "Quorin_AlphaImage1", QStringLiteral(":/images/about_logo1.png"),
            twipsRect(4440, 120, 1950, 1395));
    addLogo(this, "Quorin_AlphaImage2", QStringLiteral(":/images/about_logo2.png"),
            twipsRect(kLogoColumnLeft, 1800, 2580, 1335));

    for (QLabel* link : {label2_, label3_}) {
        fitLinkWidth(link);
        link->setCursor(Qt::PointingHandCursor);
        link->installEventFilter(this);
    }
}

bool Dialog1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::MouseButtonRelease) {
        return QDialog::eventFilter(watched, event);
    }
    const auto* release = static_cast<QMouseEvent*>(event);
    auto* label = qobject_cast<QLabel*>(watched);
    // A click is a left-button release over the line it was pressed on.
    if (release->button() != Qt::LeftButton || !label ||
        !label->rect().contains(release->position().toPoint())) {
        return QDialog::eventFilter(watched, event);
    }
    if (label == label2_) {
        openUrl(this, QUrl(QStringLiteral("mailto:") + configuredContactAddress()));
    } else if (label == label3_) {
        openUrl(this, QUrl(QStringLiteral("http://") + configuredWebsiteHost()));
    }
    return true;
}

} // namespace vestora
