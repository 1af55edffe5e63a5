/*
 * Drives a real main window over temporary folders the way a user would. SetUp must run first,
 * since it creates the window and the spy that counts finished loads. A test then makes a kit
 * folder, selects it in the tree and waits for its load before it touches editors or saves. The
 * spy's count and loadsSeen_ together tell a new load from one already waited for.
 */
#include "tests/kitwindow.h"

#include "kitconfig/ui/kitloader.h"
#include "settings/ui/foldertree.h"
#include "shell/widgets/statusline.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QPushButton>
#include <QTest>

namespace vestora::test {

// The asserts return from this function alone, so a caller carries on after a failure here. The
// file is opened without text mode, which leaves line ends as given.
void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

const QByteArray kKitFile = "# home kit; collar colour from the away kit\n"
                            "tightness = 3\ntight = 1\n"
                            "shirt.model = 203\nshort.model = 10\ncollar = 75\n"
                            "short.number.x = 1\nshort.number.y = 2\nshort.number.size = 3\n"
                            "back.number.y = 4\nback.number.size = 5\nback.number.style = 6\n"
                            "front.number.x = 7\nfront.number.y = 8\nname.y = 9\n"
                            "name.size = 10\nname.style = 11\nname.layout = 12\n"
                            "icon.type = 13\nshirt.color1 = 111111\nshirt.color2 = 222222\n"
                            "shirt.color3 = 333333\nshort.color = 444444\n"
                            "socks.color = 555555\nteam.color1 = 00ff00\nteam.color2 = 777777\n";

void waitUntilListed(const FolderTree& tree, const QString& folder) {
    auto* model = tree.fileSystemModel();
    const QFileInfo info(folder);
    const auto listed = [&] {
        // Looked up again at each poll, because rows arriving in between can make an older index
        // invalid.
        const QModelIndex parent = model->index(info.path());
        // A folder deeper than the tree has shown is listed only when asked for.
        if (model->canFetchMore(parent)) {
            model->fetchMore(parent);
        }
        for (int row = 0; row < model->rowCount(parent); ++row) {
            if (model->fileName(model->index(row, 0, parent)) == info.fileName()) {
                return true;
            }
        }
        return false;
    };
    // qWaitFor runs the event loop between polls, which lets listings from the model's thread
    // arrive.
    ASSERT_TRUE(QTest::qWaitFor(listed, 10000)) << folder.toStdString();
}

void KitWindow::SetUp() {
    ASSERT_TRUE(base_.isValid() && data_.isValid());
    ASSERT_TRUE(QDir(base_.path()).mkpath(QStringLiteral("Temp")));
    ASSERT_TRUE(QFile::copy(QStringLiteral(VESTORA_SOURCE_DIR "/Temp/config.txt"), templatePath()));
    // The folder has to exist before the tree takes it as its root below.
    ASSERT_TRUE(QDir(data_.path()).mkpath(QStringLiteral("UniGDB")));
    window_ = std::make_unique<Form1>(base_.path(), QString(), testServices(errors_, &browser_));
    test::folderTree(*window_).setRootFolder(gdb());
    loads_ = std::make_unique<QSignalSpy>(window_->findChild<KitLoader*>(), &KitLoader::loaded);
}

// Without bytes the folder gets no config.txt, while an empty array still writes an empty one.
// EXPECT is used because gtest's ASSERT needs a function returning void.
QString KitWindow::makeKit(const QString& name, const std::optional<QByteArray>& bytes) {
    QString folder = gdb() + QLatin1Char('/') + name;
    EXPECT_TRUE(QDir().mkpath(folder));
    if (bytes) {
        writeBytes(folder + QStringLiteral("/config.txt"), *bytes);
    }
    return folder;
}

void KitWindow::select(const QString& folder) {
    waitUntilListed(test::folderTree(*window_), folder);
    test::folderTree(*window_).selectFolder(folder);
    ASSERT_EQ(test::folderTree(*window_).selectedFolder(), folder);
    waitForLoad();
}

// A load that finished before this call still counts. With loadsSeen_ at 1 and three loads
// reported, it returns at once and sets 3, so the next wait needs a fourth.
void KitWindow::waitForLoad() {
    ASSERT_TRUE(QTest::qWaitFor([this] { return loads_->count() > loadsSeen_; }, 20000));
    loadsSeen_ = loads_->count();
}

void KitWindow::save() {
    window_->findChild<QPushButton*>(QStringLiteral("PushButton1"))->click();
}

QString KitWindow::status() const {
    return test::statusLine(*window_).message();
}

} // namespace vestora::test
