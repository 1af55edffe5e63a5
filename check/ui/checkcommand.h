// "Check data folder…": opens the report window on the data folder the tree shows, or says
// how to open one first. A double-clicked row selects its kit in the tree, which loads it,
// while the tree still shows the data folder that was checked, and brings the main window
// to the front.
#pragma once

#include "shell/words/errorreporter.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QWidget;

namespace vestora {

class CheckWindow;

// What the command needs of the folder tree, which the main window wires.
struct DataFolderView {
    // The data folder the tree shows; empty when none is open.
    std::function<QString()> rootFolder;
    // Selects the kit folder in the tree, which loads it.
    std::function<void(const QString& kitFolder)> selectFolder;
};

class CheckCommand : public QObject {
    Q_OBJECT
public:
    // The report window belongs to mainWindow and goes with it; both report through report.
    CheckCommand(DataFolderView tree, QWidget* mainWindow, ErrorReporter report);

    // Shows the report window and checks the tree's data folder, unless the window is still
    // checking that folder; without a data folder the user is told how to choose one.
    void run();

    // The report window, or null before the first check and after it was closed.
    [[nodiscard]] CheckWindow* window() const;

private:
    DataFolderView tree_;
    QWidget* mainWindow_;
    QPointer<CheckWindow> window_;
    ErrorReporter reportError_;
};

} // namespace vestora
