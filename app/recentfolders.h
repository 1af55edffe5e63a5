// File > Recent Data Folders: the data folders opened lately, the last first. One that is no
// longer there is shown greyed with its path and cannot be chosen.
#pragma once

#include <QObject>

class QMenu;

namespace vestora {

class SessionState;

class RecentFoldersMenu : public QObject {
    Q_OBJECT
public:
    // Fills menu (which it is a child of) from state, which outlives it, each time it opens.
    RecentFoldersMenu(QMenu& menu, const SessionState& state);

signals:
    void chosen(const QString& folder);

private:
    void fill();

    QMenu& menu_;
    const SessionState& state_;
};

} // namespace vestora
