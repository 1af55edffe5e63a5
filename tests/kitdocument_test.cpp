// The kit as a document, through the main window: unsaved changes are asked about before
// they could be lost, every change can be undone, a kit's values copy and paste, and a team
// folder is no kit.
#include "kitconfig/ui/kitdocument.h"
#include "settings/ui/datafolder.h"
#include "settings/ui/foldertree.h"
#include "tests/kitwindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <functional>
#include <memory>

namespace vestora {
namespace {

using test::fileBytes;
using test::kKitFile;

class KitDocumentWindow : public test::KitWindow {
protected:
    void SetUp() override {
        KitWindow::SetUp();
        kit_ = makeKit(QStringLiteral("kit1"), kKitFile);
        other_ = makeKit(QStringLiteral("kit2"), "collar = 33\r\n");
        window_->show();
        select(kit_);
    }

    KitDocument& document() const { return *window_->findChild<KitDocument*>(); }
    QAction* action(const char* name) const {
        return window_->findChild<QAction*>(QString::fromLatin1(name));
    }
    void setCollar(const char* value) const {
        list("ComboBox8")->setCurrentIndex(list("ComboBox8")->findText(QString::fromLatin1(value)));
    }
    QByteArray kitFile() const { return fileBytes(kit_ + QStringLiteral("/config.txt")); }

