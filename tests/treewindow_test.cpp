// The tree's side of the main window: the filter box above the tree, the tree and the kit
// coming back at the next start, File > Recent Data Folders, and F6 between the window's parts.
#include "app/form1.h"
#include "app/sessionstate.h"
#include "fields/ui/fieldpanel.h"
#include "kitconfig/fieldtable.h"
#include "kitconfig/ui/kitdocument.h"
#include "kitconfig/ui/kitloader.h"
#include "settings/ui/datafolder.h"
#include "settings/ui/foldertree.h"
#include "tests/kitwindow.h"
#include "tests/qtsupport.h"
#include "tests/stallmeter.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <utility>
#include <vector>

namespace vestora {
namespace {

using test::waitUntilListed;
using test::writeBytes;

// A portable folder whose setting.ini records a data folder of teams, started as the program
// starts: a window, and its start-up tick that shows the data folder.
class TreeWindow : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(base_.isValid() && data_.isValid());
        ASSERT_TRUE(QDir(base_.path()).mkpath(QStringLiteral("Temp")));
        ASSERT_TRUE(QFile::copy(QStringLiteral(VESTORA_SOURCE_DIR "/Temp/config.txt"),
                                base_.filePath(QStringLiteral("Temp/config.txt"))));
        ASSERT_TRUE(QFile::copy(QStringLiteral(VESTORA_SOURCE_DIR "/Temp/Skin.skn"),
                                base_.filePath(QStringLiteral("Temp/Skin.skn"))));
        ASSERT_TRUE(QDir().mkpath(uni()));
        record(gdb());
    }

    [[nodiscard]] QString gdb() const { return data_.filePath(QStringLiteral("UniGDB")); }
    [[nodiscard]] QString uni() const { return gdb() + QStringLiteral("/uni"); }

    // setting.ini records folder as the data folder.
    void record(const QString& folder) const {
        writeBytes(base_.filePath(QStringLiteral("setting.ini")),
                   "\r\n'" + QDir::toNativeSeparators(folder).toLocal8Bit() +
                       QByteArray(1, QDir::separator().toLatin1()) + "'\r\n");
    }

    // A kit folder under uni/ whose kit file gives collar.
    QString makeKit(const QString& name, int collar = 1) const {
        QString folder = uni() + QLatin1Char('/') + name;
        EXPECT_TRUE(QDir().mkpath(folder));
        writeBytes(folder + QStringLiteral("/config.txt"),
                   "collar = " + QByteArray::number(collar) + "\r\n");
        return folder;
    }

