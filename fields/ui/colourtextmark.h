// A small mark inside a colour box whose text is not colour text, with a tooltip and an
// accessible description saying what colour text is. It only informs: the box keeps its
// text and the saver writes it as it is.
#pragma once

#include <QObject>

class QAction;
class QLineEdit;

namespace vestora {

class ColourTextMark : public QObject {
    Q_OBJECT
public:
    // Owned by box; shows nothing until told.
    explicit ColourTextMark(QLineEdit& box);

    // Shows the mark while the box holds text that is not six hexadecimal digits. An empty
    // box is not marked, as nothing has been typed or loaded into it yet.
    void setShown(bool wrong);
    [[nodiscard]] bool shown() const;

    static QString explanation() {
        return tr("six hexadecimal digits, red green blue, e.g. FF0000");
    }

private:
    QLineEdit& box_;
    QAction* mark_ = nullptr; // made when first needed
};

} // namespace vestora
