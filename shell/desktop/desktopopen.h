// Handing an address to the desktop's program for it, one file per system. The desktop may
// take the address and fail only afterwards (xdg-open finding no mail program); that failure
// is reported too, so that a click never ends in nothing.
#pragma once

#include <QString>
#include <QUrl>

#include <functional>

namespace vestora {

// Hands url to the desktop without waiting for the program that shows it. Returns false,
// with why, when it could not be handed over at all; calls failedLater(why) on this thread
// when the desktop took it and then said it could not open it. why is a short reason, such
// as xdg-open's own message.
bool openWithDesktop(const QUrl& url, QString& why,
                     const std::function<void(const QString& why)>& failedLater);

} // namespace vestora