    QString kit_;
    QString other_;
};

// Each way of leaving a kit with unsaved changes, and what it shows when it went ahead.
struct Leaving {
    const char* name;
    std::function<void(KitDocumentWindow&)> leave;
    std::function<bool(KitDocumentWindow&)> wentAhead;
};

class LeavingWithChanges : public KitDocumentWindow,
                           public ::testing::WithParamInterface<QMessageBox::StandardButton> {
protected:
    // Leaving by each way in turn, answering the question with GetParam().
    void leaveEachWay(const std::function<void(const char* way, bool wentAhead)>& check) {
        // Shared with the browser, which the window keeps after this returns.
        const auto browsed = std::make_shared<bool>(false);
        browser_.answer = [browsed](QWidget*, const QString&, const QString&) {
            *browsed = true;
            return QString(); // the browser cancelled: the data folder stays
        };
        const Leaving ways[] = {
            {"another kit selected",
             [this](KitDocumentWindow&) {
                 test::folderTree(*window_).selectFolder(other_);
                 ASSERT_TRUE(QTest::qWaitFor([this] {
                     return questions_.asked().size() == 1 || document().folder() == other_;
                 }));
                 QTest::qWait(50);
             },
             [this](KitDocumentWindow&) { return document().folder() == other_; }},
            {"Open GDB", [this](KitDocumentWindow&) { action("Open")->trigger(); },
             [browsed](KitDocumentWindow&) { return *browsed; }},
            {"Exit", [this](KitDocumentWindow&) { action("Exit")->trigger(); },
             [this](KitDocumentWindow&) { return !window_->isVisible(); }},
            {"window closed", [this](KitDocumentWindow&) { window_->close(); },
             [this](KitDocumentWindow&) { return !window_->isVisible(); }},
        };
        for (const Leaving& way : ways) {
            SCOPED_TRACE(way.name);
            *browsed = false;
            // The kit loaded afresh from its file as it was at the start.
            window_->show();
            if (document().folder() == kit_) {
                select(other_);
            }
            test::writeBytes(kit_ + QStringLiteral("/config.txt"), kKitFile);
            select(kit_);
            setCollar("12");
            ASSERT_TRUE(document().isModified());
            questions_.clear();
            questions_.queue(GetParam());
            way.leave(*this);
            EXPECT_EQ(questions_.asked(), QStringList{QStringLiteral("Save changes to kit1?")});
            check(way.name, way.wentAhead(*this));
            QTest::qWait(20);
            loadsSeen_ = loads_->count();
            // Undone, so the next way starts from the kit as loaded.
            while (document().isModified()) {
                document().history().undo();
            }
        }
    }
};

TEST_P(LeavingWithChanges, AsksAndDoesWhatTheUserAnswers) {
    const bool saves = GetParam() == QMessageBox::Save;
    const bool goesAhead = GetParam() != QMessageBox::Cancel;
    leaveEachWay([&](const char*, bool wentAhead) {
        EXPECT_EQ(wentAhead, goesAhead);
        EXPECT_EQ(kitFile().contains("\r\ncollar = 12\r\n"), saves);
        EXPECT_TRUE(errors_.messages().isEmpty());
        if (!goesAhead) {
            // Nothing moved: the tree still shows the kit, its change still there.
            EXPECT_EQ(test::folderTree(*window_).selectedFolder(), kit_);
            EXPECT_EQ(list("ComboBox8")->currentText(), QStringLiteral("12"));
            EXPECT_EQ(status(), QStringLiteral("kit1: changed, not saved yet"));
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Answers, LeavingWithChanges,
                         ::testing::Values(QMessageBox::Save, QMessageBox::Discard,
                                           QMessageBox::Cancel),
                         [](const auto& param) {
                             switch (param.param) {
                             case QMessageBox::Save:
                                 return "Save";
                             case QMessageBox::Discard:
                                 return "Discard";
                             default:
                                 return "Cancel";
                             }
                         });

// A save that fails under the question keeps everything as it was and says why.
TEST_F(KitDocumentWindow, FailedSaveUnderTheQuestionKeepsTheKit) {
    setCollar("12");
    ASSERT_TRUE(QFile::remove(templatePath()));
    questions_.queue(QMessageBox::Save);
    window_->close();
    EXPECT_TRUE(window_->isVisible());
    ASSERT_EQ(errors_.messages().size(), 1);
    EXPECT_TRUE(errors_.messages()[0].contains(QDir::toNativeSeparators(templatePath())));

    questions_.queue(QMessageBox::Save);
    test::folderTree(*window_).selectFolder(other_);
    ASSERT_TRUE(QTest::qWaitFor([this] { return errors_.messages().size() == 2; }));
    QTest::qWait(50);
    EXPECT_EQ(test::folderTree(*window_).selectedFolder(), kit_);
    EXPECT_EQ(document().folder(), kit_);
    EXPECT_EQ(list("ComboBox8")->currentText(), QStringLiteral("12"));
    EXPECT_TRUE(test::sameBytes(kKitFile, kitFile()));
}

// With nothing unsaved, nothing is asked.
TEST_F(KitDocumentWindow, NothingUnsavedAsksNothing) {
    select(other_);
    setCollar("12");
    QTest::keyClick(window_.get(), Qt::Key_S, Qt::ControlModifier);
    select(kit_);
    action("Exit")->trigger();
    EXPECT_FALSE(window_->isVisible());
    EXPECT_TRUE(questions_.asked().isEmpty());
}

TEST_F(KitDocumentWindow, UndoAndRedoStepThroughChangesAndBackToTheLoadedKit) {
    const QString loaded = status();
    QAction* undo = action("Undo");
    QAction* redo = action("Redo");
    EXPECT_FALSE(undo->isEnabled());
    setCollar("12");
    setCollar("40");
    EXPECT_EQ(undo->text(), QStringLiteral("Undo Collar 12 \u2192 40"));
    QTest::keyClick(window_.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(list("ComboBox8")->currentText(), QStringLiteral("12"));
    EXPECT_EQ(redo->text(), QStringLiteral("Redo Collar 12 \u2192 40"));
    QTest::keyClick(window_.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(list("ComboBox8")->currentText(), QStringLiteral("75"));
    EXPECT_EQ(status(), loaded);
    EXPECT_FALSE(document().isModified());
    QTest::keyClick(window_.get(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(list("ComboBox8")->currentText(), QStringLiteral("12"));
    QTest::keyClick(window_.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(list("ComboBox8")->currentText(), QStringLiteral("40"));
    EXPECT_EQ(status(), QStringLiteral("kit1: changed, not saved yet"));

    // A save is the new clean state; undoing past it is a change again.
    save();
    EXPECT_FALSE(document().isModified());
    undo->trigger();
    EXPECT_TRUE(document().isModified());
    redo->trigger();
    EXPECT_FALSE(document().isModified());

    // Another kit starts a fresh history.
    select(other_);
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_FALSE(redo->isEnabled());
}

// Typing into one colour box is one step until the box loses the focus; Ctrl+Z in the box
// undoes in the window's history, not the box's own.
TEST_F(KitDocumentWindow, TypingIntoABoxIsOneStepUntilItLosesTheFocus) {
    QLineEdit* shirt = box("FlatEdit1");
    QLineEdit* shorts = box("FlatEdit4");
    shirt->setFocus();
    shirt->selectAll();
    QTest::keyClicks(shirt, QStringLiteral("ABCDEF"));
    EXPECT_EQ(action("Undo")->text(), QStringLiteral("Undo Shirt Color1 111111 \u2192 ABCDEF"));
    shorts->setFocus();
    shorts->selectAll();
    QTest::keyClicks(shorts, QStringLiteral("123"));
    shirt->setFocus();
    shirt->end(false);
    QTest::keyClick(shirt, Qt::Key_Backspace);

    QTest::keyClick(shirt, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(shirt->text(), QStringLiteral("ABCDEF"));
    EXPECT_EQ(shorts->text(), QStringLiteral("123"));
    QTest::keyClick(shirt, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(shorts->text(), QStringLiteral("444444"));
    QTest::keyClick(shirt, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(shirt->text(), QStringLiteral("111111"));
    EXPECT_FALSE(document().isModified());
}

TEST_F(KitDocumentWindow, PastedValuesAreOneStep) {
    QGuiApplication::clipboard()->setText(
        QStringLiteral("# from the away kit\ncollar = 40\nshort.color = ABCDEF\ntight = 0\n"));
    action("PasteKitValues")->trigger();
    EXPECT_EQ(list("ComboBox8")->currentText(), QStringLiteral("40"));
    EXPECT_EQ(box("FlatEdit4")->text(), QStringLiteral("ABCDEF"));
    EXPECT_EQ(list("ComboBox17")->currentText(), QStringLiteral("0"));
    EXPECT_EQ(status(), QStringLiteral("kit1: changed, not saved yet; pasted 3 of 25 settings; "
                                       "1 line ignored"));
    EXPECT_EQ(action("Undo")->text(), QStringLiteral("Undo Paste Kit Values"));
    action("Undo")->trigger();
    EXPECT_EQ(list("ComboBox8")->currentText(), QStringLiteral("75"));
    EXPECT_EQ(box("FlatEdit4")->text(), QStringLiteral("444444"));
    EXPECT_EQ(list("ComboBox17")->currentText(), QStringLiteral("1"));
    EXPECT_FALSE(document().isModified());
}

// Copied from one kit, pasted into another: the second saves with the first one's values.
TEST_F(KitDocumentWindow, CopiedValuesPasteIntoAnotherKit) {
    action("CopyKitValues")->trigger();
    const QString copied = QGuiApplication::clipboard()->text();
    EXPECT_TRUE(copied.startsWith(QStringLiteral("shirt.model = 203\r\nshort.model = 10\r\n")));
    EXPECT_EQ(copied.count(QStringLiteral("\r\n")), 25);
    select(other_);
    action("PasteKitValues")->trigger();
    save();
    const QByteArray saved = fileBytes(other_ + QStringLiteral("/config.txt"));
    EXPECT_TRUE(saved.contains("\r\ncollar = 75\r\n"));
    EXPECT_TRUE(saved.contains("\r\nteam.color1 = 00ff00\r\n"));
    EXPECT_EQ(saved.count("\r\n"), 26);
}

TEST_F(KitDocumentWindow, PasteOfMoreThanAKitFileIsRefused) {
    QGuiApplication::clipboard()->setText(QString(1024 * 1024 + 1, QLatin1Char('#')));
    action("PasteKitValues")->trigger();
    ASSERT_EQ(errors_.messages().size(), 1);
    EXPECT_TRUE(errors_.messages()[0].startsWith(QStringLiteral("Nothing was pasted")));
    EXPECT_FALSE(document().isModified());
}

// A team folder (folders inside, no config.txt) is no kit: selecting it changes no field and
// Save writes nothing there.
TEST_F(KitDocumentWindow, TeamFolderLoadsNothingAndSaveRefuses) {
    const QString team = gdb() + QStringLiteral("/uni/Team A");
    makeKit(QStringLiteral("uni/Team A/ga"), kKitFile);
    select(team);
    EXPECT_EQ(status(), QDir::toNativeSeparators(QStringLiteral("uni/Team A")) +
                            QStringLiteral(": a team folder, not a kit: choose one of its kits"));
    EXPECT_EQ(list("ComboBox8")->currentText(), QStringLiteral("75"));
    EXPECT_EQ(box("FlatEdit1")->text(), QStringLiteral("111111"));
    save();
    ASSERT_EQ(errors_.messages().size(), 1);
    EXPECT_TRUE(errors_.messages()[0].contains(QStringLiteral("is a team folder")));
    EXPECT_FALSE(QFileInfo::exists(team + QStringLiteral("/config.txt")));
    EXPECT_TRUE(questions_.asked().isEmpty());
}

// A new kit folder (no folders, no config.txt) takes the values shown once the user agrees.
TEST_F(KitDocumentWindow, NewKitIsCreatedWithTheValuesShownWhenTheUserAgrees) {
    const QString fresh = makeKit(QStringLiteral("fresh"), std::nullopt);
    select(fresh);
    EXPECT_EQ(list("ComboBox8")->currentText(), QStringLiteral("75"));
    save();
    EXPECT_EQ(questions_.asked(),
              QStringList{QStringLiteral("fresh has no config.txt. Create it with the values "
                                         "shown?")});
    const QByteArray created = fileBytes(fresh + QStringLiteral("/config.txt"));
    EXPECT_TRUE(created.contains("\r\ncollar = 75\r\n"));
    EXPECT_EQ(created.count("\r\n"), 26);
    EXPECT_TRUE(status().startsWith(QStringLiteral("Saved fresh at "))) << status().toStdString();
}

// A kit that could not be read leaves the tree on the kit Save writes into.
TEST_F(KitDocumentWindow, TreeGoesBackToTheKitStillLoaded) {
    const QString folderInPlace = makeKit(QStringLiteral("broken"), std::nullopt);
    ASSERT_TRUE(QDir().mkpath(folderInPlace + QStringLiteral("/config.txt")));
    select(folderInPlace);
    ASSERT_EQ(errors_.messages().size(), 1);
    EXPECT_EQ(test::folderTree(*window_).selectedFolder(), kit_);
    EXPECT_EQ(document().folder(), kit_);
}

} // namespace
} // namespace vestora
