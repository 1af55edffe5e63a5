// The folder tree on a real data folder: kit folders nested deeper than the tree is wide, rows
// in order from the first moment, arrows only where folders are, the name filter.
#include "settings/ui/foldertree.h"

#include "settings/ui/subfolders.h"
#include "tests/qtsupport.h"

#include <QCollator>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileSystemModel>
#include <QLocale>
#include <QPersistentModelIndex>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string_view>

namespace vestora {
namespace {

TEST(FolderTreeTest, KitFolderDeeperThanTheTreeIsWideCanBeScrolledToAndClicked) {
    QTemporaryDir data;
    ASSERT_TRUE(data.isValid());
    const QString gdb = data.filePath(QStringLiteral("UniGDB"));
    QString deepest = gdb + QStringLiteral("/uni");
    for (int level = 1; level <= 14; ++level) {
        deepest += QStringLiteral("/Level %1 Team of the Northern League").arg(level);
    }
    deepest += QStringLiteral("/kit1");
    ASSERT_TRUE(QDir().mkpath(deepest));
    const QString other = gdb + QStringLiteral("/uni/Aberdeen");
    ASSERT_TRUE(QDir().mkpath(other));

    // As wide as in the main window.
    FolderTree tree;
    tree.resize(265, 625);
    tree.setRootFolder(gdb);
    tree.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tree));
    const QRect inView = tree.viewport()->rect();

    // While only short names show, nothing scrolls and a selected row is marked across.
    tree.selectFolder(other);
    QScrollBar* sideways = tree.horizontalScrollBar();
    EXPECT_EQ(sideways->maximum(), 0);
    EXPECT_GE(tree.visualRect(tree.currentIndex()).right(), inView.right());

    // Selecting the deep one opens its parents and brings its name into view.
    tree.selectFolder(deepest);
    const QPersistentModelIndex deep = tree.currentIndex();
    EXPECT_GT(sideways->maximum(), 0);
    EXPECT_TRUE(inView.contains(tree.visualRect(tree.currentIndex()).topLeft()));

    // The user goes back to a short name, scrolls to the far end and clicks the deep folder.
    tree.selectFolder(other);
    EXPECT_EQ(sideways->value(), 0);
    sideways->setValue(sideways->maximum());
    const QRect name(tree.visualRect(deep).topLeft(), tree.sizeHintForIndex(deep));
    ASSERT_TRUE(inView.contains(name)) << "the deep folder's name is out of view";
    QSignalSpy selected(&tree, &FolderTree::folderSelected);
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, name.center());

    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(selected.front().front().toString(), deepest);
    EXPECT_EQ(tree.visualRect(deep).topLeft(), name.topLeft()) << "the view moved after the click";
}

// The names under parent as the tree shows them, top to bottom.
QStringList shownNames(const QAbstractItemModel& model, const QModelIndex& parent) {
    QStringList names;
    for (int row = 0; row < model.rowCount(parent); ++row) {
        names.append(model.index(row, 0, parent).data().toString());
    }
    return names;
}

