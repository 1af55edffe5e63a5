// The box above the folder tree that narrows it to the folders whose names hold its text:
// Ctrl+F comes to it, Esc empties it, Down or Enter goes on into the tree. It shows while
// the tree does.
#pragma once

#include <QLineEdit>
#include <QTimer>

namespace vestora {

class FolderTree;

class FolderFilter : public QLineEdit {
    Q_OBJECT
public:
    // The tree outlives the box.
    explicit FolderFilter(FolderTree& tree, QWidget* parent = nullptr);

    // How long typing pauses before the tree follows: a key held or typed quickly costs one
    // pass over a team of 10,000 kits, not one a letter.
    static constexpr int kTypingPauseMs = 150;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void apply();

    FolderTree& tree_;
    QTimer pause_;
};

} // namespace vestora
