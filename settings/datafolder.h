// The data folder: "Open GDB" chooses it and records it in setting.ini in the base folder;
// the start-up tick of Timer1 reads setting.ini back and roots the folder tree at it.
#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QWidget;

namespace vestora {

class Form1;

class DataFolder : public QObject {
    Q_OBJECT
public:
    // Asks the user for a folder in a modal browser with the given title, starting in
    // startFolder; returns the chosen folder, or an empty text when the user cancels.
    using FolderBrowser =
        std::function<QString(QWidget* parent, const QString& title, const QString& startFolder)>;

    // Works on form's settings text For3, folder tree and Timer1; form owns it.
    explicit DataFolder(Form1& form);

    // Replaces Qt's folder browser, so that tests can answer it.
    void setFolderBrowser(FolderBrowser browser);

    // The start-up tick: disables Timer1, reads setting.ini into For3 and, unless it records
    // no data folder, roots the tree there and shows it. A missing or unreadable file leaves
    // the tree hidden, without a message.
    void restore();

    // "Open GDB": a chosen folder whose name ends in "GDB" or "gdb" becomes the tree's root
    // and the entry of For3, and setting.ini is rewritten; anything else changes nothing.
    // When setting.ini cannot be written the user is told, and the tree keeps the folder.
    void choose();

private:
    [[nodiscard]] QString settingsFile() const;
    void showTree(const QString& folder);
    void writeSettingsFile();

    Form1& form_;
    FolderBrowser browser_;
};

} // namespace vestora