    // A start of the program; unless told otherwise, until the tree shows the data folder.
    void start(bool showsTree = true) {
        window_.reset();
        window_ = std::make_unique<Form1>(base_.path(), QString(),
                                          test::testServices(errors_, &browser_));
        loads_ = std::make_unique<QSignalSpy>(window_->findChild<KitLoader*>(), &KitLoader::loaded);
        window_->show();
        QApplication::setActiveWindow(window_.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
        ASSERT_TRUE(QTest::qWaitFor([this] { return !test::timer1(*window_).isActive(); }));
        ASSERT_EQ(!tree().isHidden(), showsTree);
    }

    // As a click on the folder's arrow.
    void open(const QString& folder) {
        waitUntilListed(tree(), folder);
        tree().expand(tree().indexOf(folder));
    }

    void select(const QString& folder) {
        waitUntilListed(tree(), folder);
        const qsizetype loads = loads_->count();
        tree().selectFolder(folder);
        ASSERT_TRUE(QTest::qWaitFor([&] { return loads_->count() > loads; }, 20000));
    }

    [[nodiscard]] FolderTree& tree() const { return test::folderTree(*window_); }
    [[nodiscard]] QLineEdit* filter() const {
        return window_->findChild<QLineEdit*>(QStringLiteral("TreeFilter"));
    }
    [[nodiscard]] QComboBox* collar() const {
        return window_->findChild<QComboBox*>(QStringLiteral("ComboBox8"));
    }
    [[nodiscard]] QMenu* recentMenu() const {
        return window_->findChild<QMenu*>(QStringLiteral("RecentDataFolders"));
    }
    // The recent data folders as the menu shows them when opened: caption and whether it
    // can be chosen.
    [[nodiscard]] std::vector<std::pair<QString, bool>> recentShown() const {
        emit recentMenu()->aboutToShow();
        std::vector<std::pair<QString, bool>> shown;
        for (const QAction* action : recentMenu()->actions()) {
            shown.emplace_back(action->text(), action->isEnabled());
        }
        return shown;
    }

    // "Open GDB", the browser answering folder.
    void openGdb(const QString& folder) {
        browser_.answer = [folder](QWidget*, const QString&, const QString&) { return folder; };
        window_->findChild<QAction*>(QStringLiteral("Open"))->trigger();
    }

    QTemporaryDir base_;
    QTemporaryDir data_;
    test::CapturedErrors errors_;
    test::AnsweredBrowser browser_;
    test::AnsweredQuestions questions_;
    std::unique_ptr<Form1> window_;
    std::unique_ptr<QSignalSpy> loads_;
};

TEST_F(TreeWindow, FilterBoxSitsAboveTheTreeAndShowsWithIt) {
    makeKit(QStringLiteral("Arsenal/ga"));
    record(data_.filePath(QStringLiteral("GoneGDB")));
    // No data folder: neither the tree nor its filter.
    start(false);
    EXPECT_TRUE(filter()->isHidden());

    openGdb(gdb());
    EXPECT_TRUE(filter()->isVisible());
    EXPECT_FALSE(filter()->placeholderText().isEmpty());
    EXPECT_TRUE(filter()->isClearButtonEnabled());
    const QRect box = filter()->geometry();
    const QRect area = tree().geometry();
    EXPECT_EQ(box.left(), area.left());
    EXPECT_EQ(box.width(), area.width());
    EXPECT_LT(box.bottom(), area.top());
    EXPECT_EQ(box.top(), 0);
}

TEST_F(TreeWindow, CtrlFComesToTheFilterAndEscEmptiesIt) {
    makeKit(QStringLiteral("Arsenal/ga"));
    makeKit(QStringLiteral("Barnet/ga"));
    start();
    waitUntilListed(tree(), uni() + QStringLiteral("/Barnet"));
    tree().setFocus();
    QTest::keyClick(window_.get(), Qt::Key_F, Qt::ControlModifier);
    ASSERT_EQ(QApplication::focusWidget(), filter());

    QTest::keyClicks(filter(), QStringLiteral("barn"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return tree().nameFilter() == QStringLiteral("barn"); }));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return tree().indexOf(uni() + QStringLiteral("/Arsenal")) == QModelIndex(); }));
    EXPECT_TRUE(tree().indexOf(uni() + QStringLiteral("/Barnet")).isValid());

    QTest::keyClick(filter(), Qt::Key_Escape);
    EXPECT_EQ(filter()->text(), QString());
    EXPECT_EQ(tree().nameFilter(), QString());
    EXPECT_EQ(tree().model()->rowCount(tree().indexOf(uni())), 2);

    // Down goes on into the tree.
    QTest::keyClick(window_.get(), Qt::Key_F, Qt::ControlModifier);
    QTest::keyClick(filter(), Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), &tree());
}

