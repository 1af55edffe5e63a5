// The mark beside a field's label saying that its value did not come whole from the kit
// file just loaded: a small amber dot, whose tooltip and accessible description say why
// ("not in this kit's config.txt: value kept from the previous kit").
#pragma once

#include <QWidget>

namespace vestora {

class FieldMark : public QWidget {
    Q_OBJECT
public:
    // caption is the field's, for the mark's accessible name.
    FieldMark(const QString& caption, QWidget* parent);

    // Shows the mark saying note, or hides it for an empty note.
    void setNote(const QString& note);
    [[nodiscard]] const QString& note() const { return note_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString note_;
};

} // namespace vestora
