// The About window: product, notice, contact address, website and version, with two logos.
// The e-mail and website lines are links to a new message and the website; nothing else
// reacts. Close, Esc and Ctrl+W close it.
#pragma once

#include "shell/desktop/urlopener.h"

#include <QDialog>
#include <QString>

namespace vestora {

// What this build was configured with: the website's host name (the update host) and the
// contact e-mail address.
[[nodiscard]] QString configuredWebsiteHost();
[[nodiscard]] QString configuredContactAddress();

class Dialog1 : public QDialog {
    Q_OBJECT
public:
    // The links open through openUrl. Closing from the title bar discards the window.
    explicit Dialog1(const UrlOpener& openUrl, QWidget* parent = nullptr);
};

} // namespace vestora
