// Scrolling the field panel in its frame. The scroll bar moves the panel; the wheel anywhere
// over the frame turns the scroll bar; keyboard focus moving (Tab, Shift+Tab) to a row out
// of sight brings the whole row into view. A list changes by wheel only while it has
// keyboard focus, which a click or Tab gives it, so rolling the wheel over the panel never
// edits a value that the pointer merely passes over. A frame higher than designed shows more
// rows and scrolls less; one that holds the whole panel does not scroll.
#pragma once

#include <QObject>

class QScrollBar;
class QWidget;

namespace vestora {

class FieldPanel;

class PanelScrolling : public QObject {
    Q_OBJECT
public:
    // The bar's range at the frame's designed height.
    static constexpr int kDesignedMaximum = 100;

    // panel lies in frame, beside bar (range 0 to kDesignedMaximum), and frame has its
    // designed height; a child of frame.
    PanelScrolling(FieldPanel& panel, QWidget& frame, QScrollBar& bar);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void bringIntoView(const QWidget& control);
    void adaptRange();

    FieldPanel& panel_;
    QWidget& frame_;
    QScrollBar& bar_;
    int designedHeight_;
};

} // namespace vestora
