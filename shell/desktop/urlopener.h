// Opening an address (a web page, a mailto address) in the user's browser or mail program.
// The windows with links are given an opener by their creator: the program's hands the
// address to the desktop, a test's keeps it.
#pragma once

#include "shell/desktop/desktopopen.h"
#include "shell/words/errorreporter.h"

#include <QUrl>

#include <functional>

class QWidget;

namespace vestora {

// Opens url for the window parent, without waiting for the program that shows it.
using UrlOpener = std::function<void(QWidget* parent, const QUrl& url)>;

// Hands url to the program for it, as openWithDesktop does.
using HandOver = std::function<bool(const QUrl& url, QString& why,
                                    const std::function<void(const QString& why)>& failedLater)>;

// Opens through handOver. When nothing can open the address, at once or once the desktop has
// tried, tells the user so through report over parent (or with no parent, when parent has
// gone by then), naming the address and the reason.
[[nodiscard]] UrlOpener urlOpener(ErrorReporter report, HandOver handOver = openWithDesktop);

} // namespace vestora