class TreeOnDataFolder : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(data_.isValid());
        tree_.resize(265, 600);
        // Numbers in names go by value where the language sorts so, not in the C locale the
        // tests may run in.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    void TearDown() override { QLocale::setDefault(QLocale::system()); }

    QString make(const QString& relative) {
        QString path = gdb() + QLatin1Char('/') + relative;
        EXPECT_TRUE(QDir().mkpath(path)) << path.toStdString();
        return path;
    }
    [[nodiscard]] QString gdb() const { return data_.filePath(QStringLiteral("UniGDB")); }

    // Roots the tree at the data folder, shows it and waits until its folders are listed.
    void show() {
        tree_.setRootFolder(gdb());
        // The listing is reported through the event loop, so not before the spy.
        QSignalSpy loaded(tree_.fileSystemModel(), &QFileSystemModel::directoryLoaded);
        tree_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&tree_));
        ASSERT_TRUE(QTest::qWaitFor([&] { return wasListed(loaded, gdb()); }, 10000));
    }

    // Whether loaded (a spy on the file system model's directoryLoaded) saw folder listed.
    static bool wasListed(const QSignalSpy& loaded, const QString& folder) {
        return std::any_of(loaded.begin(), loaded.end(), [&](const QList<QVariant>& arguments) {
            return arguments.front().toString() == folder;
        });
    }

    // Opens folder as a click on its arrow does, and waits until it is listed.
    // A folder listed before (the tree lists ahead what it shows) only opens.
    void open(const QString& folder) {
        QSignalSpy loaded(tree_.fileSystemModel(), &QFileSystemModel::directoryLoaded);
        QFileSystemModel& files = *tree_.fileSystemModel();
        const bool listedBefore = !files.canFetchMore(files.index(folder));
        tree_.expand(tree_.indexOf(folder));
        ASSERT_TRUE(listedBefore ||
                    QTest::qWaitFor([&] { return wasListed(loaded, folder); }, 10000))
            << folder.toStdString();
    }

    [[nodiscard]] QStringList shown(const QString& folder) const {
        return shownNames(*tree_.model(), tree_.indexOf(folder));
    }
    [[nodiscard]] bool arrow(const QString& folder) const {
        return tree_.model()->hasChildren(tree_.indexOf(folder));
    }

    QTemporaryDir data_;
    FolderTree tree_;
};

// Opening a team of many kits never shows its rows out of order, at any turn of the event
// loop, and numbers within names go by value.
TEST_F(TreeOnDataFolder, RowsStandInOrderAtEveryTurnOfTheEventLoop) {
    constexpr int kKits = 2000;
    const QString team = make(QStringLiteral("uni/Team"));
    // Made in a scrambled order, in both letter cases, so the file system lists them so too.
    QStringList expected;
    for (int i = 0; i < kKits; ++i) {
        const int n = (i * 1543) % kKits;
        const QString name = QStringLiteral("%1 %2")
                                 .arg(n % 2 ? QStringLiteral("Kit") : QStringLiteral("kit"))
                                 .arg(n);
        ASSERT_TRUE(QDir(team).mkdir(name));
        expected.append(name);
    }
    QCollator collator;
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(expected.begin(), expected.end(),
              [&](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
    EXPECT_EQ(expected.mid(0, 3), (QStringList{QStringLiteral("kit 0"), QStringLiteral("Kit 1"),
                                               QStringLiteral("kit 2")}));
    show();
    open(gdb() + QStringLiteral("/uni"));

    QAbstractItemModel& model = *tree_.model();
    bool changed = true;
    const auto mark = [&changed] { changed = true; };
    QObject::connect(&model, &QAbstractItemModel::rowsInserted, &tree_, mark);
    QObject::connect(&model, &QAbstractItemModel::layoutChanged, &tree_, mark);
    QObject::connect(&model, &QAbstractItemModel::rowsMoved, &tree_, mark);
    tree_.expand(tree_.indexOf(team));
    int turns = 0;
    int checks = 0;
    QElapsedTimer waited;
    waited.start();
    QStringList names;
    while (names.size() < kKits && waited.elapsed() < 20000) {
        QCoreApplication::processEvents();
        ++turns;
        if (!changed) {
            continue;
        }
        changed = false;
        ++checks;
        names = shown(team);
        for (qsizetype row = 1; row < names.size(); ++row) {
            ASSERT_LT(collator.compare(names[row - 1], names[row]), 0)
                << "turn " << turns << ": " << names[row - 1].toStdString() << " above "
                << names[row].toStdString();
        }
    }
    EXPECT_EQ(names, expected);
    EXPECT_GT(checks, 0);
}

// A kit folder (files only) has no arrow, before and after it is opened; a team has one
// until opened, whether or not it was listed. Where the file system keeps no count of
// sub-folders (Windows), the answer comes from a listing beside the window, so it is waited
// for; elsewhere it is there at once.
TEST_F(TreeOnDataFolder, FolderWithoutFoldersShowsNoArrow) {
    const QString kit = make(QStringLiteral("uni/Arsenal/ga"));
    test::writeBytes((kit + QStringLiteral("/config.txt")).toStdString(), "collar = 1\n");
    test::writeBytes((kit + QStringLiteral("/shirt.png")).toStdString(), "png");
    const QString hiddenOnly = make(QStringLiteral("uni/Arsenal/pa/.thumbnails"));
    make(QStringLiteral("uni/Barnet/ga"));
    const QString empty = make(QStringLiteral("uni/Empty"));
    show();
    open(gdb() + QStringLiteral("/uni"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !arrow(empty); }));
    EXPECT_TRUE(arrow(gdb() + QStringLiteral("/uni/Arsenal")));
    EXPECT_TRUE(arrow(gdb() + QStringLiteral("/uni/Barnet")));
    open(gdb() + QStringLiteral("/uni/Arsenal"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !arrow(kit); }));
    // The hidden folder counts for the file system; opened, it shows no row and no arrow.
    const QString pa = QFileInfo(hiddenOnly).path();
    open(pa);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !arrow(pa); }));
    EXPECT_TRUE(shown(pa).isEmpty());
    tree_.expand(tree_.indexOf(kit));
    QTest::qWait(100);
    EXPECT_FALSE(arrow(kit));
}

