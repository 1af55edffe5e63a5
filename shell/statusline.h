// The middle part of the status strip: what the editor did last, said in one line. Features
// that tell the user something without a message box (what a load read, where a save went,
// why the tree is hidden) say it here.
#pragma once

#include <QLabel>

namespace vestora {

class StatusLine : public QLabel {
    Q_OBJECT
public:
    explicit StatusLine(QWidget* parent = nullptr);

    // Shows text; a text too long for the strip is cut with an ellipsis and shown whole as the
    // tooltip and to screen readers.
    void showMessage(const QString& text);
    [[nodiscard]] const QString& message() const { return message_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void updateShownText();

    QString message_;
};

} // namespace vestora
