/*
 * Drives the editor's main window against a throwaway base folder to check how the data folder is
 * restored from setting.ini, chosen through Open GDB, refused, and saved. A typical test puts
 * exact bytes in setting.ini, calls start(), lets openGdb() answer the folder browser, then
 * compares the tree's root, the collected messages and the bytes now on disk. The settings have to
 * be in place before start(), which returns only after the window's start-up tick. The message
 * list is shared by all starts within one test, so tests that loop either clear it or count from
 * where it stood.
 */
#include "settings/ui/datafolder.h"

#include "app/form1.h"
#include "settings/ui/firstrunhint.h"
#include "settings/ui/foldertree.h"
#include "shell/files/eightbit.h"
#include "shell/widgets/statusline.h"
#include "tests/qtsupport.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace vestora {
namespace {

// One entry holding only a space and a backslash between apostrophes: it names no folder, so the
// tree stays hidden. Refused and cancelled choices are checked by finding exactly these six bytes
// still in place.
const QByteArray kInstalled("' \\'\r\n");

// A base folder in a temporary folder, with the windows started on it.
class DataFolderTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so no test works with paths under a
    // folder that was never made.
    void SetUp() override { ASSERT_TRUE(base_.isValid()); }

    [[nodiscard]] QString path(const QString& name) const { return base_.filePath(name); }
    [[nodiscard]] QString settingsFile() const { return path(QStringLiteral("setting.ini")); }

