// The data folder report window: its rows and summary over a small data folder with known
// faults and a kit of notes, problems alone until notes are asked for, filtering by text and
// kind and sorting, Cancel and closing during a big check, the CSV export, closing keys, and
// through the main window's menu, the double-click that loads a kit and shows the editor.
#include "check/ui/checkwindow.h"

#include "app/form1.h"
#include "check/ui/findingsmodel.h"
#include "fields/ui/fieldpanel.h"
#include "kitconfig/fieldtable.h"
#include "kitconfig/ui/kitdocument.h"
#include "kitconfig/ui/kitloader.h"
#include "sampledata/sampledata.h"
#include "settings/ui/foldertree.h"
#include "tests/qtsupport.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace vestora {
namespace {

// A fixture that cannot be opened comes back empty, which makeKit then reports.
QByteArray fixture(const char* name) {
    QFile file(QStringLiteral(VESTORA_SOURCE_DIR "/tests/data/check/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The small data folder: kit folders with one known fault each, one with a note alone, and
// one without any. One team's name holds a comma, a quote and a letter beyond ASCII, for the
// CSV.
const QString kOddTeam = QStringLiteral("uni/G\u00e4mma, \"B\"");

class CheckWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(temp_.isValid());
        gdb_ = temp_.filePath(QStringLiteral("TestGDB"));
        makeKit(QStringLiteral("uni/Alpha/ga"), "config.txt", fixture("clean.txt"));
        makeKit(QStringLiteral("uni/Alpha/gb"), "config.txt", fixture("value_beyond_list.txt"));
        makeKit(QStringLiteral("uni/Beta/ga"), "config.txt", fixture("missing_key.txt"));
        makeKit(QStringLiteral("uni/Beta/gb"), nullptr, {});
        makeKit(QStringLiteral("uni/Delta/ga"), "config.txt", fixture("byte_order_mark.txt"));
        makeKit(QStringLiteral("uni/Delta/gb"), "config.txt", fixture("hand_written_notes.txt"));
        makeKit(kOddTeam + QStringLiteral("/ga"), "CONFIG.TXT", fixture("clean.txt"));
    }

    void makeKit(const QString& folder, const char* fileName, const QByteArray& bytes) {
        const QString path = QDir(gdb_).filePath(folder);
        ASSERT_TRUE(QDir().mkpath(path));
        if (fileName != nullptr) {
            // None of the fixtures is empty, so no bytes means the file was not read; going on
            // would put a different fault into the kit.
            ASSERT_FALSE(bytes.isEmpty()) << "missing fixture";
            QFile file(QDir(path).filePath(QLatin1String(fileName)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            ASSERT_EQ(file.write(bytes), bytes.size());
        }
    }

    // Checks folder in window and lets the event loop run until the check has ended.
    static void checkToEnd(CheckWindow& window, const QString& folder) {
        // The spy listens before the check starts. wait needs the signal to come while it runs the
        // event loop, so the helper relies on the check not ending inside check itself.
        QSignalSpy ended(&window, &CheckWindow::checkEnded);
        window.check(folder);
        ASSERT_TRUE(ended.wait(20000));
    }

    // The table's rows as shown: kit folder | line | kind | key | editor shows.
    static QStringList shownRows(const CheckWindow& window) {
        // Asks the view for its model, so the rows come as the filter and the sorting leave them.
        const QAbstractItemModel* model = table(window)->model();
        QStringList rows;
        for (int row = 0; row < model->rowCount(); ++row) {
            QStringList cells;
            // The file text and the detail are left out to keep the expected rows short; an empty
            // cell still takes its place between the bars.
            for (const int column :
                 {FindingsModel::Folder, FindingsModel::Line, FindingsModel::Kind,
                  FindingsModel::Key, FindingsModel::Shown}) {
                cells += model->index(row, column).data().toString();
            }
            rows += cells.join(QStringLiteral(" | "));
        }
        return rows;
    }

    static QTableView* table(const CheckWindow& window) {
        return window.findChild<QTableView*>(QStringLiteral("Findings"));
    }
    static QString summary(const CheckWindow& window) {
        return window.findChild<QLabel*>(QStringLiteral("Summary"))->text();
    }
    static QCheckBox* showNotes(const CheckWindow& window) {
        return window.findChild<QCheckBox*>(QStringLiteral("ShowNotes"));
    }
    static QComboBox* kindFilter(const CheckWindow& window) {
        return window.findChild<QComboBox*>(QStringLiteral("KindFilter"));
    }
    static QStringList kindItems(const CheckWindow& window) {
        QStringList items;
        for (int i = 0; i < kindFilter(window)->count(); ++i) {
            items += kindFilter(window)->itemText(i);
        }
        return items;
    }

    QTemporaryDir temp_;
    QString gdb_;
    test::CapturedErrors errors_;
};

// In the order the folders are walked. The tests pick rows by position, such as 0 for the value
// not in the list and 3 for the byte-order mark, so a new row here shifts them.
const QStringList kExpectedRows = {
    QStringLiteral("uni/Alpha/gb | 9 | Value not in list | collar | 7"),
    QStringLiteral("uni/Beta/ga |  | Missing key | collar | (previous kit's value)"),
    QStringLiteral("uni/Beta/gb |  | No config.txt |  | "),
    QStringLiteral("uni/Delta/ga | 1 | Byte-order mark |  | "),
    kOddTeam + QStringLiteral("/ga |  | Kit file name case |  | "),
};

const QString kNoteRow = QStringLiteral("uni/Delta/gb | 1 | Unknown line |  | ");

TEST_F(CheckWindowTest, ShowsEveryProblemInWalkOrderAndTheSummary) {
    CheckWindow window(errors_.reporter());
    checkToEnd(window, gdb_);
    EXPECT_EQ(shownRows(window), kExpectedRows);
    EXPECT_EQ(summary(window),
              QStringLiteral("7 kit folders checked, 5 with problems: 5 problems, 1 note. "
                             "Showing 5 of 6 findings; hidden: 1 note."));
    EXPECT_FALSE(window.running());
    EXPECT_TRUE(window.findChild<QProgressBar*>(QStringLiteral("Progress"))->isHidden());
    EXPECT_TRUE(window.findChild<QPushButton*>(QStringLiteral("ExportCsv"))->isEnabled());
}

TEST_F(CheckWindowTest, FilterMatchesAnyColumnAndHeadersSortLinesAsNumbers) {
    CheckWindow window(errors_.reporter());
    checkToEnd(window, gdb_);
    auto* filter = window.findChild<QLineEdit*>(QStringLiteral("Filter"));
    // Applied when typing pauses...
    filter->setText(QStringLiteral("COLLAR"));
    EXPECT_TRUE(QTest::qWaitFor([&window] { return shownRows(window).size() == 2; }));
    EXPECT_EQ(shownRows(window), kExpectedRows.mid(0, 2));
    // ...or at once with Enter.
    filter->setText(QStringLiteral("delta"));
    QTest::keyClick(filter, Qt::Key_Return);
    EXPECT_EQ(shownRows(window), kExpectedRows.mid(3, 1));
    filter->setText(QStringLiteral("9"));
    QTest::keyClick(filter, Qt::Key_Return);
    EXPECT_EQ(shownRows(window), kExpectedRows.mid(0, 1));
    filter->clear();
    QTest::keyClick(filter, Qt::Key_Return);
    EXPECT_EQ(shownRows(window), kExpectedRows);

    table(window)->sortByColumn(FindingsModel::Line, Qt::DescendingOrder);
    EXPECT_EQ(shownRows(window).mid(0, 2), (QStringList{kExpectedRows[0], kExpectedRows[3]}));
    table(window)->sortByColumn(FindingsModel::Kind, Qt::AscendingOrder);
    EXPECT_EQ(shownRows(window).mid(0, 2), (QStringList{kExpectedRows[3], kExpectedRows[4]}));
}

TEST_F(CheckWindowTest, DataFolderThatIsGoneIsSaidInTheSummary) {
    CheckWindow window(errors_.reporter());
    const QString gone = temp_.filePath(QStringLiteral("GoneGDB"));
    checkToEnd(window, gone);
    EXPECT_EQ(shownRows(window), QStringList());
    EXPECT_TRUE(summary(window).startsWith(QStringLiteral("Could not check ")));
    EXPECT_TRUE(summary(window).contains(QStringLiteral("GoneGDB")));
}

TEST_F(CheckWindowTest, ExportWritesTheTableAsCsv) {
    QString csv = temp_.filePath(QStringLiteral("report.csv"));
    CheckWindow window(errors_.reporter(), nullptr,
                       [&csv](QWidget*, const QString&, const QString& suggested) {
                           EXPECT_TRUE(suggested.endsWith(QStringLiteral("TestGDB check.csv")));
                           return csv;
                       });
    checkToEnd(window, gdb_);
    auto* filter = window.findChild<QLineEdit*>(QStringLiteral("Filter"));
    filter->setText(QStringLiteral("ga"));
    QTest::keyClick(filter, Qt::Key_Return);
    window.exportCsv();
    EXPECT_TRUE(errors_.messages().isEmpty());
    // The window says where the rows went: the file dialog is gone by then.
    EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("Status"))->text(),
              QStringLiteral("Exported 3 rows to ") + QDir::toNativeSeparators(csv) +
                  QLatin1Char('.'));
    const QByteArray bom("\xEF\xBB\xBF");
    const QByteArray header("Kit folder,Line,Level,Kind,Key,File text,Editor shows,Detail\r\n");
    const QByteArray bytes = test::fileBytes(csv);
    ASSERT_TRUE(bytes.startsWith(bom + header)) << bytes.left(80).toStdString();
    const QList<QByteArray> lines = bytes.mid(bom.size() + header.size()).split('\n');
    ASSERT_EQ(lines.size(), 4); // three rows and the empty text after the last line end
    EXPECT_TRUE(
        lines[0].startsWith("uni/Beta/ga,,Problem,Missing key,collar,,(previous kit's value),"));
    EXPECT_TRUE(lines[1].startsWith("uni/Delta/ga,1,Problem,Byte-order mark,,"));
    // The comma and the quote of the team's name quoted, its letter in UTF-8.
    EXPECT_TRUE(lines[2].startsWith("\"uni/G\xC3\xA4mma, \"\"B\"\"/ga\",,Problem,Kit file name "
                                    "case,,CONFIG.TXT,,"))
        << lines[2].toStdString();
    for (const QByteArray& line : lines.mid(0, 3)) {
        EXPECT_TRUE(line.endsWith('\r'));
    }
}

TEST_F(CheckWindowTest, ExportThatCannotWriteNamesTheFileAndTheReason) {
    // A folder where the file should go: the write fails even for root.
    QString blocked = temp_.filePath(QStringLiteral("report.csv"));
    ASSERT_TRUE(QDir().mkpath(blocked));
    CheckWindow window(errors_.reporter(), nullptr,
                       [&blocked](QWidget*, const QString&, const QString&) { return blocked; });
    checkToEnd(window, gdb_);
    window.exportCsv();
    ASSERT_EQ(errors_.messages().size(), 1);
    const QString message = errors_.messages().front();
    EXPECT_TRUE(message.startsWith(QStringLiteral("Could not save ") +
                                   QDir::toNativeSeparators(blocked) + QStringLiteral(": ")))
        << message.toStdString();
    EXPECT_FALSE(message.endsWith(QStringLiteral(": ")));
    EXPECT_TRUE(QFileInfo(blocked).isDir());
    EXPECT_EQ(window.findChild<QLabel*>(QStringLiteral("Status"))->text(), QString());
}

// The notes come in at their place in the walk; the kind filter lists the kinds shown with
// their counts, and the summary says what each choice leaves out.
TEST_F(CheckWindowTest, ShowNotesAndTheKindFilterChangeTheRowsAndTheSummary) {
    CheckWindow window(errors_.reporter());
    checkToEnd(window, gdb_);
    const QString found =
        QStringLiteral("7 kit folders checked, 5 with problems: 5 problems, 1 note.");
    EXPECT_EQ(kindItems(window),
              (QStringList{QStringLiteral("All kinds (5)"), QStringLiteral("No config.txt (1)"),
                           QStringLiteral("Kit file name case (1)"),
                           QStringLiteral("Byte-order mark (1)"), QStringLiteral("Missing key (1)"),
                           QStringLiteral("Value not in list (1)")}));

    showNotes(window)->click();
    QStringList withNote = kExpectedRows;
    withNote.insert(4, kNoteRow);
    EXPECT_EQ(shownRows(window), withNote);
    EXPECT_EQ(summary(window), found + QStringLiteral(" Showing all 6 findings."));
    EXPECT_EQ(kindItems(window).front(), QStringLiteral("All kinds (6)"));
    EXPECT_EQ(kindItems(window).back(), QStringLiteral("Unknown line (1)"));
    // Pointing at the level says why the kind has it.
    const QAbstractItemModel* shown = table(window)->model();
    EXPECT_TRUE(shown->index(4, FindingsModel::Level)
                    .data(Qt::ToolTipRole)
                    .toString()
                    .startsWith(QStringLiteral("Note: a line the editor does not know")));

    kindFilter(window)->setCurrentIndex(kindFilter(window)->count() - 1);
    EXPECT_EQ(shownRows(window), QStringList{kNoteRow});
    EXPECT_EQ(summary(window),
              found + QStringLiteral(" Showing 1 of 6 findings; hidden: 5 by the filters."));

    // Hiding the notes again drops their kind from the filter, which falls back to all kinds.
    showNotes(window)->click();
    EXPECT_EQ(kindFilter(window)->currentText(), QStringLiteral("All kinds (5)"));
    EXPECT_EQ(shownRows(window), kExpectedRows);
    kindFilter(window)->setCurrentText(QStringLiteral("Missing key (1)"));
    EXPECT_EQ(shownRows(window), kExpectedRows.mid(1, 1));
    EXPECT_EQ(summary(window), found + QStringLiteral(" Showing 1 of 6 findings; hidden: 1 note, "
                                                      "4 by the filters."));
}

// A data folder whose kits hold notes alone is fine: no row until notes are asked for.
TEST_F(CheckWindowTest, DataFolderWithNotesAloneShowsNoRow) {
    const QString notes = temp_.filePath(QStringLiteral("NotesGDB"));
    for (const char* kit : {"uni/Alpha/ga", "uni/Alpha/gb"}) {
        const QString folder = QDir(notes).filePath(QLatin1String(kit));
        ASSERT_TRUE(QDir().mkpath(folder));
        QFile file(QDir(folder).filePath(QStringLiteral("config.txt")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(fixture("hand_written_notes.txt"));
    }
    CheckWindow window(errors_.reporter());
    checkToEnd(window, notes);
    EXPECT_EQ(shownRows(window), QStringList());
    EXPECT_EQ(summary(window),
              QStringLiteral("2 kit folders checked, 0 with problems: 0 problems, "
                             "2 notes. Showing 0 of 2 findings; hidden: 2 notes."));
    showNotes(window)->click();
    EXPECT_EQ(shownRows(window).size(), 2);
}

TEST_F(CheckWindowTest, FolderWithoutKitFoldersAsksWhetherItIsADataFolder) {
    const QString games = temp_.filePath(QStringLiteral("Games"));
    ASSERT_TRUE(QDir().mkpath(games + QStringLiteral("/Tools")));
    CheckWindow window(errors_.reporter());
    checkToEnd(window, games);
    EXPECT_EQ(summary(window), QStringLiteral("No kit folder found under ") +
                                   QDir::toNativeSeparators(games) +
                                   QStringLiteral(": is it a data folder?"));
}

// The kit folder column grows to the longest path, so the kit (ga, gb) at its end shows.
TEST_F(CheckWindowTest, KitFolderColumnHoldsTheWholePath) {
    const QString deep = QStringLiteral("uni/00042 Sporting Wanderers Athletic Club/ga");
    makeKit(deep, "config.txt", fixture("missing_key.txt"));
    CheckWindow window(errors_.reporter());
    window.show();
    checkToEnd(window, gdb_);
    const QTableView* view = table(window);
    EXPECT_GE(view->columnWidth(FindingsModel::Folder),
              view->fontMetrics().horizontalAdvance(deep));
}

TEST_F(CheckWindowTest, EscapeAndCtrlWCloseTheWindow) {
    for (const QKeyCombination key :
         {QKeyCombination(Qt::Key_Escape), QKeyCombination(Qt::ControlModifier, Qt::Key_W)}) {
        auto* window = new CheckWindow(test::failOnError());
        const QPointer<CheckWindow> alive(window);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        // From the filter box too, where the typing happens.
        QTest::keyClick(window->findChild<QLineEdit*>(QStringLiteral("Filter")), key.key(),
                        key.keyboardModifiers());
        EXPECT_TRUE(QTest::qWaitFor([&alive] { return alive.isNull(); }))
            << QKeySequence(key).toString().toStdString();
        delete alive.data();
    }
}

// A data folder big enough that a check is still going when the window reacts to it.
class BigCheckTest : public ::testing::Test {
protected:
    // Made once for both tests, since 750 teams with 4 kits each are 3000 folders and take time to
    // write.
    static void SetUpTestSuite() {
        big_ = std::make_unique<QTemporaryDir>();
        gdb_ = big_->filePath(QStringLiteral("BigGDB"));
        sampledata::makeDataFolder(QFileInfo(gdb_).filesystemFilePath(),
                                   sampledata::Plan{.teams = 750, .kitsPerTeam = 4});
    }
    // Removes the folder as soon as the suite is done and does not leave it to the destruction of
    // statics at exit.
    static void TearDownTestSuite() { big_.reset(); }

    static std::unique_ptr<QTemporaryDir> big_;
    static QString gdb_;
};
std::unique_ptr<QTemporaryDir> BigCheckTest::big_;
QString BigCheckTest::gdb_;

// Counts the event loop's turns while it lives.
class Ticks {
public:
    // A timer with interval 0 fires each time the event loop has dealt with its other events, so
    // the count grows only while the loop is turning.
    Ticks() {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] { ++count_; });
        timer_.start();
    }
    [[nodiscard]] int count() const { return count_; }

private:
    // Both sender and owner of the connection: it ends with this object, so the lambda is not
    // called with a dead this.
    QTimer timer_;
    int count_ = 0;
};

// BigCheckTest does not derive from CheckWindowTest and so cannot use its summary helper.
QString summaryOf(const CheckWindow& window) {
    return window.findChild<QLabel*>(QStringLiteral("Summary"))->text();
}

TEST_F(BigCheckTest, CancelStopsTheCheckWhileTheWindowKeepsWorking) {
    CheckWindow window(test::failOnError());
    window.show();
    QSignalSpy ended(&window, &CheckWindow::checkEnded);
    auto* cancel = window.findChild<QPushButton*>(QStringLiteral("Cancel"));
    const Ticks ticks;
    window.check(gdb_);
    EXPECT_TRUE(window.running());
    EXPECT_TRUE(cancel->isVisible());
    EXPECT_FALSE(window.findChild<QPushButton*>(QStringLiteral("ExportCsv"))->isEnabled());
    // Cancel once the window has counted the first kit folders checked.
    ASSERT_TRUE(QTest::qWaitFor(
        [&window] { return summaryOf(window).contains(QStringLiteral(" checked")); }, 20000));
    QTest::mouseClick(cancel, Qt::LeftButton);
    ASSERT_TRUE(ended.wait(20000));

    const QString text = summaryOf(window);
    EXPECT_TRUE(text.startsWith(QStringLiteral("Stopped. "))) << text.toStdString();
    EXPECT_FALSE(text.startsWith(QStringLiteral("Stopped. 3000 "))) << text.toStdString();
    EXPECT_GT(ticks.count(), 0);
    EXPECT_FALSE(window.running());
    EXPECT_TRUE(cancel->isHidden());
}

TEST_F(BigCheckTest, ClosingTheWindowStopsTheCheck) {
    auto* window = new CheckWindow(test::failOnError());
    const QPointer<CheckWindow> alive(window);
    window->show();
    window->check(gdb_);
    window->close();
    EXPECT_TRUE(QTest::qWaitFor([&alive] { return alive.isNull(); }));
}

// Through the main window: the menu item, the data folder it checks, and the double-click.
class CheckMenuTest : public CheckWindowTest {
protected:
    void SetUp() override {
        CheckWindowTest::SetUp();
        ASSERT_TRUE(base_.isValid());
        form_ = std::make_unique<Form1>(base_.path(), QString(), test::testServices(errors_));
    }

    void triggerCheck() {
        auto* action = form_->findChild<QAction*>(QStringLiteral("CheckDataFolder"));
        ASSERT_NE(action, nullptr);
        action->trigger();
    }

    // Declared before form_ and so destroyed after it, which keeps the folder in place while the
    // main window shuts down.
    QTemporaryDir base_;
    std::unique_ptr<Form1> form_;
};

TEST_F(CheckMenuTest, FileMenuHoldsTheItemBetweenOpenAndExit) {
    const auto* file = form_->menuBar()->findChild<QMenu*>(QStringLiteral("File"));
    ASSERT_NE(file, nullptr);
    QStringList items;
    for (const QAction* action : file->actions()) {
        items += action->text() + QLatin1Char('\t') + action->shortcut().toString();
    }
    EXPECT_EQ(items,
              (QStringList{QStringLiteral("Open GDB\tCtrl+O"),
                           QStringLiteral("&Recent Data Folders\t"), QStringLiteral("Save\tCtrl+S"),
                           QStringLiteral("Check data folder\u2026\tCtrl+Shift+C"),
                           QStringLiteral("Exit\tF4")}));
}

TEST_F(CheckMenuTest, WithoutADataFolderSaysHowToOpenOne) {
    triggerCheck();
    ASSERT_EQ(errors_.messages().size(), 1);
    EXPECT_TRUE(errors_.messages().front().contains(QStringLiteral("File > Open GDB")));
    // The message comes in place of the window, so no empty report is left open.
    EXPECT_EQ(form_->findChild<CheckWindow*>(), nullptr);
}

TEST_F(CheckMenuTest, DoubleClickedRowSelectsAndLoadsItsKit) {
    test::folderTree(*form_).setRootFolder(gdb_);
    triggerCheck();
    auto* window = form_->findChild<CheckWindow*>(QStringLiteral("CheckWindow"));
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    QSignalSpy ended(window, &CheckWindow::checkEnded);
    ASSERT_TRUE(ended.wait(20000));
    ASSERT_EQ(shownRows(*window), kExpectedRows);

    // The value beyond the collar's list: the row tells what the editor shows once loaded.
    QTableView* view = table(*window);
    const QRect cell = view->visualRect(view->model()->index(0, FindingsModel::Kind));
    // A double-click as the platform delivers it: a click, then the double-click event.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(test::folderTree(*form_).selectedFolder(),
              QDir(gdb_).filePath(QStringLiteral("uni/Alpha/gb")));
    // The kit is read beside the window.
    const auto* loader = form_->findChild<KitLoader*>();
    ASSERT_TRUE(QTest::qWaitFor([loader] { return !loader->isLoading(); }, 20000));
    EXPECT_EQ(test::fieldPanel(*form_).editorText(kitField("collar")),
              view->model()->index(0, FindingsModel::Shown).data().toString());
    EXPECT_TRUE(errors_.messages().isEmpty());

    // The menu item again while the window is open checks anew in the same window.
    triggerCheck();
    EXPECT_EQ(form_->findChildren<CheckWindow*>().size(), 1);
}

// The kit loaded from the report is shown: the editor comes in front of the report.
TEST_F(CheckMenuTest, DoubleClickedRowBringsTheEditorToTheFront) {
    test::folderTree(*form_).setRootFolder(gdb_);
    form_->show();
    triggerCheck();
    auto* window = form_->findChild<CheckWindow*>(QStringLiteral("CheckWindow"));
    ASSERT_NE(window, nullptr);
    QSignalSpy ended(window, &CheckWindow::checkEnded);
    ASSERT_TRUE(ended.wait(20000));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));

    QTableView* view = table(*window);
    const QRect cell = view->visualRect(view->model()->index(1, FindingsModel::Kind));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == form_.get(); }));
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(test::folderTree(*form_).selectedFolder(),
              QDir(gdb_).filePath(QStringLiteral("uni/Beta/ga")));
}

