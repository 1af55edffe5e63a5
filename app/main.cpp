// Vestora: an editor for the per-kit config.txt files under a GDB data folder.
#include "app/form1.h"
#include "shell/centreonscreen.h"
#include "shell/programicon.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    vestora::Form1 form(QCoreApplication::applicationDirPath());
    vestora::centreOnScreen(form);
    form.show();
    // Decoding the icon's six pictures took a twentieth of the start-up; the window gets its
    // icon as soon as it is up instead.
    QTimer::singleShot(0, &form, [] { QApplication::setWindowIcon(vestora::programIcon()); });
    return QApplication::exec();
}
