// The program in the user's language: its own translation and Qt's (the buttons of Qt's
// dialogs, the undo items), chosen by the locale, with the core's words answered by them.
#pragma once

#include <QLocale>
#include <QString>

class QCoreApplication;

namespace vestora {

// Loads vestora_<language>.qm and qtbase_<language>.qm for locale from folder (a portable
// folder's translations/), Qt's own from Qt's translations folder where folder has none, and
// installs them in application, which keeps them; the core's words() then answers through
// them. A locale without a translation (English, C) keeps the English texts. Call once, after
// the application is made and before any window or work beside the window.
void installTranslations(QCoreApplication& application, const QLocale& locale,
                         const QString& folder);

} // namespace vestora
