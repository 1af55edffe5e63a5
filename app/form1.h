// The main window: the folder tree, the picture, the field panel and the status strip.
#pragma once

#include "app/warningbox.h"
#include "fields/ui/colorpicker.h"
#include "settings/ui/datafolder.h"
#include "shell/words/errorreporter.h"
#include "update/ui/modulefetch.h"
#include "update/ui/updatecheck.h"

#include <QMainWindow>
#include <QSize>
#include <QString>

class QAction;
class QGroupBox;
class QMenu;
class QPushButton;
class QScrollBar;
class QTimer;

namespace vestora {

class DesignLine;
class StatusLine;
class FirstRunHint;
class FieldPanel;
class FolderFilter;
class FolderTree;
class KitDocument;
class KitLoader;
class KitPictureArea;
class KitSaver;
class SessionState;

// How the window's features reach the user and the world outside the program: the defaults
// are the program's own, a test gives its own.
struct Form1Services {
    ErrorReporter reportError = showWarningBox;
    DataFolder::FolderBrowser browseFolder = browseFolderWithQt;
    ColorPicker::Dialog chooseColour = chooseColourWithQt;
    FetchText fetchUpdateText = moduleFetch(fetchModulePath());
    QString updateAddress = configuredUpdateAddress();
};

class Form1 : public QMainWindow {
    Q_OBJECT
public:
    // baseFolder is the folder of the program's companion files: Temp/ with the skin and the
    // save template. setting.ini lies in settingsFolder, or in baseFolder when none is given.
    // The executable passes the folders that programFolders chose.
    explicit Form1(const QString& baseFolder, const QString& settingsFolder = QString(),
                   Form1Services services = {}, QWidget* parent = nullptr);

    // The client area the controls are designed for, and the window around it with the menu
    // bar: the size the window is made at.
    [[nodiscard]] static QSize designedClientSize();
    [[nodiscard]] QSize designedSize() const;
    // Before the first show: the designed size, or what fits the screen, centred; then the
    // place, size and maximised state of the last close where they still fit a screen.
    void placeOnScreen();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createMenus();
    void createControls();
    void createLines();
    void setFolders(const QString& baseFolder, const QString& settingsFolder);
    void loadStep();
    void applySkin();
    void connectFeatures();
    void connectKit();
    void connectSession();
    void createPaneKeys();
    void folderSelected(const QString& folder);
    void askBeforeLoading();
    [[nodiscard]] bool mayLeaveKit();

    Form1Services services_;
    // All three use native separators and end in a separator.
    QString baseFolder_;
    QString workFolder_;
    QString settingsFolder_;
    QWidget* client_;
    QAction* openAction_ = nullptr;
    QMenu* recentMenu_ = nullptr;
    QAction* saveAction_ = nullptr;
    QAction* exitAction_ = nullptr;
    QAction* copyAction_ = nullptr;
    QAction* pasteAction_ = nullptr;
    QAction* applyAction_ = nullptr;
    QAction* undoApplyAction_ = nullptr;
    QMenu* editMenu_ = nullptr;
    QAction* checkAction_ = nullptr;
    QAction* updateAction_ = nullptr;
    QAction* aboutAction_ = nullptr;
    QPushButton* saveButton_ = nullptr;
    FolderTree* folderTree_ = nullptr;
    FolderFilter* folderFilter_ = nullptr;
    FieldPanel* fieldPanel_ = nullptr;
    KitPictureArea* pictureArea_ = nullptr;
    QGroupBox* panelFrame_ = nullptr;
    QScrollBar* scrollBar_ = nullptr;
    QTimer* timer1_ = nullptr;
    StatusLine* statusLine_ = nullptr;
    DesignLine* hintDivider_ = nullptr; // Line3, shown with the hint
    FirstRunHint* firstRun_ = nullptr;
    DataFolder* dataFolder_ = nullptr;
    KitDocument* document_ = nullptr;
    KitLoader* kitLoader_ = nullptr;
    KitSaver* kitSaver_ = nullptr;
    SessionState* session_ = nullptr;
    bool asking_ = false; // while the user is asked about unsaved changes
};

} // namespace vestora
