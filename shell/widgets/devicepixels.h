// The size in device pixels of a picture shown at size in widget: pictures made off the UI
// thread are drawn at this size, so they stay sharp on screens of any density.
#pragma once

#include <QSize>
#include <QSizeF>
#include <QWidget>

namespace vestora {

[[nodiscard]] inline QSize devicePixels(const QWidget& widget, const QSize& size) {
    return (QSizeF(size) * widget.devicePixelRatioF()).toSize();
}

} // namespace vestora