// 10,000 kit folders in one team, listed; typing into the filter leaves the event loop turning
// between keys, and the tree ends showing the matches.
TEST_F(TreeWindow, TypingInTheFilterKeepsTheWindowAnswering) {
    const QString team = uni() + QStringLiteral("/Big Team");
    for (int i = 0; i < 10000; ++i) {
        ASSERT_TRUE(
            QDir().mkpath(team + QStringLiteral("/kit %1").arg(i, 5, 10, QLatin1Char('0'))));
    }
    start();
    open(uni());
    QSignalSpy loaded(tree().fileSystemModel(), &QFileSystemModel::directoryLoaded);
    open(team);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return tree().model()->rowCount(tree().indexOf(team)) == 10000; }, 20000));

    filter()->setFocus();
    test::StallMeter meter;
    meter.start();
    const QString typed = QStringLiteral("kit 0999");
    for (const QChar letter : typed) {
        QTest::keyClick(filter(), letter.toLatin1());
        QTest::qWait(30);
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return tree().nameFilter() == typed; }));
    QTest::qWait(50);
    meter.stop();
    std::cout << "longest stall " << meter.longestStallMs() << " ms\n";
    // The loop turned between the keys, many times over.
    EXPECT_GT(meter.ticks(), 2 * typed.size());
    EXPECT_EQ(tree().model()->rowCount(tree().indexOf(team)), 10);
    EXPECT_TRUE(tree().isExpanded(tree().indexOf(team)));
}

// The folders opened and the kit loaded come back at the next start, the kit read again; a
// folder gone since is skipped without a word.
TEST_F(TreeWindow, OpenedFoldersAndTheLoadedKitComeBackAtTheNextStart) {
    const QString kit = makeKit(QStringLiteral("Barnet/gk"), 33);
    makeKit(QStringLiteral("Arsenal/ga"));
    const QString gone = makeKit(QStringLiteral("Colchester/ga"));
    start();
    open(uni());
    open(uni() + QStringLiteral("/Colchester"));
    open(uni() + QStringLiteral("/Barnet"));
    select(kit);
    ASSERT_EQ(collar()->currentText(), QStringLiteral("33"));
    EXPECT_TRUE(window_->close());
    ASSERT_TRUE(QDir(QFileInfo(gone).path()).removeRecursively());
    // setting.ini is as it was: the state is kept apart from it.
    const QByteArray settings = test::fileBytes(base_.filePath(QStringLiteral("setting.ini")));

    start();
    ASSERT_TRUE(QTest::qWaitFor([this] { return loads_->count() > 0; }, 20000));
    EXPECT_EQ(tree().selectedFolder(), kit);
    EXPECT_EQ(collar()->currentText(), QStringLiteral("33"));
    EXPECT_EQ(tree().expandedFolders(),
              (QStringList{QStringLiteral("uni"), QStringLiteral("uni/Barnet")}));
    EXPECT_TRUE(errors_.messages().isEmpty()) << errors_.messages().join(u'\n').toStdString();
    EXPECT_TRUE(
        test::sameBytes(settings, test::fileBytes(base_.filePath(QStringLiteral("setting.ini")))));

    // Kept for the data folder it was seen in: another data folder opens as it is.
    const QString other = data_.filePath(QStringLiteral("OtherGDB"));
    ASSERT_TRUE(QDir().mkpath(other + QStringLiteral("/uni")));
    openGdb(other);
    EXPECT_TRUE(window_->close());
    start();
    EXPECT_EQ(tree().rootFolder(), other);
    QTest::qWait(100);
    EXPECT_EQ(loads_->count(), 0);
    EXPECT_EQ(tree().expandedFolders(), QStringList());
}

TEST_F(TreeWindow, RecentDataFoldersListTheLastEightMostRecentFirst) {
    start();
    QStringList folders;
    for (int i = 0; i < 10; ++i) {
        folders.append(data_.filePath(QStringLiteral("Data %1 GDB").arg(i)));
        ASSERT_TRUE(QDir().mkpath(folders.back()));
        openGdb(folders.back());
    }
    // The one shown at start came first; a folder opened twice is listed once.
    openGdb(folders[7]);
    const auto caption = [](int number, const QString& folder) {
        return QStringLiteral("&%1 %2").arg(number).arg(QDir::toNativeSeparators(folder));
    };
    std::vector<std::pair<QString, bool>> expected;
    int number = 0;
    for (const int i : {7, 9, 8, 6, 5, 4, 3, 2}) {
        expected.emplace_back(caption(++number, folders[i]), true);
    }
    EXPECT_EQ(recentShown(), expected);

    // A folder gone since is shown greyed, with its path; kept at the next start.
    ASSERT_TRUE(QDir(folders[5]).removeRecursively());
    expected[4].second = false;
    EXPECT_TRUE(window_->close());
    start();
    EXPECT_EQ(tree().rootFolder(), folders[7]);
    EXPECT_EQ(recentShown(), expected);
    EXPECT_EQ(window_->findChild<SessionState*>()->recentDataFolders().size(),
              SessionState::kMostRecent);

    // Choosing one opens it as Open GDB does and puts it first.
    recentMenu()->actions().at(2)->trigger();
    EXPECT_EQ(tree().rootFolder(), folders[8]);
    EXPECT_EQ(tree().selectedFolder(), QString());
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return recentShown().front().first == caption(1, folders[8]); }));
    EXPECT_TRUE(errors_.messages().isEmpty());
}

