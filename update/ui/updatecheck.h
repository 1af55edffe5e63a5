// "Check for update": fetch the update text anew, then show it in the one update window.
#pragma once

#include "shell/desktop/urlopener.h"
#include "shell/jobs/jobs.h"
#include "update/fetchurltext.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>
#include <string>

class QWidget;

namespace vestora {

class Dialog;

// The addresses this build was configured with: "http://" + the update host +
// "/Apps/Vestora.txt", and the download page.
[[nodiscard]] QString configuredUpdateAddress();
[[nodiscard]] QUrl configuredDownloadPage();

// Fetches one address (8-bit) and says what came; called on a thread of its own, so it must
// not touch the window. The program's goes through the fetch module (modulefetch.h).
using FetchText = std::function<FetchedText(const std::string& url)>;

class UpdateCheck : public QObject {
    Q_OBJECT
public:
    // The update window belongs to mainWindow and goes with it; fetch asks the server, and
    // the window's "Download" opens the download page through openUrl.
    UpdateCheck(QWidget* mainWindow, FetchText fetch, UrlOpener openUrl,
                const QString& updateAddress = configuredUpdateAddress(),
                QUrl downloadPage = configuredDownloadPage());
    // A fetch still running is abandoned: it ends on its own, within its time bound, and its
    // text goes nowhere. Nothing waits for it, so the program can end at once.
    ~UpdateCheck() override;

    UpdateCheck(const UpdateCheck&) = delete;
    UpdateCheck& operator=(const UpdateCheck&) = delete;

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
    void show(const FetchedText& fetched);

    QWidget* mainWindow_;
    FetchText fetch_;
    UrlOpener openUrl_;
    std::string updateAddress_; // 8-bit, as the fetch takes it
    QUrl downloadPage_;
    QPointer<Dialog> window_;
    bool running_ = false;
    Jobs<FetchedText> fetches_{this, slowWorkPool(), JobResults::All};
};

} // namespace vestora
