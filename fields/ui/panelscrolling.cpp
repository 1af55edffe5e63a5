#include "fields/ui/panelscrolling.h"

#include "fields/ui/fieldpanel.h"
#include "shell/widgets/twips.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

namespace vestora {
namespace {

// The scroll bar value nearest to value at which the span from top to top + height of the
// panel (in twips) lies whole in a frame frameHeight twips high.
int valueShowing(int value, int top, int height, int frameHeight, int maximum) {
    const int step = -FieldPanel::topForScrollValue(1);
    const int shownTop = top + FieldPanel::topForScrollValue(value);
    if (shownTop < 0) {
        value = top / step;
    } else if (shownTop + height > frameHeight) {
        value = (top + height - frameHeight + step - 1) / step;
    }
    return std::clamp(value, 0, maximum);
}

// The scroll bar's range for a frame extra twips higher than designed (lower where extra is
// negative): the designed range, less the steps the added height already shows.
int maximumFor(int extra, int frameHeight, int panelHeight) {
    if (frameHeight >= panelHeight) {
        return 0;
    }
    const int step = -FieldPanel::topForScrollValue(1);
    const int shown = extra >= 0 ? extra / step : -((-extra + step - 1) / step);
    return std::max(0, PanelScrolling::kDesignedMaximum - shown);
}

} // namespace

PanelScrolling::PanelScrolling(FieldPanel& panel, QWidget& frame, QScrollBar& bar)
    : QObject(&frame), panel_(panel), frame_(frame), bar_(bar), designedHeight_(frame.height()) {
    connect(&bar_, &QScrollBar::valueChanged, this, [this](int value) {
        panel_.move(panel_.x(), twipsToPixels(FieldPanel::topForScrollValue(value)));
    });
    // Wheel events that no control took rise through the panel to the frame.
    frame_.installEventFilter(this);
    for (QWidget* control : panel_.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (auto* list = qobject_cast<QComboBox*>(control)) {
            // Qt's lists take focus from the wheel itself; here only a click or Tab gives it.
            list->setFocusPolicy(Qt::StrongFocus);
        }
        control->installEventFilter(this);
    }
}

bool PanelScrolling::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Wheel) {
        if (watched == &frame_) {
            QCoreApplication::sendEvent(&bar_, event);
            event->accept();
            return true;
        }
        if (auto* list = qobject_cast<QComboBox*>(watched); list && !list->hasFocus()) {
            // Ignored, the event goes on to the panel and the frame, which scroll.
            event->ignore();
            return true;
        }
    } else if (event->type() == QEvent::Resize && watched == &frame_) {
        adaptRange();
    } else if (event->type() == QEvent::FocusIn) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) {
            bringIntoView(*static_cast<QWidget*>(watched));
        }
    }
    return QObject::eventFilter(watched, event);
}

void PanelScrolling::bringIntoView(const QWidget& control) {
    // Rows lie on whole pixels of the twips grid, so these are the design's twips exactly.
    const int top = control.mapTo(&panel_, QPoint(0, 0)).y() * kTwipsPerPixel;
    bar_.setValue(valueShowing(bar_.value(), top, control.height() * kTwipsPerPixel,
                               frame_.height() * kTwipsPerPixel, bar_.maximum()));
}

void PanelScrolling::adaptRange() {
    const int maximum = maximumFor((frame_.height() - designedHeight_) * kTwipsPerPixel,
                                   frame_.height(), panel_.height());
    // Setting the range clamps the value, which moves the panel with it.
    bar_.setMaximum(maximum);
    bar_.setEnabled(maximum > 0);
}

} // namespace vestora
