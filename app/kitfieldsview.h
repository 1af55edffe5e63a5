// The field panel as a view of the kit document: each editor shows its field's value, each
// mark its note, each swatch its box's colour; what the user changes in an editor goes to
// the document as a step of its history.
#pragma once

#include <QObject>

#include <cstddef>

namespace vestora {

class FieldPanel;
class KitDocument;

class KitFieldsView : public QObject {
    Q_OBJECT
public:
    // A child of panel; document lives at least as long.
    KitFieldsView(FieldPanel& panel, KitDocument& document);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showValue(std::size_t i);
    void showNotes();

    FieldPanel& panel_;
    KitDocument& document_;
    bool showing_ = false; // while the view sets an editor, its change is no edit
};

} // namespace vestora
