// What others do on disk around the editor: kit folders that are or become links, kit files
// changed, deleted or twinned since the load, folders that cannot be listed. A save writes
// only where the user chose, and never over a change it did not see.
#include "kitconfig/ui/kitdocument.h"
#include "settings/ui/foldertree.h"
#include "tests/kitwindow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QScopeGuard>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace vestora {
namespace {

using test::fileBytes;
using test::kKitFile;
using test::waitUntilListed;
using test::writeBytes;

class KitOnDisk : public test::KitWindow {
protected:
    void SetUp() override {
        KitWindow::SetUp();
        kit_ = makeKit(QStringLiteral("kit1"), kKitFile);
        other_ = makeKit(QStringLiteral("kit2"), "collar = 33\r\n");
        ASSERT_TRUE(outside_.isValid());
        select(kit_);
        setCollar("12");
    }

    KitDocument& document() const { return *window_->findChild<KitDocument*>(); }
    void setCollar(const char* value) const {
        list("ComboBox8")->setCurrentIndex(list("ComboBox8")->findText(QString::fromLatin1(value)));
    }
    QString kitFile(const QString& folder) const { return folder + QStringLiteral("/config.txt"); }

    QString kit_;
    QString other_;
    QTemporaryDir outside_;
};

// The loaded kit folder replaced by a link after the load: to another kit, or out of the data
// folder. Save refuses and writes nowhere.
TEST_F(KitOnDisk, KitFolderSwappedForALinkIsNotWrittenThrough) {
    const QString outsideKit = outside_.filePath(QStringLiteral("kit"));
    ASSERT_TRUE(QDir().mkpath(outsideKit));
    writeBytes(kitFile(outsideKit), "collar = 5\r\n");
    for (const QString& target : {other_, outsideKit}) {
        SCOPED_TRACE(target.toStdString());
        errors_.clear();
        ASSERT_TRUE(QDir().rename(kit_, kit_ + QStringLiteral(".moved")));
        ASSERT_TRUE(QFile::link(target, kit_));
        const QByteArray before = fileBytes(kitFile(target));
        save();
        ASSERT_EQ(errors_.messages().size(), 1);
        EXPECT_TRUE(errors_.messages()[0].contains(QStringLiteral("no longer the folder")))
            << errors_.messages()[0].toStdString();
        EXPECT_EQ(fileBytes(kitFile(target)), before);
        ASSERT_TRUE(QFile::remove(kit_));
        ASSERT_TRUE(QDir().rename(kit_ + QStringLiteral(".moved"), kit_));
    }
    // Back in its place, the very folder loaded takes the save.
    errors_.clear();
    save();
    EXPECT_TRUE(errors_.messages().isEmpty());
    EXPECT_TRUE(fileBytes(kitFile(kit_)).contains("\r\ncollar = 12\r\n"));
}

// The data folder replaced by another copy of itself: the kit at the same path is another.
TEST_F(KitOnDisk, DataFolderReplacedByACopyIsNotWrittenInto) {
    ASSERT_TRUE(QDir().rename(gdb(), gdb() + QStringLiteral(".old")));
    ASSERT_TRUE(QDir().mkpath(kit_));
    writeBytes(kitFile(kit_), kKitFile);
    save();
    ASSERT_EQ(errors_.messages().size(), 1);
    EXPECT_TRUE(errors_.messages()[0].contains(QStringLiteral("no longer the folder")));
    EXPECT_TRUE(test::sameBytes(kKitFile, fileBytes(kitFile(kit_))));
}

// A kit folder that links out of the data folder is not loaded at all.
TEST_F(KitOnDisk, KitFolderLinkingOutOfTheDataFolderIsNotLoaded) {
    const QString outsideKit = outside_.filePath(QStringLiteral("kit"));
    ASSERT_TRUE(QDir().mkpath(outsideKit));
    writeBytes(kitFile(outsideKit), "collar = 5\r\n");
    const QString linked = gdb() + QStringLiteral("/linked");
    ASSERT_TRUE(QFile::link(outsideKit, linked));
    questions_.queue(QMessageBox::Discard);
    select(linked);
    ASSERT_EQ(errors_.messages().size(), 1);
    EXPECT_TRUE(errors_.messages()[0].contains(QStringLiteral("outside the data folder")))
        << errors_.messages()[0].toStdString();
    EXPECT_EQ(document().folder(), kit_);
    EXPECT_EQ(test::folderTree(*window_).selectedFolder(), kit_);
}

// Another program changed, deleted or made the kit file after the load: the save asks, and
// does what the answer says.
TEST_F(KitOnDisk, KitFileChangedOnDiskIsNotOverwrittenUnasked) {
    const QByteArray changed = QByteArray(kKitFile).replace("111111", "123ABC");
    writeBytes(kitFile(kit_), changed);

    questions_.queue(QMessageBox::Cancel);
    save();
    const QString asked = QDir::toNativeSeparators(kitFile(kit_)) +
                          QStringLiteral(" was changed on disk since it was loaded.");
    EXPECT_EQ(questions_.asked(), QStringList{asked});
    EXPECT_EQ(fileBytes(kitFile(kit_)), changed);
    EXPECT_TRUE(document().isModified());

    questions_.queue(QMessageBox::Reset); // Reload
    save();
    waitForLoad();
    EXPECT_EQ(box("FlatEdit1")->text(), QStringLiteral("123ABC"));
    EXPECT_EQ(list("ComboBox8")->currentText(), QStringLiteral("75"));
    EXPECT_FALSE(document().isModified());
    EXPECT_EQ(fileBytes(kitFile(kit_)), changed);

    // Deleted after the load: not made again unasked.
    setCollar("12");
    ASSERT_TRUE(QFile::remove(kitFile(kit_)));
    questions_.clear();
    questions_.queue(QMessageBox::Cancel);
    save();
    EXPECT_EQ(questions_.asked(), QStringList{asked});
    EXPECT_FALSE(QFileInfo::exists(kitFile(kit_)));
    questions_.queue(QMessageBox::Save); // Overwrite
    save();
    EXPECT_TRUE(fileBytes(kitFile(kit_)).contains("\r\ncollar = 12\r\n"));

    // Once saved, the file is the editor's own again: the next save asks nothing.
    questions_.clear();
    setCollar("13");
    save();
    EXPECT_TRUE(questions_.asked().isEmpty());
    EXPECT_TRUE(fileBytes(kitFile(kit_)).contains("\r\ncollar = 13\r\n"));
}

TEST_F(KitOnDisk, TwinOfTheKitFileIsNamedByTheLoad) {
    const QString twin = makeKit(QStringLiteral("twin"), kKitFile);
    writeBytes(twin + QStringLiteral("/CONFIG.TXT"), "collar = 2\r\n");
    select(twin);
    EXPECT_EQ(status(), QStringLiteral("twin: beside it is CONFIG.TXT, which Windows and the game "
                                       "may read instead; 25 of 25 settings read whole"));
}

// Folders unpacked from an archive of another code page have names that are not UTF-8; the
// tree cannot show them, so listing their team says so and names them.
TEST_F(KitOnDisk, FoldersWhoseNamesAreNotUtf8AreNamedWhenTheirTeamIsListed) {
    const QString team = makeKit(QStringLiteral("Team"), std::nullopt);
    makeKit(QStringLiteral("Team/ga"), kKitFile);
    const QByteArray latin1Kit = QFile::encodeName(team) + "/Espa\xF1"
                                                           "a";
    ASSERT_EQ(::mkdir(latin1Kit.constData(), 0755), 0);
    // QTemporaryDir cannot remove what Qt cannot list.
    const auto removeKit = qScopeGuard([&latin1Kit] { ::rmdir(latin1Kit.constData()); });
    waitUntilListed(test::folderTree(*window_), team);

    // What opening the team in the tree asks of the file system model; the window is not
    // shown here, so the tree itself lists nothing until it is.
    QFileSystemModel* files = test::folderTree(*window_).fileSystemModel();
    files->fetchMore(files->index(team));
    ASSERT_TRUE(QTest::qWaitFor([this] { return status().contains(QStringLiteral("UTF-8")); }))
        << status().toStdString();
    EXPECT_EQ(status(), QDir::toNativeSeparators(team) +
                            QStringLiteral(" holds a folder whose name is not valid UTF-8, which "
                                           "the tree cannot show or open: Espa\uFFFDa. Rename "
                                           "them to edit their kits."));
}

// A save that would make a file larger than the editor reads back is refused: an LF kit file
// just under the bound grows by its CR LF line ends.
TEST_F(KitOnDisk, SaveThatWouldOutgrowTheReadBoundIsRefused) {
    QByteArray large = kKitFile;
    while (large.size() < 1024 * 1024 - 100) {
        large += "# a note of the kind people keep\n";
    }
    const QString kit = makeKit(QStringLiteral("large"), large);
    select(kit);
    setCollar("40");
    save();
    ASSERT_EQ(errors_.messages().size(), 1);
    EXPECT_TRUE(errors_.messages()[0].contains(QStringLiteral("more than the 1048576 bytes")))
        << errors_.messages()[0].toStdString();
    EXPECT_EQ(fileBytes(kitFile(kit)), large);
}

// Permissions stop root from nothing: CTest runs this one again as an ordinary user.
TEST_F(KitOnDisk, FolderThatCannotBeListedIsNeverTakenForOneWithoutAKitFile) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "run as an ordinary user";
    }
    ASSERT_TRUE(QFile::setPermissions(other_, QFile::ExeOwner | QFile::WriteOwner));
    select(other_);
    ASSERT_EQ(errors_.messages().size(), 1);
    EXPECT_TRUE(errors_.messages()[0].startsWith(QStringLiteral("Could not list the kit folder")))
        << errors_.messages()[0].toStdString();
    EXPECT_EQ(document().folder(), kit_);
    EXPECT_EQ(list("ComboBox8")->currentText(), QStringLiteral("12"));
    QFile::setPermissions(other_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace
} // namespace vestora
