// On Linux desktops xdg-open finds the program; Qt starts it detached and hears nothing of
// its failure, so the editor starts it itself and listens for how it ends.
#include "shell/desktop/desktopopen.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>

namespace vestora {

bool openWithDesktop(const QUrl& url, QString& why,
                     const std::function<void(const QString& why)>& failedLater) {
    const QString launcher = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (launcher.isEmpty()) {
        if (QDesktopServices::openUrl(url)) {
            return true;
        }
        why = QCoreApplication::translate("vestora::DesktopOpen",
                                          "no program on this system opens such an address");
        return false;
    }
    // Not owned by a window: a browser started by it outlives the editor's windows.
    auto* process = new QProcess;
    process->setProcessChannelMode(QProcess::SeparateChannels);
    process->setStandardOutputFile(QProcess::nullDevice());
    QObject::connect(
        process, &QProcess::finished, process,
        [process, failedLater](int code, QProcess::ExitStatus) {
            process->deleteLater();
            if (code == 0) {
                return;
            }
            QString said = QString::fromLocal8Bit(process->readAllStandardError())
                               .trimmed()
                               .section(QLatin1Char('\n'), 0, 0);
            failedLater(said.isEmpty() ? QCoreApplication::translate("vestora::DesktopOpen",
                                                                     "xdg-open ended with code %1")
                                             .arg(code)
                                       : said);
        });
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [process, failedLater](QProcess::ProcessError error) {
                         if (error == QProcess::FailedToStart) {
                             process->deleteLater();
                             failedLater(
                                 QCoreApplication::translate("vestora::DesktopOpen",
                                                             "xdg-open could not be started: %1")
                                     .arg(process->errorString()));
                         }
                     });
    process->start(launcher, {url.toString(QUrl::FullyEncoded)});
    return true;
}

} // namespace vestora
