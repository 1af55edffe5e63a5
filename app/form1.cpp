#include "app/form1.h"

#include "about/ui/aboutcommand.h"
#include "app/applytokits.h"
#include "app/clientlayout.h"
#include "app/designline.h"
#include "app/kitfieldsview.h"
#include "app/panefocus.h"
#include "app/recentfolders.h"
#include "app/sessionstate.h"
#include "app/unsavedchanges.h"
#include "buildconfig.h"
#include "check/ui/checkcommand.h"
#include "fields/ui/fieldpanel.h"
#include "fields/ui/panelscrolling.h"
#include "kitconfig/fieldtable.h"
#include "kitconfig/ui/kitclipboard.h"
#include "kitconfig/ui/kitdocument.h"
#include "kitconfig/ui/kitloader.h"
#include "kitconfig/ui/kitsaver.h"
#include "preview/ui/kitpicturearea.h"
#include "preview/ui/picturestrip.h"
#include "settings/ui/firstrunhint.h"
#include "settings/ui/folderfilter.h"
#include "settings/ui/foldertree.h"
#include "settings/ui/unshownfolders.h"
#include "shell/desktop/urlopener.h"
#include "shell/files/wholefile.h"
#include "shell/widgets/skin.h"
#include "shell/widgets/statusline.h"
#include "shell/widgets/twips.h"
#include "shell/widgets/windowfit.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QUndoStack>

#include <optional>
#include <string_view>

