// The main window: the folder tree, the picture, the field panel and the status strip.
#pragma once

#include <QMainWindow>
#include <QString>

#include <string>

class QGroupBox;
class QScrollBar;
class QTimer;

namespace vestora {

class FieldPanel;
class FolderTree;

class Form1 : public QMainWindow {
    Q_OBJECT
public:
    // baseFolder is the folder of the program's companion files: setting.ini, and Temp/
    // with the skin and the save template. The executable passes its own folder.
    explicit Form1(const QString& baseFolder, QWidget* parent = nullptr);

    // Both use native separators and end in a separator.
    [[nodiscard]] const QString& baseFolder() const { return baseFolder_; }
    [[nodiscard]] const QString& workFolder() const { return workFolder_; }

    [[nodiscard]] FieldPanel& fieldPanel() const { return *fieldPanel_; }
    [[nodiscard]] FolderTree& folderTree() const { return *folderTree_; }
    [[nodiscard]] QTimer& timer1() const { return *timer1_; }

    // Text stores shared by the handlers, 8-bit text as the files hold it: the last kit's
    // configuration text, the selected folder's file list, the settings text, and the save
    // template being filled.
    std::string For1;
    std::string For2;
    std::string For3;
    std::string Fil1;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createMenus();
    void createControls();
    void createLines();
    void setFolders(const QString& baseFolder);
    void loadStep();
    void applySkin();
    void connectFeatures();

    QString baseFolder_;
    QString workFolder_;
    QWidget* client_;
    FolderTree* folderTree_ = nullptr;
    FieldPanel* fieldPanel_ = nullptr;
    QGroupBox* panelFrame_ = nullptr;
    QScrollBar* scrollBar_ = nullptr;
    QTimer* timer1_ = nullptr;
};

} // namespace vestora