#ifndef _WIN32 // names are bytes only here
// A kit below a folder whose name is not UTF-8 is shown with replacement characters; its row
// names no folder the tree holds, so a double-click says why it opens nothing.
TEST_F(CheckMenuTest, RowOfAFolderWhoseNameIsNotUtf8SaysWhyItCannotBeOpened) {
    const QByteArray team = QFile::encodeName(gdb_) + "/uni/Espa\xF1"
                                                      "a";
    ASSERT_EQ(::mkdir(team.constData(), 0755), 0);
    ASSERT_EQ(::mkdir((team + "/ga").constData(), 0755), 0);
    // QTemporaryDir cannot remove what Qt cannot list.
    const auto removeTeam =
        qScopeGuard([&team] { std::filesystem::remove_all(team.toStdString()); });
    std::ofstream(team.toStdString() + "/ga/config.txt") << "collar = 2\n";
    test::folderTree(*form_).setRootFolder(gdb_);
    triggerCheck();
    auto* window = form_->findChild<CheckWindow*>(QStringLiteral("CheckWindow"));
    ASSERT_NE(window, nullptr);
    QSignalSpy ended(window, &CheckWindow::checkEnded);
    ASSERT_TRUE(ended.wait(20000));

    QTableView* view = table(*window);
    const QModelIndexList rows =
        view->model()->match(view->model()->index(0, FindingsModel::Kind), Qt::DisplayRole,
                             findingKindTitle(FindingKind::NameNotUtf8));
    ASSERT_EQ(rows.size(), 1);
    const QRect cell = view->visualRect(rows.front());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, cell.center());
    ASSERT_EQ(errors_.messages().size(), 1);
    EXPECT_EQ(errors_.messages().front(),
              QStringLiteral("uni/Espa\uFFFDa/ga cannot be opened: a folder name on its path is "
                             "not valid UTF-8 (shown here with \uFFFD). Rename the folder, then "
                             "check the data folder again."));
    EXPECT_EQ(test::folderTree(*form_).selectedFolder(), QString());
}
#endif

TEST_F(CheckMenuTest, RowOfADataFolderNoLongerOpenLoadsNothing) {
    test::folderTree(*form_).setRootFolder(gdb_);
    triggerCheck();
    auto* window = form_->findChild<CheckWindow*>(QStringLiteral("CheckWindow"));
    ASSERT_NE(window, nullptr);
    QSignalSpy ended(window, &CheckWindow::checkEnded);
    ASSERT_TRUE(ended.wait(20000));
    const QString other = temp_.filePath(QStringLiteral("OtherGDB"));
    ASSERT_TRUE(QDir().mkpath(other));
    test::folderTree(*form_).setRootFolder(other);

    QTableView* view = table(*window);
    const QRect cell = view->visualRect(view->model()->index(0, FindingsModel::Kind));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(test::folderTree(*form_).selectedFolder(), QString());
    EXPECT_EQ(form_->findChild<KitDocument*>()->folder(), QString());
    ASSERT_EQ(errors_.messages().size(), 1);
    EXPECT_TRUE(errors_.messages().front().contains(QDir::toNativeSeparators(gdb_)));
}

} // namespace
} // namespace vestora