TEST(SubfoldersTest, ToldByListingAndWhereTheFileSystemCountsByLinks) {
    QTemporaryDir data;
    ASSERT_TRUE(data.isValid());
    struct Case {
        const char* name;
        std::function<void(const QString& folder)> fill;
        bool holds;
    };
    const Case cases[] = {
        {"empty", [](const QString&) {}, false},
        {"files only",
         [](const QString& folder) {
             test::writeBytes((folder + QStringLiteral("/config.txt")).toStdString(), "x");
             test::writeBytes((folder + QStringLiteral("/a.png")).toStdString(), "x");
         },
         false},
        {"a folder", [](const QString& folder) { QDir(folder).mkdir(QStringLiteral("ga")); }, true},
        {"a hidden folder only",
         [](const QString& folder) { QDir(folder).mkdir(QStringLiteral(".cache")); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString folder = data.filePath(QString::fromLatin1(c.name));
        ASSERT_TRUE(QDir().mkpath(folder));
        c.fill(folder);
        EXPECT_EQ(holdsFoldersByListing(folder), c.holds);
        // Where the file system keeps count it is never wrong about real folders; a hidden
        // one counts there, and the tree's listing corrects it once opened.
        if (const std::optional<bool> byLinks = holdsFoldersByLinkCount(folder);
            byLinks && std::string_view(c.name) != "a hidden folder only") {
            EXPECT_EQ(*byLinks, c.holds);
        }
    }
    EXPECT_EQ(holdsFoldersByLinkCount(data.filePath(QStringLiteral("gone"))), std::nullopt);
}

// Typing part of a name shows the matching folders with their parents opened; emptying it
// brings back the tree as it was, with the selection.
TEST_F(TreeOnDataFolder, NameFilterShowsMatchesWithTheirParentsAndRestoresTheTree) {
    for (const char* kit : {"Arsenal/ga", "Arsenal/pa", "Aston Villa/ga", "Barnet/ga", "Barnet/gk",
                            "Villarreal/ga"}) {
        make(QStringLiteral("uni/") + QString::fromLatin1(kit));
    }
    make(QStringLiteral("Villa Park/extra"));
    const QString uni = gdb() + QStringLiteral("/uni");
    show();
    open(uni);
    open(uni + QStringLiteral("/Barnet"));
    tree_.selectFolder(uni + QStringLiteral("/Barnet/gk"));
    const QStringList before = tree_.expandedFolders();
    EXPECT_EQ(before, (QStringList{QStringLiteral("uni"), QStringLiteral("uni/Barnet")}));

    tree_.setNameFilter(QStringLiteral("VILLA"));
    EXPECT_EQ(shown(gdb()), (QStringList{QStringLiteral("uni"), QStringLiteral("Villa Park")}));
    EXPECT_EQ(shown(uni),
              (QStringList{QStringLiteral("Aston Villa"), QStringLiteral("Villarreal")}));
    EXPECT_TRUE(tree_.isExpanded(tree_.indexOf(uni)));
    // A matching folder is not opened for the user; its arrow leads to all its kits.
    EXPECT_FALSE(tree_.isExpanded(tree_.indexOf(uni + QStringLiteral("/Aston Villa"))));
    EXPECT_TRUE(arrow(uni + QStringLiteral("/Aston Villa")));
    EXPECT_EQ(tree_.selectedFolder(), QString());
    EXPECT_EQ(tree_.expandedFolders(), before);

    // Kit names match in the teams listed so far.
    tree_.setNameFilter(QStringLiteral("gk"));
    EXPECT_EQ(shown(uni), QStringList{QStringLiteral("Barnet")});
    EXPECT_EQ(shown(uni + QStringLiteral("/Barnet")), QStringList{QStringLiteral("gk")});
    EXPECT_EQ(tree_.selectedFolder(), uni + QStringLiteral("/Barnet/gk"));

    tree_.setNameFilter(QStringLiteral("no such team"));
    EXPECT_EQ(shown(gdb()), QStringList());
    EXPECT_EQ(tree_.rootIndex(), tree_.indexOf(gdb())) << "the tree lost its root";

    tree_.setNameFilter(QString());
    EXPECT_EQ(tree_.expandedFolders(), before);
    EXPECT_EQ(shown(uni).size(), 4);
    EXPECT_EQ(tree_.selectedFolder(), uni + QStringLiteral("/Barnet/gk"));
    EXPECT_FALSE(tree_.isExpanded(tree_.indexOf(uni + QStringLiteral("/Aston Villa"))));
}

// The teams of a folder never opened are searched too: the tree lists them for the filter.
TEST_F(TreeOnDataFolder, NameFilterFindsTeamsOfAFolderNeverOpened) {
    make(QStringLiteral("uni/Arsenal/ga"));
    make(QStringLiteral("uni/Barnet/ga"));
    show();
    const QString uni = gdb() + QStringLiteral("/uni");
    EXPECT_FALSE(tree_.isExpanded(tree_.indexOf(uni)));
    tree_.setNameFilter(QStringLiteral("barn"));
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return shown(uni) == QStringList{QStringLiteral("Barnet")}; }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return tree_.isExpanded(tree_.indexOf(uni)); }));
    tree_.setNameFilter(QString());
    EXPECT_FALSE(tree_.isExpanded(tree_.indexOf(uni)));
    EXPECT_EQ(shown(uni).size(), 2);
}

