// The kit preview: the kit drawn in the colours its seven colour fields hold, redrawn as
// they change.
#pragma once

#include "preview/kitcolours.h"

#include <QWidget>

namespace vestora {

class KitPreview : public QWidget {
    Q_OBJECT
public:
    explicit KitPreview(QWidget* parent = nullptr);

    // Takes the text of the field that colours part. Redraws only when the part's colour
    // changes, so a loader setting all fields at once costs one drawing.
    void setPartText(KitPart part, const QString& text);
    [[nodiscard]] const KitColours& colours() const { return colours_; }

signals:
    void coloursChanged();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The accessible description: each part's colour text, or "no colour".
    void describe();

    KitColours colours_{};
};

} // namespace vestora
