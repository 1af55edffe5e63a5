// A picture with transparency, drawn scaled down smoothly to the widget's size.
#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

namespace vestora {

class AlphaImage : public QWidget {
    Q_OBJECT
public:
    explicit AlphaImage(QWidget* parent = nullptr);

    // The picture is decoded when first drawn, so a window that is built but never shown
    // pays nothing for it.
    void setPicture(const QString& path);
    [[nodiscard]] const QString& picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString picture_;
    QPixmap scaled_;
    QSize scaledFor_; // the widget's size in device pixels when scaled_ was made
};

} // namespace vestora