// Choosing a recent folder asks about unsaved changes as Open GDB does; Cancel keeps all.
TEST_F(TreeWindow, ChoosingARecentFolderAsksAboutUnsavedChanges) {
    const QString kit = makeKit(QStringLiteral("Barnet/gk"), 33);
    const QString other = data_.filePath(QStringLiteral("OtherGDB"));
    ASSERT_TRUE(QDir().mkpath(other));
    start();
    openGdb(other);
    openGdb(gdb());
    select(kit);
    collar()->setCurrentIndex(40);
    ASSERT_TRUE(window_->findChild<KitDocument*>()->isModified());

    questions_.queue(QMessageBox::Cancel);
    ASSERT_EQ(recentShown().size(), 2U);
    recentMenu()->actions().at(1)->trigger();
    ASSERT_EQ(questions_.asked().size(), 1);
    EXPECT_TRUE(questions_.asked().front().contains(QStringLiteral("Save changes to")))
        << questions_.asked().front().toStdString();
    EXPECT_EQ(tree().rootFolder(), gdb());
    EXPECT_EQ(collar()->currentText(), QStringLiteral("40"));

    ASSERT_EQ(recentShown().size(), 2U);
    recentMenu()->actions().at(1)->trigger(); // Discard, the standing answer
    EXPECT_EQ(questions_.asked().size(), 2);
    EXPECT_EQ(tree().rootFolder(), other);
}

TEST_F(TreeWindow, F6MovesBetweenTheTreeTheFieldsAndThePictures) {
    const QString kit = makeKit(QStringLiteral("Barnet/gk"));
    QImage picture(8, 8, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(kit + QStringLiteral("/front.png")));
    start();
    open(uni());
    open(uni() + QStringLiteral("/Barnet"));
    select(kit);
    auto* pictures = window_->findChild<QWidget*>(QStringLiteral("Quorin_AlphaImage1"));
    ASSERT_TRUE(QTest::qWaitFor([&] {
        const auto* strip = window_->findChild<QWidget*>(QStringLiteral("KitPictures"));
        return strip && strip->isVisible();
    }));
    const KitField* first = nullptr;
    for (const KitField& field : kKitFields) {
        if (field.row == 1) {
            first = &field;
        }
    }
    ASSERT_NE(first, nullptr);
    auto* firstRow = window_->findChild<QWidget*>(test::designName(first->editor));

    tree().setFocus();
    const auto press = [this](Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6, modifiers);
        return QApplication::focusWidget();
    };
    EXPECT_EQ(press(), firstRow);
    EXPECT_EQ(press()->objectName(), QStringLiteral("KitPictures"));
    EXPECT_EQ(press(), &tree());
    EXPECT_TRUE(pictures->isAncestorOf(press(Qt::ShiftModifier)));
    EXPECT_EQ(press(Qt::ShiftModifier), firstRow);
    EXPECT_EQ(press(Qt::ShiftModifier), &tree());
    // From the filter box, which belongs to the tree's part, on to the fields.
    filter()->setFocus();
    EXPECT_EQ(press(), firstRow);
}

} // namespace
} // namespace vestora
