// The folder tree on a real data folder: kit folders nested deeper than the tree is wide.
#include "settings/ui/foldertree.h"

#include <QDir>
#include <QPersistentModelIndex>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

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

} // namespace
} // namespace vestora
