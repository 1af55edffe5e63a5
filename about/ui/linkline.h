// A line of the About window that opens an address: reached with Tab, opened with Enter,
// Space or a click, and announced to assistive technology as a link.
#pragma once

#include <QLabel>

namespace vestora {

class LinkLine : public QLabel {
    Q_OBJECT
public:
    LinkLine(const QString& text, QWidget* parent);

signals:
    void activated();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool pressed_ = false;
};

} // namespace vestora
