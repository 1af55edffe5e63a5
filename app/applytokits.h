// Edit > Apply to Kits… and its undo: opens the Apply to Kits window with the loaded kit's
// values, and brings the editor up to date with the kits a batch wrote.
#pragma once

#include "apply/ui/applywindow.h"
#include "shell/words/errorreporter.h"

#include <QObject>
#include <QPointer>
#include <QString>

class QAction;
class QWidget;

namespace vestora {

class FolderTree;
class KitDocument;
class KitLoader;

// The filter that shows the kits at or below folder, a folder of dataFolder: the kit itself
// for a kit folder, else the kits below it; none for the data folder itself.
[[nodiscard]] QString kitFilterFor(const QString& dataFolder, const QString& folder);

class ApplyToKits : public QObject {
    Q_OBJECT
public:
    // undoAction is enabled while the last batch can be undone, and undoes it; failures go
    // to the user through report.
    ApplyToKits(KitDocument& document, KitLoader& loader, FolderTree& tree, QAction& undoAction,
                QWidget* mainWindow, ErrorReporter report);

    // Opens the window on the open data folder, showing the kits whose path matches filter.
    void run(const QString& filter = {});

private:
    void kitsWritten(const QStringList& folders);

    KitDocument& document_;
    KitLoader& loader_;
    FolderTree& tree_;
    QAction& undoAction_;
    QWidget* mainWindow_;
    QPointer<ApplyWindow> window_;
    ErrorReporter reportError_;
};

} // namespace vestora