    // Opened without text mode, so the \r\n line ends reach the disk as given on every system. The
    // file closes when the function returns, so a window started next sees all the bytes. An
    // ASSERT that fails here leaves only this helper; the calling test goes on.
    void writeSettings(const QByteArray& bytes) const {
        QFile file(settingsFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    // The marker stands for a file that cannot be opened, so that a missing setting.ini is not
    // mistaken for an empty one in a comparison.
    [[nodiscard]] QByteArray readSettings() const {
        QFile file(settingsFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    // Uses EXPECT because ASSERT needs a function returning void. mkpath also succeeds when the
    // folder is already there, so cases may share parents.
    [[nodiscard]] QString makeFolder(const QString& relative) const {
        EXPECT_TRUE(QDir(base_.path()).mkpath(relative));
        return path(relative);
    }

    // A start of the program: a new window on the base folder (and setting.ini in
    // settingsFolder, when given), after its start-up tick.
    std::unique_ptr<Form1> start(const QString& settingsFolder = QString()) {
        // The window reports into errors_ and asks browser_, both members of the fixture, so they
        // outlive any window a test holds locally.
        auto form = std::make_unique<Form1>(base_.path(), settingsFolder,
                                            test::testServices(errors_, &browser_));
        // The timer can fire only while events are processed, which first happens in wait(), so a
        // spy attached after construction misses nothing. The wait ends once the timeout has been
        // delivered, and the timer must then have stopped: start-up takes a single tick.
        QSignalSpy tick(&test::timer1(*form), &QTimer::timeout);
        EXPECT_TRUE(tick.wait(5000));
        EXPECT_FALSE(test::timer1(*form).isActive());
        return form;
    }

    // "Open GDB" on form, the browser answering with answer ("" for a cancel).
    void openGdb(Form1& form, const QString& answer) {
        // The answer is captured by value because the function stays in browser_ after openGdb()
        // returns. The title and start folder are kept for the test to check; they hold the latest
        // request until another one overwrites them.
        browser_.answer = [this, answer](QWidget*, const QString& title,
                                         const QString& startFolder) {
            browserTitle_ = title;
            browserStart_ = startFolder;
            return answer;
        };
        // Triggering the action goes the way the menu does, and the tests look at the outcome as
        // soon as trigger() returns.
        auto* open = form.findChild<QAction*>(QStringLiteral("Open"));
        ASSERT_NE(open, nullptr);
        open->trigger();
    }

    // Asks whether the tree itself was hidden, not whether it is on screen. Most tests never show
    // the window, and there isVisible() would be false for every child.
    static bool treeShown(const Form1& form) { return !test::folderTree(form).isHidden(); }

    // The form in which a folder is recorded: native separators, one more at the end, apostrophes
    // around it. /tmp/x/GDB gives '/tmp/x/GDB/', and on Windows C:/x/GDB gives 'C:\x\GDB\'. Line
    // ends are left to the caller.
    static QByteArray entryLine(const QString& folder) {
        return "'" + QDir::toNativeSeparators(folder).toLocal8Bit() +
               QByteArray(1, QDir::separator().toLatin1()) + "'";
    }

    QTemporaryDir base_;
    test::CapturedErrors errors_;
    test::AnsweredBrowser browser_;
    QString browserTitle_;
    QString browserStart_;
};

TEST_F(DataFolderTest, RestoreRootsTheTreeOnlyAtARecordedFolder) {
    const QString recorded = makeFolder(QStringLiteral("Data/GDB"));
    struct Case {
        const char* name;
        QByteArray file;
        bool shown;
        QString root;
    };
    // The third case ends the path with a backslash whatever the system's own separator is, and
    // must restore the same root as the second. Two adjacent apostrophes hold no folder, just like
    // a file without any.
    const Case cases[] = {
        {"installed entry", kInstalled, false, QString()},
        {"recorded folder", "\r\n" + entryLine(recorded) + "\r\n", true, recorded},
        {"backslash separator", "\r\n'" + recorded.toLocal8Bit() + "\\'\r\n", true, recorded},
        {"adjacent apostrophes", "''\r\n", false, QString()},
        {"no apostrophes", "a,b\r\n", false, QString()},
        {"empty file", "", false, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeSettings(c.file);
        const auto form = start();
        EXPECT_EQ(treeShown(*form), c.shown);
        if (c.shown) {
            EXPECT_EQ(test::folderTree(*form).rootFolder(), c.root);
        }
        // The list is not cleared between cases, so this also covers every earlier start: an entry
        // that names no folder is passed over in silence.
        EXPECT_TRUE(errors_.messages().isEmpty());
    }
}

TEST_F(DataFolderTest, MissingOrUnreadableFileKeepsTreeHiddenUntilAChoice) {
    const QString chosen = makeFolder(QStringLiteral("Data/GDB"));
    {
        // No setting.ini exists at this point. The first start must not complain, and the choice
        // creates the file. The scope closes this window before the next one starts.
        const auto form = start();
        EXPECT_FALSE(treeShown(*form));
        EXPECT_TRUE(errors_.messages().isEmpty());
        openGdb(*form, chosen);
    }
    // A file made from nothing has the same layout as a rewritten one: an empty line, the entry, a
    // line end.
    EXPECT_TRUE(test::sameBytes("\r\n" + entryLine(chosen) + "\r\n", readSettings()));

    const QString other = makeFolder(QStringLiteral("Other/GDB"));
    ASSERT_TRUE(QFile::remove(settingsFile()));
    // A folder named setting.ini can be neither read nor written as a file. Start-up passes over
    // that quietly; only the save that follows the choice produces a message.
    ASSERT_TRUE(QDir(base_.path()).mkdir(QStringLiteral("setting.ini")));
    const auto form = start();
    EXPECT_FALSE(treeShown(*form));
    EXPECT_TRUE(errors_.messages().isEmpty());
    openGdb(*form, other);
    EXPECT_EQ(errors_.messages().size(), 1);
}

// A recorded folder that is gone (a drive unplugged, a folder renamed): the tree stays hidden
// rather than showing the whole disk, the status line says which folder and what to do, and
// Open GDB starts where it was.
TEST_F(DataFolderTest, MissingRecordedFolderIsNamedAndTheTreeStaysHidden) {
    const QString games = makeFolder(QStringLiteral("Games"));
    struct Case {
        const char* name;
        QString recorded;
        QString browserStart;
    };
    // The browser starts at the nearest folder that still exists. With Games present but
    // Games/Data/GDB gone, that is Games. In the second case the recorded path is setting.ini
    // itself, which writeSettings() creates as a plain file, so the folder holding it is used.
    const Case cases[] = {
        {"renamed", games + QStringLiteral("/Data/GDB"), games},
        {"not a folder", path(QStringLiteral("setting.ini")), base_.path()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeSettings("\r\n" + entryLine(c.recorded) + "\r\n");
        const auto form = start();
        EXPECT_FALSE(treeShown(*form));
        EXPECT_EQ(test::folderTree(*form).rootFolder(), QString());
        // The entry was written with a separator at its end, yet the message names the folder
        // without one.
        EXPECT_EQ(test::statusLine(*form).message(),
                  QStringLiteral("Data folder not found: %1. Choose one with File > Open GDB")
                      .arg(QDir::toNativeSeparators(c.recorded)));
        EXPECT_TRUE(errors_.messages().isEmpty());
        // The empty answer cancels; the call is made only to learn where the browser would start.
        openGdb(*form, QString());
        EXPECT_EQ(browserStart_, c.browserStart);
    }
}

TEST_F(DataFolderTest, OpenGdbStartsInTheDataFolder) {
    const QString recorded = makeFolder(QStringLiteral("Data/GDB"));
    writeSettings("\r\n" + entryLine(recorded) + "\r\n");
    const auto form = start();
    EXPECT_EQ(test::statusLine(*form).message(),
              QStringLiteral("Data folder %1: select a kit folder in the tree")
                  .arg(QDir::toNativeSeparators(recorded)));
    openGdb(*form, QString());
    // The separator that ends the entry is gone here too: the start folder equals the path as it
    // was made.
    EXPECT_EQ(browserStart_, recorded);
}

// The first start: the tree's place says what a data folder is and offers to open one; the
// button does File > Open GDB, and the text goes once a data folder is shown. A cancel leaves
// it, and so does a refused folder.
TEST_F(DataFolderTest, FirstStartShowsTheWayToADataFolder) {
    const QString chosen = makeFolder(QStringLiteral("Games/Data/GDB"));
    writeSettings(kInstalled);
    const auto form = start();
    // The hint is checked with isVisible(), which is true only once its window is shown, unlike
    // treeShown().
    form->show();
    auto* hint = form->findChild<FirstRunHint*>(QStringLiteral("FirstRun"));
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->isVisible());
    EXPECT_EQ(hint->geometry(), test::folderTree(*form).geometry());
    auto* text = hint->findChild<QLabel*>(QStringLiteral("FirstRunText"));
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->text().contains(QStringLiteral("ends in GDB"))) << text->text().toStdString();
    QPushButton& open = hint->openButton();
    EXPECT_EQ(open.text(), QStringLiteral("Open your GDB folder…"));

    // One answer for each of the three clicks below: a cancel, then Games, which exists but does
    // not end in GDB, then the data folder two levels below it.
    QStringList answers = {QString(), path(QStringLiteral("Games")), chosen};
    browser_.answer = [&answers](QWidget*, const QString& title, const QString&) {
        EXPECT_EQ(title, QStringLiteral("Open GDB"));
        return answers.takeFirst();
    };
    QTest::mouseClick(&open, Qt::LeftButton);
    EXPECT_TRUE(hint->isVisible()); // cancelled
    QTest::mouseClick(&open, Qt::LeftButton);
    EXPECT_TRUE(hint->isVisible()); // refused, with a message
    // Exactly one message after two clicks: the refusal spoke and the cancel before it did not.
    EXPECT_EQ(errors_.messages().size(), 1);
    QTest::mouseClick(&open, Qt::LeftButton);
    // All answers used means each click asked the browser exactly once.
    EXPECT_TRUE(answers.isEmpty());
    EXPECT_TRUE(treeShown(*form));
    EXPECT_FALSE(hint->isVisible());
    EXPECT_EQ(test::folderTree(*form).rootFolder(), chosen);
}

// A start that shows the recorded data folder never shows the hint; the hint lies where the
// tree lies, wherever the window puts it.
TEST_F(DataFolderTest, HintStaysAwayWhileATreeIsShownAndFollowsItsPlace) {
    const QString recorded = makeFolder(QStringLiteral("Data/GDB"));
    writeSettings("\r\n" + entryLine(recorded) + "\r\n");
    const auto form = start();
    form->show();
    auto* hint = form->findChild<FirstRunHint*>(QStringLiteral("FirstRun"));
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(treeShown(*form));
    EXPECT_FALSE(hint->isVisible());

    // Nothing is called on the hint here: it has to notice by itself that the tree was hidden, and
    // take the place the tree was given beforehand.
    test::folderTree(*form).setGeometry(10, 40, 300, 500);
    test::folderTree(*form).hide();
    EXPECT_TRUE(hint->isVisible());
    EXPECT_EQ(hint->geometry(), QRect(10, 40, 300, 500));
}

// A window that grows places its hidden tree anew; the hint goes where the tree went.
TEST(FirstRunHint, FollowsAHiddenTreeWhenTheWindowIsResized) {
    QWidget window;
    window.resize(400, 300);
    auto* tree = new QWidget(&window);
    tree->setGeometry(0, 20, 100, 280);
    tree->hide();
    // The hint is a local that also has the window as parent. Declared after the window, it is
    // destroyed first and leaves the parent's list of children; in the opposite order the window
    // would delete it as well.
    FirstRunHint hint(*tree, &window);
    window.show();
    // The tree was hidden before the hint existed, so the first placement is asked for directly.
    hint.follow();
    EXPECT_TRUE(hint.isVisible());
    EXPECT_EQ(hint.geometry(), QRect(0, 20, 100, 280));
    // Qt holds back move and resize events for a hidden widget until it is shown, so the tree's
    // new place is not announced by the tree. The window's own resize is the event that tells the
    // hint to look again, hence the wait below.
    tree->setGeometry(0, 20, 150, 480);
    window.resize(600, 500);
    EXPECT_TRUE(QTest::qWaitFor([&hint] { return hint.geometry() == QRect(0, 20, 150, 480); }))
        << "the hint stayed at " << hint.geometry().x() << "," << hint.geometry().y() << " "
        << hint.geometry().width() << "x" << hint.geometry().height();
    tree->show();
    EXPECT_FALSE(hint.isVisible());
}

TEST_F(DataFolderTest, ChoiceAcceptsOnlyGdbEndings) {
    struct Case {
        QString answer;
        bool accepted;
    };
    // Only the last three letters count, and only all capitals or all small: xgdb and MYGDB pass,
    // Gdb does not. The empty answer is a cancel, refused without a message.
    const Case cases[] = {
        {makeFolder(QStringLiteral("Games/Data/GDB")), true},
        {makeFolder(QStringLiteral("home/u/Data/GDB")), true},
        {makeFolder(QStringLiteral("xgdb")), true},
        {makeFolder(QStringLiteral("MYGDB")), true},
        {makeFolder(QStringLiteral("Gdb")), false},
        {QDir::rootPath(), false},
        {QString(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer.toStdString());
        writeSettings(kInstalled);
        const auto form = start();
        // Messages pile up over the cases, so only those added after this count belong to the
        // current one.
        const qsizetype messagesBefore = errors_.messages().size();
        openGdb(*form, c.answer);
        EXPECT_EQ(treeShown(*form), c.accepted);
        if (c.accepted) {
            EXPECT_EQ(test::folderTree(*form).rootFolder(), c.answer);
            EXPECT_TRUE(test::sameBytes("\r\n" + entryLine(c.answer) + "\r\n", readSettings()));
        } else {
            EXPECT_TRUE(test::sameBytes(kInstalled, readSettings()));
        }
        // A refused folder is named with the rule; a cancel says nothing.
        const QStringList said = errors_.messages().mid(messagesBefore);
        if (c.accepted || c.answer.isEmpty()) {
            EXPECT_TRUE(said.isEmpty());
        } else {
            ASSERT_EQ(said.size(), 1);
            EXPECT_TRUE(said[0].startsWith(QDir::toNativeSeparators(c.answer) +
                                           QStringLiteral(" was not opened: a data folder's "
                                                          "name ends in GDB or gdb")))
                << said[0].toStdString();
        }
    }
    // These values come from the last case, a cancel on the installed entry, so they show where
    // the browser starts when no folder is recorded.
    EXPECT_EQ(browserTitle_, QStringLiteral("Open GDB"));
    EXPECT_TRUE(QDir::isAbsolutePath(browserStart_));
    EXPECT_TRUE(browserStart_.endsWith(QStringLiteral("/GDB")));
}

// A kit or team folder chosen by mistake, or the folder above the data folder: the message
// names the data folder meant.
TEST_F(DataFolderTest, RefusedChoiceNamesTheDataFolderNearIt) {
    const QString data = makeFolder(QStringLiteral("Games/Data/GDB"));
    const QString kit = makeFolder(QStringLiteral("Games/Data/GDB/uni/Team A/ga"));
    struct Case {
        const char* name;
        QString answer;
        QString meant;
    };
    // The search goes both ways: up from a kit folder three levels below GDB, and down from
    // Games/Data to the GDB inside it. Elsewhere/kits has no such folder near it and gets no
    // suggestion.
    const Case cases[] = {
        {"KitFolder", kit, data},
        {"FolderAbove", path(QStringLiteral("Games/Data")), data},
        {"NoneNear", makeFolder(QStringLiteral("Elsewhere/kits")), QString()},
    };
    writeSettings(kInstalled);
    const auto form = start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        errors_.clear();
        openGdb(*form, c.answer);
        ASSERT_EQ(errors_.messages().size(), 1);
        const QString& message = errors_.messages().front();
        const QString suggestion =
            QStringLiteral(" Did you mean %1?").arg(QDir::toNativeSeparators(c.meant));
        EXPECT_EQ(message.endsWith(suggestion), !c.meant.isEmpty()) << message.toStdString();
        // The check above compares the exact ending; this one also fails when a suggestion naming
        // some other folder appears where none is expected.
        EXPECT_EQ(message.contains(QStringLiteral("Did you mean")), !c.meant.isEmpty());
        EXPECT_FALSE(treeShown(*form));
    }
    EXPECT_TRUE(test::sameBytes(kInstalled, readSettings()));
}

TEST_F(DataFolderTest, ChoiceReplacesEveryOccurrenceAndKeepsOtherLines) {
    const QString first = makeFolder(QStringLiteral("First/GDB"));
    const QString second = makeFolder(QStringLiteral("Second/gdb"));
    // Two entries around a line with a comma. The comma separates fields, so "note, kept" comes
    // back as the two lines note and kept, without the space.
    writeSettings("' \\'\r\nnote, kept\r\n' \\'\r\n");
    const auto form = start();
    openGdb(*form, first);
    EXPECT_EQ(readSettings(),
              "\r\n" + entryLine(first) + "\r\nnote\r\nkept\r\n" + entryLine(first) + "\r\n");
    // Choosing again replaces both entries once more, and the empty line at the top stays a single
    // one instead of growing with each save.
    openGdb(*form, second);
    EXPECT_EQ(readSettings(),
              "\r\n" + entryLine(second) + "\r\nnote\r\nkept\r\n" + entryLine(second) + "\r\n");
    EXPECT_EQ(test::folderTree(*form).rootFolder(), second);
}

TEST_F(DataFolderTest, ChosenFolderSurvivesRestartsAndFileKeepsItsSize) {
    // Names that clash with the file's own syntax, a comma and an apostrophe, and one with letters
    // outside ASCII.
    const QString names[] = {
        QStringLiteral("Kits, 2024/GDB"),
        QStringLiteral("O'Neil's kits/GDB"),
        QStringLiteral("\u00c9quipes \u0395\u03bb\u03bb\u03ac\u03b4\u03b1/\u00fcgdb"),
    };
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const QString chosen = makeFolder(name);
        writeSettings(kInstalled);
        qint64 size = -1;
        // Each cycle chooses the folder, closes the window and starts again. From the second cycle
        // on, the size must equal the one before, so stray quotes or empty lines cannot build up
        // unseen. The -1 means nothing has been measured yet.
        for (int cycle = 0; cycle < 4; ++cycle) {
            {
                const auto form = start();
                openGdb(*form, chosen);
            }
            const auto form = start();
            EXPECT_TRUE(treeShown(*form));
            EXPECT_EQ(test::folderTree(*form).rootFolder(), chosen);
            if (size >= 0) {
                EXPECT_EQ(readSettings().size(), size);
            }
            size = readSettings().size();
        }
    }
}

// A path is recorded in the system's 8-bit text; one that comes back different from it would
// restore another folder, or none. On Windows that is any letter outside the code page (Greek
// on a western system); on a UTF-8 system, text that is not Unicode at all, such as half of
// a surrogate pair, which a Windows file name can hold.
TEST_F(DataFolderTest, ChoiceTheEightBitFileCannotHoldIsRefusedWithAMessage) {
    // This folder is never created, yet the message expected is the one about 8-bit text, not the
    // one about a missing folder.
    const QString chosen =
        base_.path() + QStringLiteral("/Kits ") + QChar(0xD800) + QStringLiteral(" 2024/GDB");
    ASSERT_FALSE(survivesEightBit(chosen));
    writeSettings(kInstalled);
    const auto form = start();
    openGdb(*form, chosen);

    ASSERT_EQ(errors_.messages().size(), 1);
    const QString& message = errors_.messages().front();
    EXPECT_TRUE(message.contains(QDir::toNativeSeparators(settingsFile())))
        << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("8-bit"))) << message.toStdString();
    EXPECT_FALSE(treeShown(*form));
    EXPECT_TRUE(test::sameBytes(kInstalled, readSettings()));
}

// A browser may return a typed path with a letter lost: a folder that is not there is named
// and not recorded.
TEST_F(DataFolderTest, ChoiceOfAFolderThatIsNotThereIsRefusedWithAMessage) {
    // The name ends in GDB, so it passes the naming rule and only the folder's absence can refuse
    // it.
    const QString chosen = base_.path() + QStringLiteral("/Kits/GDB");
    writeSettings(kInstalled);
    const auto form = start();
    openGdb(*form, chosen);

    ASSERT_EQ(errors_.messages().size(), 1);
    EXPECT_EQ(errors_.messages().front(),
              QDir::toNativeSeparators(chosen) +
                  QStringLiteral(" was not opened: there is no folder there."));
    EXPECT_FALSE(treeShown(*form));
    EXPECT_TRUE(test::sameBytes(kInstalled, readSettings()));
}

// An installed editor keeps setting.ini in the user's configuration folder, apart from the
// companion files.
TEST_F(DataFolderTest, SettingsFolderOfItsOwnHoldsTheChoiceAcrossStarts) {
    const QString chosen = makeFolder(QStringLiteral("Data/GDB"));
    const QString settingsFolder = makeFolder(QStringLiteral("config/Vestora"));
    {
        const auto form = start(settingsFolder);
        EXPECT_FALSE(treeShown(*form));
        openGdb(*form, chosen);
    }
    // With a settings folder given, the base folder must not receive a setting.ini of its own.
    EXPECT_FALSE(QFile::exists(settingsFile()));
    EXPECT_TRUE(test::sameBytes("\r\n" + entryLine(chosen) + "\r\n",
                                test::fileBytes(settingsFolder + QStringLiteral("/setting.ini"))));
    const auto form = start(settingsFolder);
    EXPECT_TRUE(treeShown(*form));
    EXPECT_EQ(test::folderTree(*form).rootFolder(), chosen);
    EXPECT_TRUE(errors_.messages().isEmpty());
}

TEST_F(DataFolderTest, FailedWriteNamesTheFileAndKeepsTheTree) {
    // Outside the base folder, which the last case takes away.
    const QTemporaryDir data;
    const QString chosen = data.filePath(QStringLiteral("GDB"));
    ASSERT_TRUE(QDir().mkpath(chosen));
    struct Case {
        const char* name;
        std::function<void()> breakWriting;
    };
    // The last case takes the base folder away, so it comes last.
    const Case cases[] = {
        {"folder where the file should be",
         [this] { ASSERT_TRUE(QDir(base_.path()).mkdir(QStringLiteral("setting.ini"))); }},
        {"base folder gone", [this] { ASSERT_TRUE(QDir(base_.path()).removeRecursively()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        errors_.clear();
        // Takes away the folder the previous case left, which would stop writeSettings(). On the
        // first pass there is none, and the result is ignored.
        QDir(base_.path()).rmdir(QStringLiteral("setting.ini"));
        writeSettings(kInstalled);
        const auto form = start();
        // Writing is broken only after the start has read a good file, so the one message expected
        // comes from the save.
        ASSERT_TRUE(QFile::remove(settingsFile()));
        c.breakWriting();
        openGdb(*form, chosen);
        ASSERT_EQ(errors_.messages().size(), 1);
        const QString& message = errors_.messages().front();
        EXPECT_TRUE(message.startsWith(QStringLiteral("Could not save ") +
                                       QDir::toNativeSeparators(settingsFile()) +
                                       QStringLiteral(": ")))
            << message.toStdString();
        // Text must follow the colon: the message has to carry a reason, not just the file's name.
        EXPECT_FALSE(message.endsWith(QStringLiteral(": "))) << message.toStdString();
        // The choice holds for the running window even though it could not be recorded.
        EXPECT_TRUE(treeShown(*form));
        EXPECT_EQ(test::folderTree(*form).rootFolder(), chosen);
    }
}

TEST_F(DataFolderTest, SettingsFileLinkedOutOfTheBaseFolderIsNotWrittenThrough) {
    const QString chosen = makeFolder(QStringLiteral("Data/GDB"));
    QTemporaryDir outside;
    const QString target = outside.filePath(QStringLiteral("setting.ini"));
    {
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(kInstalled), kInstalled.size());
    }
    ASSERT_TRUE(QFile::link(target, settingsFile()));
    const auto form = start();
    openGdb(*form, chosen);
    ASSERT_EQ(errors_.messages().size(), 1);
    EXPECT_TRUE(errors_.messages().front().startsWith(
        QStringLiteral("Could not save ") + QDir::toNativeSeparators(settingsFile()) +
        QStringLiteral(": it is a symbolic link to ")))
        << errors_.messages().front().toStdString();
    // Reading goes through the link, so this checks that the target outside is unchanged; the next
    // line checks that the link was not replaced by a plain file.
    EXPECT_EQ(readSettings(), kInstalled);
    EXPECT_TRUE(QFileInfo(settingsFile()).isSymLink());
}

} // namespace
} // namespace vestora
