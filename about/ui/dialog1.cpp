#include "about/ui/dialog1.h"

#include "about/ui/linkline.h"
#include "buildconfig.h"
#include "shell/desktop/urlopener.h"
#include "shell/widgets/alphaimage.h"
#include "shell/widgets/closekeys.h"
#include "shell/widgets/ownedwindow.h"
#include "shell/widgets/skin.h"
#include "shell/widgets/twips.h"

#include <QLabel>
#include <QPushButton>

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
    // The designed width is the lower bound and the logo column the upper. In twips, the email
    // line starts at 120 and is 3735 wide, so it has 4080 - 120 = 3960 and can grow by at most
    // 225. std::clamp needs its bounds in order, so a label passed here must already end left of
    // the logo column.
    label->resize(std::clamp(label->sizeHint().width(), label->width(), room), label->height());
}

LinkLine* addLink(QWidget* window, const char* name, const QString& text, QRect place) {
    auto* link = new LinkLine(text, window);
    link->setObjectName(QLatin1String(name));
    link->setGeometry(place);
    fitLinkWidth(link);
    return link;
}

void addLogo(QWidget* window, const char* name, const QString& picture, const QString& shows,
             QRect place) {
    auto* logo = new AlphaImage(window);
    logo->setObjectName(QLatin1String(name));
    logo->setAccessibleName(shows);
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

Dialog1::Dialog1(const UrlOpener& openUrl, QWidget* parent) : QDialog(parent) {
    frameOwnedWindow(*this, QStringLiteral("Dialog1"), 6765, 3480, 12);

    QLabel* product =
        addLabel(this, "Label5", QStringLiteral("Vestora"), twipsRect(120, 240, 2295, 375));
    QPalette black = product->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    product->setPalette(black);
    addLabel(this, "Label1", tr("Kit config editor"), twipsRect(120, 855, 2295, 375));
    auto* email = addLink(this, "Label2", tr("Email: ") + configuredContactAddress(),
                          twipsRect(120, 1470, 3735, 375));
    auto* website = addLink(this, "Label3", tr("Website: ") + configuredWebsiteHost(),
                            twipsRect(120, 2085, 2655, 375));
    addLabel(this, "Label4", tr("Version: %1").arg(QStringLiteral(VESTORA_VERSION)),
             twipsRect(120, 2700, 2295, 375));
    addLogo(this, "Quorin_AlphaImage1", QStringLiteral(":/images/about_logo1.png"), tr("Two kits"),
            twipsRect(4440, 120, 1950, 1395));
    addLogo(this, "Quorin_AlphaImage2", QStringLiteral(":/images/about_logo2.png"),
            tr("Vestora logo"), twipsRect(kLogoColumnLeft, 1800, 2580, 1335));

    // Beside the version, left of the logo: the window keeps its designed size.
    auto* close = new QPushButton(tr("Close"), this);
    close->setObjectName(QStringLiteral("Close"));
    close->setGeometry(twipsRect(2640, 2700, 1335, 375));
    // Push buttons in a QDialog are auto-default unless told otherwise, which would let Enter
    // press Close while another control has the focus.
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    addCloseKeys(*this);

    // The opener is captured by copy because the constructor's parameter is a reference that may
    // not outlive the call, while a link can be activated much later.
    connect(email, &LinkLine::activated, this, [this, openUrl] {
        openUrl(this, QUrl(QStringLiteral("mailto:") + configuredContactAddress()));
    });
    connect(website, &LinkLine::activated, this, [this, openUrl] {
        openUrl(this, QUrl(QStringLiteral("http://") + configuredWebsiteHost()));
    });
    // Focus starts on the email line, so Enter or Space opens it without tabbing first.
    email->setFocus();
    wearSkin(*this);
}

} // namespace vestora
