// Vestora: an editor for the per-kit config.txt files under a GDB data folder.
#include "app/form1.h"
#include "app/programfolders.h"
#include "shell/centreonscreen.h"
#include "shell/programicon.h"

#include <QApplication>
#include <QStandardPaths>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Names the per-user configuration folder: ~/.config/Vestora, %LOCALAPPDATA%\Vestora.
    QCoreApplication::setApplicationName(QStringLiteral("Vestora"));
    QApplication::setWindowIcon(vestora::programIcon());
    const vestora::ProgramFolders folders =
        vestora::programFolders(QCoreApplication::applicationDirPath(),
                                QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation),
                                QStringLiteral(VESTORA_INSTALLED_DATA_FOLDER));
    vestora::Form1 form(folders.base, folders.settings);
    vestora::centreOnScreen(form);
    form.show();
    return QApplication::exec();
}
