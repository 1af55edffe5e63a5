// "Check for update": fetch the update text anew, then show it in the one update window.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <string>

class QWidget;

namespace vestora {

class Dialog;

// The addresses this build was configured with: "http://" + the update host +
// "/Apps/Vestora.txt", and the download page.
[[nodiscard]] QString configuredUpdateAddress();
[[nodiscard]] QUrl configuredDownloadPage();

class UpdateCheck : public QObject {
    Q_OBJECT
public:
    // The update window belongs to mainWindow and goes with it.
    explicit UpdateCheck(QWidget* mainWindow,
                         const QString& updateAddress = configuredUpdateAddress(),
                         QUrl downloadPage = configuredDownloadPage());

    void setUpdateAddress(const QString& updateAddress);

    // Fetches (blocking, within the fetch's time bound), creates the update window if there
    // is none, sets its text and shows it where it was.
    void run();

    // The update window, or null before the first check and after it was closed.
    [[nodiscard]] Dialog* window() const;

private:
    QWidget* mainWindow_;
    std::string updateAddress_; // 8-bit, as the fetch takes it
    QUrl downloadPage_;
    QPointer<Dialog> window_;
};

} // namespace vestora