// A folder chosen elsewhere (the check window, the last kit at start) that the filter hides
// brings the whole tree back and is selected.
TEST_F(TreeOnDataFolder, SelectingAFolderTheFilterHidesDropsTheFilter) {
    const QString arsenal = make(QStringLiteral("uni/Arsenal/ga"));
    make(QStringLiteral("uni/Barnet/ga"));
    show();
    open(gdb() + QStringLiteral("/uni"));
    open(gdb() + QStringLiteral("/uni/Arsenal"));
    tree_.setNameFilter(QStringLiteral("barn"));
    QSignalSpy cleared(&tree_, &FolderTree::nameFilterCleared);
    QSignalSpy selected(&tree_, &FolderTree::folderSelected);
    tree_.selectFolder(arsenal);
    EXPECT_EQ(cleared.count(), 1);
    EXPECT_EQ(tree_.nameFilter(), QString());
    ASSERT_EQ(selected.count(), 1);
    EXPECT_EQ(selected.front().front().toString(), arsenal);
}

// Opened folders are kept as paths inside the root; those gone, or leading out, are skipped.
TEST_F(TreeOnDataFolder, ExpandFoldersOpensThoseStillThereInsideTheRoot) {
    make(QStringLiteral("uni/Arsenal/ga"));
    make(QStringLiteral("uni/Barnet/ga"));
    QDir(data_.path()).mkpath(QStringLiteral("Outside/x"));
    show();
    tree_.expandFolders({QStringLiteral("uni"), QStringLiteral("uni/Gone"),
                         QStringLiteral("uni/Barnet"), QStringLiteral("../Outside"),
                         data_.filePath(QStringLiteral("Outside")), QString()});
    EXPECT_EQ(tree_.expandedFolders(),
              (QStringList{QStringLiteral("uni"), QStringLiteral("uni/Barnet")}));
}

} // namespace
} // namespace vestora
