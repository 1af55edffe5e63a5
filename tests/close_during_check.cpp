// The editor's main window with its update check pointed at the address given, with the
// fetch module given, started on its own: it starts a check at once and closes its window when a
// line arrives on its input. The update test runs it to see that the program ends while the fetch
// still waits.
#include "app/form1.h"
#include "update/ui/modulefetch.h"

#include <QAction>
#include <QApplication>
#include <QTemporaryDir>

#include <iostream>
#include <string>
#include <thread>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 3) {
        std::cerr << "usage: close_during_check UPDATE_ADDRESS FETCH_MODULE\n";
        return 2;
    }
    vestora::Form1Services services;
    services.fetchUpdateText = vestora::moduleFetch(QString::fromLocal8Bit(argv[2]));
    services.updateAddress = QString::fromLocal8Bit(argv[1]);
    const QTemporaryDir base;
    vestora::Form1 form(base.path(), QString(), services);
    form.show();
    form.findChild<QAction*>(QStringLiteral("Update"))->trigger();
    // Reading the input blocks, so it has a thread of its own, left behind at exit.
    std::thread([&form] {
        std::string line;
        std::getline(std::cin, line);
        QMetaObject::invokeMethod(&form, &QWidget::close, Qt::QueuedConnection);
    }).detach();
    return QApplication::exec();
}
