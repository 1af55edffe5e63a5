// The About window: product, notice, contact address, website and version, with two logos.
// The e-mail and website lines open a new message and the website; nothing else reacts.
#pragma once

#include <QDialog>
#include <QString>

class QLabel;

namespace vestora {

// What this build was configured with: the website's host name (the update host) and the
// contact e-mail address.
[[nodiscard]] QString configuredWebsiteHost();
[[nodiscard]] QString configuredContactAddress();

class Dialog1 : public QDialog {
    Q_OBJECT
public:
    // Closing from the title bar discards the window.
    explicit Dialog1(QWidget* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* label2_ = nullptr; // e-mail line
    QLabel* label3_ = nullptr; // website line
};

} // namespace vestora
