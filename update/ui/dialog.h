// The update window: the update text as it arrived, beside "Download" and "Close".
#pragma once

#include <QDialog>
#include <QUrl>

class QLabel;

namespace vestora {

class Dialog : public QDialog {
    Q_OBJECT
public:
    // "Download" opens downloadPage. Closing from the title bar discards the window;
    // "Close" only hides it.
    explicit Dialog(QUrl downloadPage, QWidget* parent = nullptr);

    // Shows "Lastet Version : " followed by text, whole and as plain text: the server's
    // words are never read as markup.
    void showUpdateText(const QString& text);

private:
    QUrl downloadPage_;
    QLabel* label1_;
};

} // namespace vestora
