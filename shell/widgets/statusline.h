// The middle part of the status strip: what the editor did last. Features that tell the user
// something without a message box (what a load read, where a save went, why the tree is
// hidden) say it here.
#pragma once

#include <QLabel>

namespace vestora {

class StatusLine : public QLabel {
    Q_OBJECT
public:
    explicit StatusLine(QWidget* parent = nullptr);

    // Shows text as fitStatusText fits it into the line's room: whole where it fits, else
    // its first clause whole and the rest shortened at a word, or wrapped onto two lines in
    // a smaller font. A shortened text is whole in the tooltip; screen readers always get
    // it whole.
    void showMessage(const QString& text);
    [[nodiscard]] const QString& message() const { return message_; }

signals:
    // With each message: whether a fixed hint lying over the line's right part may show,
    // which it may only while the line has nothing to say, so that a message gets the whole
    // strip.
    void hintShown(bool shown);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void updateShownText();
    [[nodiscard]] QFont baseFont() const;

    QString message_;
};

} // namespace vestora
