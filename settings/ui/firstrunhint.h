// What stands in the folder tree's place while no data folder is shown (the first start, or a
// data folder gone): what a data folder is, and a button that opens one.
#pragma once

#include <QFrame>

class QPushButton;

namespace vestora {

class FirstRunHint : public QFrame {
    Q_OBJECT
public:
    // Lies where tree lies, following its geometry (also while it is hidden, once parent,
    // the tree's parent, has been resized), and shows while tree is hidden once follow() was
    // called.
    FirstRunHint(QWidget& tree, QWidget* parent);

    // Starts showing in the tree's absence: called once the start-up has shown the recorded
    // data folder, or found none, so that the hint does not flash before the tree.
    void follow();

    [[nodiscard]] QPushButton& openButton() const { return *open_; }

signals:
    // The user asked to choose a data folder, as File > Open GDB does.
    void openRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void followTree();

    QWidget& tree_;
    QPushButton* open_;
    bool following_ = false;
};

} // namespace vestora
