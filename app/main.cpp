// Vestora: an editor for the per-kit config.txt files under a GDB data folder.
#include "app/form1.h"
#include "app/programfolders.h"
#include "buildconfig.h"
#include "shell/widgets/afterfirstpaint.h"
#include "shell/widgets/programicon.h"
#include "shell/words/translations.h"

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QStandardPaths>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr char kHelp[] =
    "usage: vestora\n"
    "       vestora --help | --version\n"
    "\n"
    "Opens the editor of the per-kit config.txt files under a GDB data folder: File > Open\n"
    "GDB chooses the data folder, a click on a kit folder loads its config.txt, and Save\n"
    "Changed writes it. The data folder chosen is kept in setting.ini, in the user's\n"
    "configuration folder (~/.config/Vestora) or beside a portable folder's executable.\n"
    "Arguments other than these two are ignored.\n"
    "\n"
    "  --help     print this help\n"
    "  --version  print the version\n"
    "\n"
    "From the command line, vestora-check DATAFOLDER reports what is wrong with every kit,\n"
    "and vestora-set DATAFOLDER key=value... sets fields in many kits.\n";

// Answers --help and --version before anything needs a display; returns the exit status, or
// -1 when the window is to open.
int answerOptions(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(kHelp, stdout);
            return std::fflush(stdout) == 0 ? 0 : 2;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::puts("vestora " VESTORA_VERSION);
            return std::fflush(stdout) == 0 ? 0 : 2;
        }
    }
    return -1;
}

} // namespace

int main(int argc, char** argv) {
    if (const int status = answerOptions(argc, argv); status >= 0) {
        return status;
    }
#ifdef VESTORA_APP_ID
    // Docks match a window to its desktop entry by the desktop id: Wayland's app id comes from
    // the desktop file name, X11's WM_CLASS from -name, which Qt takes off the arguments.
    std::vector<char*> arguments(argv, argv + argc);
    char nameOption[] = "-name";
    char appId[] = VESTORA_APP_ID;
    arguments.insert(arguments.begin() + 1, {nameOption, appId});
    arguments.push_back(nullptr);
    argc += 2;
    argv = arguments.data();
    QGuiApplication::setDesktopFileName(QStringLiteral(VESTORA_APP_ID));
#endif
    QApplication app(argc, argv);
    // Names the per-user configuration folder: ~/.config/Vestora, %LOCALAPPDATA%\Vestora.
    QCoreApplication::setApplicationName(QStringLiteral("Vestora"));
    const vestora::ProgramFolders folders =
        vestora::programFolders(QCoreApplication::applicationDirPath(),
                                QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation),
                                QStringLiteral(VESTORA_INSTALLED_DATA_FOLDER));
    vestora::installTranslations(app, QLocale::system(),
                                 QDir(folders.base).filePath(QStringLiteral("translations")));
    vestora::Form1 form(folders.base, folders.settings);
    form.placeOnScreen();
    // Decoding the icon's six pictures took a twentieth of the start-up's work, before
    // anything could be seen.
    afterFirstPaint(form, [] { QApplication::setWindowIcon(vestora::programIcon()); });
    form.show();
    return QApplication::exec();
}
