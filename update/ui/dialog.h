// The update window: the update text as it arrived, beside "Download" and "Close".
#pragma once

#include "shell/desktop/urlopener.h"

#include <QDialog>
#include <QUrl>

class QLabel;

namespace vestora {

class Dialog : public QDialog {
    Q_OBJECT
public:
    // "Download" opens downloadPage through openUrl. Closing from the title bar discards the
    // window; "Close" only hides it.
    Dialog(QUrl downloadPage, UrlOpener openUrl, QWidget* parent = nullptr);

    // Shows "Lastet Version : " followed by text, whole and as plain text: the server's
    // words are never read as markup. A failure ("Could not reach …") is shown on a line
    // of its own under the window's designed content, which grows to hold it; none hides
    // that line again.
    void showUpdateText(const QString& text, const QString& failure = QString());

private:
    QUrl downloadPage_;
    UrlOpener openUrl_;
    QLabel* label1_;
    QLabel* failure_;
    QSize designedSize_;
};

} // namespace vestora
