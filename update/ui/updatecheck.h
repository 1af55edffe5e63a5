// "Check for update": fetch the update text anew, then show it in the one update window.
#pragma once

#include "shell/jobs.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <string>

class QWidget;

namespace vestora {

class Dialog;
struct Fetched;

// The addresses this build was configured with: "http://" + the update host +
// "/Apps/Vestora.txt", and the download page.
[[nodiscard]] QString configuredUpdateAddress();
[[nodiscard]] QUrl configuredDownloadPage();

// The fetch module the update check loads: beside the executable, where the build and a
// portable folder put it, else in the library folder of an installed editor. Tests point to
// it where the build left it; returns the path it replaces.
[[nodiscard]] QString fetchModulePath();
QString replaceFetchModulePath(QString path);

class UpdateCheck : public QObject {
    Q_OBJECT
public:
    // The update window belongs to mainWindow and goes with it.
    explicit UpdateCheck(QWidget* mainWindow,
                         const QString& updateAddress = configuredUpdateAddress(),
                         QUrl downloadPage = configuredDownloadPage());
    // A fetch still running is abandoned: it ends on its own, within its time bound, and its
    // text goes nowhere. Nothing waits for it, so the program can end at once.
    ~UpdateCheck() override;

    UpdateCheck(const UpdateCheck&) = delete;
    UpdateCheck& operator=(const UpdateCheck&) = delete;

    void setUpdateAddress(const QString& updateAddress);

    // Starts the fetch beside the window and returns at once; the window stays usable
    // and shows the busy cursor meanwhile. When the fetch has ended (within its time bound),
    // creates the update window if there is none, sets its text (and, when the fetch failed,
    // "Could not reach <host>: <why>" under it), shows it where it was and emits finished. Does
    // nothing while a check is running.
    void run();

    [[nodiscard]] bool isRunning() const { return running_; }

    // The update window, or null before the first check and after it was closed.
    [[nodiscard]] Dialog* window() const;

signals:
    void runningChanged(bool running);
    void finished();

private:
    void show(const std::string& text, const std::string& failure);

    QWidget* mainWindow_;
    std::string updateAddress_; // 8-bit, as the fetch takes it
    QUrl downloadPage_;
    QPointer<Dialog> window_;
    bool running_ = false;
    Jobs<Fetched> fetches_{this, slowWorkPool(), JobResults::All};
};

} // namespace vestora