namespace vestora {
namespace {

constexpr int kClientWidth = 10695;
// The skin is a few kilobytes of style rules; anything past this is not one.
constexpr std::size_t kSkinMaxBytes = 1024 * 1024;
constexpr int kClientHeight = 9735;

struct LineDesign {
    const char* name;
    int x1, y1, x2, y2;
    std::optional<QColor> colour; // none: the palette's window-text colour
};

const LineDesign kLines[] = {
    {"Line4", 0, 0, 11880, 0, QColor(Qt::black)},
    {"Line6", 0, 0, 0, 9360, std::nullopt},
    {"Line7", 3960, 0, 3960, 9360, std::nullopt},
    {"Line5", 10680, -360, 10680, 9370, QColor(128, 128, 128)},
    {"Line1", 0, 9360, 10680, 9360, QColor(Qt::black)},
    {"Line2", 840, 9720, 840, 9360, QColor(224, 224, 224)},
    {"Line3", 6960, 9360, 6960, 9720, QColor(224, 224, 224)},
};

QAction* addMenuItem(QMenu* menu, QAction* action, const QString& name,
                     const QList<QKeySequence>& shortcuts) {
    menu->addAction(action);
    action->setObjectName(name);
    action->setShortcuts(shortcuts);
    // The shortcuts work anywhere in the window, without opening the menu.
    action->setShortcutContext(Qt::WindowShortcut);
    return action;
}

QAction* addMenuItem(QMenu* menu, const QString& name, const QString& caption,
                     const QKeySequence& shortcut) {
    return addMenuItem(menu, new QAction(caption, menu), name, {shortcut});
}

} // namespace

Form1::Form1(const QString& baseFolder, const QString& settingsFolder, Form1Services services,
             QWidget* parent)
    : QMainWindow(parent), services_(std::move(services)), client_(new QWidget(this)) {
    setObjectName(QStringLiteral("Form1"));
    //: The window title: the program's name and its maker's.
    setWindowTitle(tr("Vestora by Talvex"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(11.25);
    font.setWeight(QFont::Normal);
    // Made the application's font before any control exists, so each control is born with
    // it: a font given afterwards, by the window or by the skin, reaches every control as a
    // change, and a list's change builds its pop-up ahead of use. The owned windows set
    // their own design fonts.
    QApplication::setFont(font);
    setFont(font);

    client_->setObjectName(QStringLiteral("client"));
    // The controls are made at their designed places in a client of the designed size.
    client_->resize(designedClientSize());
    setCentralWidget(client_);

    setFolders(baseFolder, settingsFolder);
    document_ = new KitDocument(this);
    // The skin goes on before the controls are made, so that each is styled once as it is
    // made; restyling them all afterwards took a tenth of the start-up and built every
    // list's pop-up ahead of use.
    applySkin();
    createMenus();
    createLines();
    createControls();
    loadStep();
    connectFeatures();
    new ClientLayout(*client_, designedClientSize());
    resize(designedSize());
}

QSize Form1::designedClientSize() {
    return {twipsToPixels(kClientWidth), twipsToPixels(kClientHeight)};
}

QSize Form1::designedSize() const {
    const QSize client = designedClientSize();
    // The window's layout gives the menu bar, polished, its height for the window's width,
    // which under Windows' style is a pixel more than its size hint.
    const QMenuBar* bar = menuBar();
    bar->ensurePolished();
    const int barHeight = bar->heightForWidth(client.width());
    return client + QSize(0, barHeight);
}

void Form1::placeOnScreen() {
    fitOnScreen(*this, designedSize());
    session_->restoreWindow(*this);
}

void Form1::createMenus() {
    //: A menu caption; & marks the letter that Alt opens it with.
    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("File"));
    //: GDB is the name of the data folder, which the game's file loader fixes.
    openAction_ = addMenuItem(file, QStringLiteral("Open"), tr("Open GDB"),
                              QKeySequence(Qt::CTRL | Qt::Key_O));
    recentMenu_ = file->addMenu(tr("&Recent Data Folders"));
    recentMenu_->setObjectName(QStringLiteral("RecentDataFolders"));
    saveAction_ =
        addMenuItem(file, QStringLiteral("Save"), tr("Save"), QKeySequence(QKeySequence::Save));
    checkAction_ = addMenuItem(file, QStringLiteral("CheckDataFolder"), tr("Check data folder…"),
                               QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    exitAction_ = addMenuItem(file, QStringLiteral("Exit"), tr("Exit"), QKeySequence(Qt::Key_F4));

    editMenu_ = menuBar()->addMenu(tr("&Edit"));
    editMenu_->setObjectName(QStringLiteral("Edit"));
    QUndoStack& history = document_->history();
    addMenuItem(editMenu_, history.createUndoAction(editMenu_), QStringLiteral("Undo"),
                {QKeySequence(QKeySequence::Undo)});
    addMenuItem(
        editMenu_, history.createRedoAction(editMenu_), QStringLiteral("Redo"),
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    editMenu_->addSeparator();
    copyAction_ = addMenuItem(editMenu_, QStringLiteral("CopyKitValues"), tr("&Copy Kit Values"),
                              QKeySequence());
    pasteAction_ = addMenuItem(editMenu_, QStringLiteral("PasteKitValues"), tr("&Paste Kit Values"),
                               QKeySequence());
    editMenu_->addSeparator();
    applyAction_ = addMenuItem(editMenu_, QStringLiteral("ApplyToKits"), tr("&Apply to Kits…"),
                               QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_A));
    undoApplyAction_ = addMenuItem(editMenu_, QStringLiteral("UndoApplyToKits"),
                                   tr("U&ndo Apply to Kits"), QKeySequence());

    QMenu* help = menuBar()->addMenu(tr("&Help"));
    help->setObjectName(QStringLiteral("Help"));
    updateAction_ = addMenuItem(help, QStringLiteral("Update"), tr("Check for update"),
                                QKeySequence(Qt::CTRL | Qt::Key_U));
    aboutAction_ = addMenuItem(help, QStringLiteral("About"), tr("About"), QKeySequence());
}

void Form1::createLines() {
    // Created first, so that the controls lie above them.
    for (const LineDesign& design : kLines) {
        auto* line =
            new DesignLine(design.x1, design.y1, design.x2, design.y2, design.colour, client_);
        line->setObjectName(QString::fromLatin1(design.name));
        if (std::string_view(design.name) == "Line3") {
            hintDivider_ = line;
        }
    }
}

void Form1::createControls() {
    folderTree_ = new FolderTree(client_);
    folderTree_->setObjectName(QStringLiteral("FolderTreeview1"));
    // The filter box takes the top of the tree's area, the tree the rest.
    folderTree_->setGeometry(twipsRect(0, 390, 3975, 8980));
    folderTree_->hide();
    folderFilter_ = new FolderFilter(*folderTree_, client_);
    folderFilter_->setObjectName(QStringLiteral("TreeFilter"));
    folderFilter_->setGeometry(twipsRect(0, 0, 3975, 390));
    firstRun_ = new FirstRunHint(*folderTree_, client_);

    pictureArea_ = new KitPictureArea(QStringLiteral(":/images/placeholder.png"), client_);
    pictureArea_->setObjectName(QStringLiteral("Quorin_AlphaImage1"));
    pictureArea_->setGeometry(twipsRect(4440, 0, 6000, 6000));

    //: The button that saves the kit shown; it has room for about 12 letters in bold.
    saveButton_ = new QPushButton(tr("Save Changed"), client_);
    saveButton_->setObjectName(QStringLiteral("PushButton1"));
    saveButton_->setGeometry(twipsRect(6480, 6000, 1935, 375));
    saveButton_->setAccessibleName(saveButton_->text());
    // Ctrl+S is File > Save's: a second owner of the shortcut would make it fire neither.

    panelFrame_ = new QGroupBox(client_);
    panelFrame_->setObjectName(QStringLiteral("GroupBox1"));
    panelFrame_->setGeometry(twipsRect(4200, 6480, 6255, 2655));
    fieldPanel_ = new FieldPanel(services_.chooseColour, panelFrame_);

    scrollBar_ = new QScrollBar(Qt::Vertical, panelFrame_);
    scrollBar_->setObjectName(QStringLiteral("ScrollBar1"));
    scrollBar_->setGeometry(twipsRect(5880, 0, 255, 2535));
    scrollBar_->setRange(0, PanelScrolling::kDesignedMaximum);
    scrollBar_->setSingleStep(1);
    scrollBar_->setPageStep(50);
    scrollBar_->setAccessibleName(tr("Scroll fields"));
    new PanelScrolling(*fieldPanel_, *panelFrame_, *scrollBar_);

    // Both status labels centre their text, so "v0.2" is seen whole although its label
    // starts left of the window.
    auto* version = new QLabel(QStringLiteral("v" VESTORA_VERSION), client_);
    version->setObjectName(QStringLiteral("Label1"));
    version->setGeometry(twipsRect(-120, 9360, 975, 375));
    version->setAlignment(Qt::AlignCenter);
    //: The hint at the foot of the window; "Save Changed" is the save button's caption.
    auto* notice = new QLabel(tr("Select a kit, edit, Save Changed"), client_);
    notice->setObjectName(QStringLiteral("Label2"));
    notice->setGeometry(twipsRect(6960, 9360, 3735, 375));
    notice->setAlignment(Qt::AlignCenter);
    // From the strip's first divider to the window's edge; the hint and its divider lie over
    // its right part only while it has nothing to say.
    statusLine_ = new StatusLine(client_);
    statusLine_->setGeometry(twipsRect(900, 9360, kClientWidth - 900, 375));
    connect(statusLine_, &StatusLine::hintShown, notice, &QWidget::setVisible);
    connect(statusLine_, &StatusLine::hintShown, hintDivider_, &DesignLine::setVisible);

    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setInterval(10);
    timer1_->setSingleShot(true);
}

void Form1::setFolders(const QString& baseFolder, const QString& settingsFolder) {
    const auto withSeparator = [](const QString& folder) {
        QString native = QDir::toNativeSeparators(folder);
        return native.endsWith(QDir::separator()) ? native : native + QDir::separator();
    };
    baseFolder_ = withSeparator(baseFolder);
    workFolder_ = baseFolder_ + QStringLiteral("Temp") + QDir::separator();
    settingsFolder_ = settingsFolder.isEmpty() ? baseFolder_ : withSeparator(settingsFolder);
}

void Form1::loadStep() {
    fieldPanel_->fillValueLists();
    timer1_->start();
    for (const KitField& field : kKitFields) {
        if (QCheckBox* check = fieldPanel_->checkBox(field)) {
            check->setEnabled(false);
        }
    }
}

void Form1::applySkin() {
    // Without a readable skin the window keeps the platform's look; nothing else depends on it.
    // The skin dresses the window's own area and menus only: a style sheet on the window
    // itself would also reach the windows it owns and drop their fonts for the default one.
    // Those windows wear it themselves, keeping their fonts.
    if (const Result<std::string> skin =
            readWholeFile(workFolder_ + QStringLiteral("Skin.skn"), kSkinMaxBytes)) {
        const QString styleSheet =
            QString::fromUtf8(skin->data(), static_cast<qsizetype>(skin->size()));
        setSkin(styleSheet);
        wearSkin(*client_);
        wearSkin(*menuBar());
    }
}

void Form1::connectFeatures() {
    connectKit();
    const UrlOpener openUrl = urlOpener(services_.reportError);
    auto* updateCheck =
        new UpdateCheck(this, services_.fetchUpdateText, openUrl, services_.updateAddress);
    connect(updateAction_, &QAction::triggered, updateCheck, &UpdateCheck::run);
    connect(updateCheck, &UpdateCheck::runningChanged, updateAction_, &QAction::setDisabled);
    auto* aboutCommand = new AboutCommand(this, openUrl);
    connect(aboutAction_, &QAction::triggered, aboutCommand, &AboutCommand::run);
    dataFolder_ = new DataFolder(*folderTree_, *statusLine_, settingsFolder_, this,
                                 services_.browseFolder, services_.reportError);
    connectSession();
    createPaneKeys();
    connect(timer1_, &QTimer::timeout, dataFolder_, [this] {
        timer1_->stop();
        dataFolder_->restore();
        session_->restoreTree();
        firstRun_->follow();
    });
    connect(openAction_, &QAction::triggered, dataFolder_, [this] {
        if (mayLeaveKit()) {
            dataFolder_->choose();
        }
    });
    connect(firstRun_, &FirstRunHint::openRequested, openAction_, &QAction::trigger);
    connect(checkAction_, &QAction::triggered,
            new CheckCommand(
                {[this] { return folderTree_->rootFolder(); },
                 [this](const QString& kitFolder) { folderTree_->selectFolder(kitFolder); }},
                this, services_.reportError),
            &CheckCommand::run);
    connect(new UnshownFolders(*folderTree_), &UnshownFolders::found, statusLine_,
            &StatusLine::showMessage);
    connect(exitAction_, &QAction::triggered, this, &QWidget::close);
}

void Form1::connectSession() {
    session_ = new SessionState(settingsFolder_ + QStringLiteral("vestora-state.ini"), *folderTree_,
                                *document_, this);
    auto* recent = new RecentFoldersMenu(*recentMenu_, *session_);
    connect(recent, &RecentFoldersMenu::chosen, dataFolder_, [this](const QString& folder) {
        if (mayLeaveKit()) {
            dataFolder_->open(folder);
        }
    });
}

void Form1::createPaneKeys() {
    const auto pictures = [this]() -> QWidget* {
        if (PictureStrip* strip = pictureArea_->strip(); strip && strip->isVisible()) {
            return strip;
        }
        return PaneFocus::firstTabStop(*pictureArea_);
    };
    new PaneFocus(*this, {{{folderFilter_, folderTree_}, [this] { return folderTree_; }},
                          {{panelFrame_}, [this] { return PaneFocus::firstTabStop(*fieldPanel_); }},
                          {{pictureArea_}, pictures}});
}

void Form1::connectKit() {
    new KitFieldsView(*fieldPanel_, *document_);
    connect(document_, &KitDocument::statusChanged, statusLine_, &StatusLine::showMessage);
    connect(document_, &KitDocument::valueChanged, pictureArea_, [this](std::size_t field) {
        for (std::size_t part = 0; part < kKitPartCount; ++part) {
            if (kKitPartFields[part] == &kKitFields[field]) {
                pictureArea_->setPartColour(static_cast<KitPart>(part), document_->colour(field),
                                            !document_->value(field).empty());
            }
        }
    });
    connect(folderTree_, &FolderTree::rootFolderChanged, document_, &KitDocument::setDataFolder);
    connect(folderTree_, &FolderTree::selectionDropped, document_, &KitDocument::checkFolder);
    // The tree shows selected the kit Save writes into, even when another could not be read.
    connect(document_, &KitDocument::loadRefused, folderTree_,
            [this] { folderTree_->showFolder(document_->folder()); });

    kitLoader_ = new KitLoader(*document_, this, services_.reportError);
    connect(folderTree_, &FolderTree::folderSelected, this, &Form1::folderSelected);
    // Saving while a kit is still being read would write the previous kit's values into it.
    connect(kitLoader_, &KitLoader::loadingChanged, saveButton_, &QPushButton::setDisabled);
    connect(kitLoader_, &KitLoader::loadingChanged, saveAction_, &QAction::setDisabled);
    connect(kitLoader_, &KitLoader::listed, pictureArea_, &KitPictureArea::showKitFolder);

    kitSaver_ = new KitSaver(*document_, workFolder_, this, services_.reportError);
    connect(kitSaver_, &KitSaver::reloadRequested, kitLoader_, &KitLoader::load);
    connect(saveButton_, &QPushButton::clicked, kitSaver_, &KitSaver::save);
    connect(saveAction_, &QAction::triggered, kitSaver_, &KitSaver::save);
    connect(copyAction_, &QAction::triggered, document_, [this] { copyKitValues(*document_); });
    connect(pasteAction_, &QAction::triggered, document_,
            [this] { pasteKitValues(*document_, this, services_.reportError); });

    auto* applyToKits = new ApplyToKits(*document_, *kitLoader_, *folderTree_, *undoApplyAction_,
                                        this, services_.reportError);
    connect(applyAction_, &QAction::triggered, applyToKits, [applyToKits] { applyToKits->run(); });
    folderTree_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(folderTree_, &QWidget::customContextMenuRequested, applyToKits,
            [this, applyToKits](const QPoint& position) {
                const QString folder = folderTree_->folderAt(position);
                QMenu menu(folderTree_);
                menu.setObjectName(QStringLiteral("TreeMenu"));
                QAction* apply = menu.addAction(tr("Apply to Kits…"));
                apply->setObjectName(QStringLiteral("ApplyToKitsHere"));
                if (menu.exec(folderTree_->viewport()->mapToGlobal(position)) == apply) {
                    applyToKits->run(kitFilterFor(folderTree_->rootFolder(), folder));
                }
            });
}

void Form1::folderSelected(const QString& folder) {
    if (!document_->isModified()) {
        kitLoader_->load(folder);
        return;
    }
    // Asked once the tree has finished with the click or key that selected the folder.
    QMetaObject::invokeMethod(this, &Form1::askBeforeLoading, Qt::QueuedConnection);
}

void Form1::askBeforeLoading() {
    const QString folder = folderTree_->selectedFolder();
    if (asking_ || folder.isEmpty()) {
        return;
    }
    asking_ = true;
    const bool leave = mayLeaveKit();
    asking_ = false;
    if (leave) {
        // The user may have moved on in the tree while the question was open.
        kitLoader_->load(folderTree_->selectedFolder());
    } else {
        folderTree_->showFolder(document_->folder());
    }
}

bool Form1::mayLeaveKit() {
    return vestora::mayLeaveKit(*document_, *kitSaver_, this);
}

void Form1::closeEvent(QCloseEvent* event) {
    if (asking_ || !mayLeaveKit()) {
        event->ignore();
        return;
    }
    event->accept();
    session_->saveTree();
    session_->saveWindow(*this);
    QCoreApplication::quit();
}

} // namespace vestora
