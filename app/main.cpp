// Vestora: an editor for the per-kit config.txt files under a GDB data folder.
#include "app/form1.h"
#include "app/programfolders.h"
#include "shell/centreonscreen.h"
#include "shell/programicon.h"

#include <QApplication>
#include <QEvent>
#include <QStandardPaths>
#include <QTimer>

namespace {

// Gives the program its icon once the window has painted: decoding the icon's six pictures
// took a twentieth of the start-up's work, before anything could be seen.
class IconAfterFirstPaint : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this,
                               [] { QApplication::setWindowIcon(vestora::programIcon()); });
        }
        return false;
    }
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Names the per-user configuration folder: ~/.config/Vestora, %LOCALAPPDATA%\Vestora.
    QCoreApplication::setApplicationName(QStringLiteral("Vestora"));
    const vestora::ProgramFolders folders =
        vestora::programFolders(QCoreApplication::applicationDirPath(),
                                QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation),
                                QStringLiteral(VESTORA_INSTALLED_DATA_FOLDER));
    vestora::Form1 form(folders.base, folders.settings);
    vestora::centreOnScreen(form);
    form.installEventFilter(new IconAfterFirstPaint(&form));
    form.show();
    return QApplication::exec();
}
