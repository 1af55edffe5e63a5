// The data folder: "Open GDB" chooses it and records it in setting.ini in the base folder;
// at start-up it reads setting.ini back and roots the folder tree at it.
#pragma once

#include "shell/words/errorreporter.h"

#include <QObject>
#include <QString>

#include <functional>
#include <string>

class QWidget;

namespace vestora {

class FolderTree;
class StatusLine;

// Qt's folder browser, as DataFolder::FolderBrowser asks.
[[nodiscard]] QString browseFolderWithQt(QWidget* parent, const QString& title,
                                         const QString& startFolder);

class DataFolder : public QObject {
    Q_OBJECT
public:
    // Asks the user for a folder in a modal browser with the given title, starting in
    // startFolder; returns the chosen folder, or an empty text when the user cancels.
    using FolderBrowser =
        std::function<QString(QWidget* parent, const QString& title, const QString& startFolder)>;

    // Works on the tree; setting.ini lies in baseFolder (which ends in a separator). Why
    // the tree stays hidden at start, and what else needs no answer, goes to status;
    // reports go through report to dialogParent, which owns it. "Open GDB" asks browser
    // for the folder (the program's is browseFolderWithQt).
    DataFolder(FolderTree& tree, StatusLine& status, QString baseFolder, QWidget* dialogParent,
               FolderBrowser browser, ErrorReporter report);

    // The start-up step: reads setting.ini and, unless it records
    // no data folder, roots the tree there and shows it. A missing file leaves the tree
    // hidden, without a message; one that cannot be read (a pipe, device or folder in its
    // place, one larger than kSettingsFileMaxBytes, a read error) leaves it hidden and the
    // status line names the file and the reason. A recorded folder that is not an existing
    // folder (a drive unplugged, a folder renamed) leaves the tree hidden too, and the status
    // line names it and says how to choose one, so the user never browses the whole disk.
    void restore();

    // "Open GDB": the browser starts in the data folder (or where the missing one was); a
    // chosen folder whose name ends in "GDB" or "gdb" becomes the tree's root and the
    // settings text's entry, and setting.ini is rewritten; any other folder is refused with
    // a message naming it and the rule (and a folder near it that follows the rule, if
    // one does), and changes nothing. A cancel changes nothing. When
    // setting.ini cannot be written the user is told, and the tree keeps the folder. A folder whose
    // path the 8-bit setting.ini cannot hold without loss is refused with a message and changes
    // nothing.
    void choose();

    // Opens folder as "Open GDB" opens a chosen one (a recent data folder): refused with a
    // message when it is no longer a folder, and as choose() refuses. Returns whether the
    // tree shows it.
    bool open(const QString& folder);

private:
    [[nodiscard]] QString settingsFile() const;
    [[nodiscard]] QString browserStart() const;
    bool accept(const QString& chosen);
    void showTree(const QString& folder);
    void writeSettingsFile();

    // The settings text (For3): setting.ini as read, with the data folder chosen since.
    std::string settingsText_;
    FolderTree& tree_;
    StatusLine& status_;
    QString baseFolder_;
    QString missingFolder_;
    QWidget* dialogParent_;
    FolderBrowser browser_;
    ErrorReporter reportError_;
};

} // namespace vestora
