// Vestora: an editor for the per-kit config.txt files under a GDB data folder.
#include "app/form1.h"
#include "shell/centreonscreen.h"
#include "shell/programicon.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setWindowIcon(vestora::programIcon());
    vestora::Form1 form(QCoreApplication::applicationDirPath());
    vestora::centreOnScreen(form);
    form.show();
    return QApplication::exec();
}
