// Opening an address (a web page, a mailto address) in the user's browser or mail program.
// Windows call openUrl; tests replace the opener to see the address instead.
#pragma once

#include <QUrl>

#include <functional>

class QWidget;

namespace vestora {

// Hands url to the desktop; false when no program took it.
using UrlOpener = std::function<bool(const QUrl& url)>;

// Opens url without waiting for the program that shows it. When nothing can open it, at once
// or once the desktop has tried, tells the user so over parent (or with no parent, when
// parent has gone by then), naming the address and the reason.
void openUrl(QWidget* parent, const QUrl& url);

// Installs opener in the desktop's place and returns the one it replaces (empty for the
// desktop), so a test can put it back.
UrlOpener replaceUrlOpener(UrlOpener opener);

} // namespace vestora
