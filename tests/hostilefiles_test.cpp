// Things that are not the files the editor reads, put in their place: a named pipe, a
// folder, a link to an endless device, files past the size bound. Each is refused with a
// message naming it, nothing is read from it without bound, and no other file changes.
#include "app/form1.h"
#include "fields/ui/fieldpanel.h"
#include "kitconfig/configtext.h"
#include "kitconfig/ui/kitloader.h"
#include "settings/settingstext.h"
#include "settings/ui/foldertree.h"
#include "shell/files/wholefile.h"
#include "shell/widgets/statusline.h"
#include "shell/words/errorreporter.h"
#include "shell/words/failuretext.h"
#include "tests/qtsupport.h"

#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>

#include <sys/stat.h>

namespace vestora {
namespace {

// The ASSERT macros return from this helper alone, so after a failure here the calling test is
// marked failed but goes on. The second check catches a short write, which would leave a file of
// another size than the case asks for.
void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(out.write(bytes), bytes.size());
}

// What stands in a file's place, and the words its message must hold besides the path.
struct Hostile {
    const char* name;
    // The place at path must be free and its parent folder must exist: mkfifo, mkdir and link fail
    // where something already stands. The tests therefore clear the place first or use a new kit
    // folder.
    std::function<void(const QString& path, std::size_t bound)> make;
    // Takes the same bound as make, so a size that depends on it can be worked out again for the
    // message. With a bound of 1048576 the entry one byte past it expects "1048577 bytes".
    std::function<QString(std::size_t bound)> reason;
};

const Hostile kHostiles[] = {
    {"named pipe",
     [](const QString& path, std::size_t) {
         ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
     },
     [](std::size_t) { return QStringLiteral("named pipe"); }},
    {"folder", [](const QString& path, std::size_t) { ASSERT_TRUE(QDir().mkdir(path)); },
     [](std::size_t) { return QStringLiteral("folder"); }},
    {"link to /dev/zero",
     [](const QString& path, std::size_t) {
         // Reading through this link would never reach an end, and the device gives no useful size
         // to compare with the bound. It has to be refused by its kind.
         ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path));
     },
     [](std::size_t) { return QStringLiteral("device"); }},
    {"one byte past the bound",
     [](const QString& path, std::size_t bound) {
         // The smallest size that must be refused. The cast comes before the addition so that the
         // sum is done in the signed type QByteArray takes.
         writeBytes(path, QByteArray(static_cast<qsizetype>(bound) + 1, 'x'));
     },
     [](std::size_t bound) { return QString::number(bound + 1) + QStringLiteral(" bytes"); }},
    {"sparse 4 GiB",
     [](const QString& path, std::size_t) {
         QFile sparse(path);
         // resize sets the length without writing the bytes, so a file system with sparse files
         // spends almost no space on it. The shift needs qint64: 4 << 30 is 4294967296, too large
         // for a 32-bit int, and its low 32 bits are all zero, so a size cut to them would look
         // like an empty file.
         ASSERT_TRUE(sparse.open(QIODevice::WriteOnly) && sparse.resize(qint64{4} << 30));
     },
     [](std::size_t) { return QString::number(qint64{4} << 30) + QStringLiteral(" bytes"); }},
};

// Every entry under a folder, with its kind and, for regular files, a digest of its bytes.
// Nothing else is opened, so a pipe or a device is never read here either.
std::map<QString, QByteArray> snapshot(const QString& folder) {
    std::map<QString, QByteArray> entries;
    // System is needed for pipes to be listed at all, and Hidden shows a leftover whose name
    // starts with a dot. Links to folders are listed but not entered, as FollowSymlinks is not
    // given.
    QDirIterator it(folder, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        // The link question comes first because isDir and isFile answer for a link's target. A
        // link is recorded by where it points, so a link replaced by a copy of its target shows up
        // as a change.
        QByteArray state = info.isSymLink() ? "link " + info.symLinkTarget().toUtf8()
                           : info.isDir()   ? QByteArray("folder")
                                            : QByteArray("other");
        if (!info.isSymLink() && info.isFile()) {
            QFile content(path);
            state = "file " + QByteArray::number(info.size());
            // Files over 4 MiB are compared by size alone, which spares reading the 4 GiB one. A
            // kit file one byte past its bound, 1048577 bytes, is still digested. If a file can't
            // be opened, its size is all that is recorded.
            if (info.size() <= 4 * 1024 * 1024 && content.open(QIODevice::ReadOnly)) {
                state +=
                    ' ' +
                    QCryptographicHash::hash(content.readAll(), QCryptographicHash::Sha1).toHex();
            }
        }
        entries[path] = state;
    }
    return entries;
}

// The collar line is the one the tests watch: once this kit is loaded, ComboBox8 shows 75.
const QByteArray kKitFile = "shirt.model = 203\r\ncollar = 75\r\nshirt.color1 = 111111\r\n";

// Keeps the program's own files in base_ and the kits in data_, two separate temporary folders, so
// a test can tell which side changed. Both are made anew for each test, but the rounds of the loop
// inside a test share them.
class HostileFiles : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(base_.isValid() && data_.isValid());
        ASSERT_TRUE(QDir(base_.path()).mkpath(QStringLiteral("Temp")));
        ASSERT_TRUE(QFile::copy(QStringLiteral(VESTORA_SOURCE_DIR "/Temp/config.txt"),
                                base_.filePath(QStringLiteral("Temp/config.txt"))));
        ASSERT_TRUE(QFile::copy(QStringLiteral(VESTORA_SOURCE_DIR "/settings/setting.ini"),
                                base_.filePath(QStringLiteral("setting.ini"))));
        ASSERT_TRUE(QDir(data_.path()).mkpath(QStringLiteral("UniGDB/good")));
        writeBytes(gdb() + QStringLiteral("/good/config.txt"), kKitFile);
    }

    QString gdb() const { return data_.filePath(QStringLiteral("UniGDB")); }

    // A start of the program on the base folder, after its start-up tick.
    std::unique_ptr<Form1> start() {
        auto form = std::make_unique<Form1>(base_.path(), QString(), test::testServices(errors_));
        QSignalSpy tick(&test::timer1(*form), &QTimer::timeout);
        // EXPECT rather than ASSERT, because ASSERT can't be used in a function that returns a
        // value. The timer needs the event loop to fire, so a spy made after the form still sees
        // its first tick.
        EXPECT_TRUE(tick.wait(5000));
        test::folderTree(*form).setRootFolder(gdb());
        return form;
    }

    // Selects folder and waits until its kit is loaded.
    static void select(Form1& form, const QString& folder) {
        auto* loader = form.findChild<KitLoader*>();
        // The spy has to exist before the folder is selected, or a signal sent during the
        // selection would be missed. wait looks for a further signal, so it is called just while
        // the loader is still busy; after a finished load it would run into its 20 seconds.
        QSignalSpy loaded(loader, &KitLoader::loaded);
        test::folderTree(form).selectFolder(folder);
        if (loader->isLoading()) {
            ASSERT_TRUE(loaded.wait(20000));
        }
    }

    static QString list8(const Form1& form) {
        return form.findChild<QComboBox*>(QStringLiteral("ComboBox8"))->currentText();
    }

    QTemporaryDir base_;
    QTemporaryDir data_;
    test::CapturedErrors errors_;
};

TEST_F(HostileFiles, InPlaceOfAKitFile) {
    for (const Hostile& hostile : kHostiles) {
        SCOPED_TRACE(hostile.name);
        // The name serves as a path below the data folder. "link to /dev/zero" holds slashes and
        // so becomes three nested folders, which is why mkpath makes the kit and not mkdir.
        const QString kit = gdb() + QLatin1Char('/') + QString::fromLatin1(hostile.name);
        ASSERT_TRUE(QDir().mkpath(kit));
        const QString path = kit + QStringLiteral("/config.txt");
        hostile.make(path, kKitFileMaxBytes);
        const auto form = start();
        // A good kit is loaded first so that the window has something to keep: 75 must still stand
        // in ComboBox8 after the refused kit. The snapshots and the clearing of errors follow it,
        // so nothing from start-up or this load is counted.
        select(*form, gdb() + QStringLiteral("/good"));
        ASSERT_EQ(list8(*form), QStringLiteral("75"));
        const auto before = snapshot(base_.path());
        const auto dataBefore = snapshot(data_.path());
        errors_.clear();

        select(*form, kit);

        ASSERT_EQ(errors_.messages().size(), 1);
        EXPECT_TRUE(errors_.messages()[0].contains(QDir::toNativeSeparators(path)))
            << errors_.messages()[0].toStdString();
        EXPECT_TRUE(errors_.messages()[0].contains(hostile.reason(kKitFileMaxBytes)))
            << errors_.messages()[0].toStdString();
        EXPECT_EQ(list8(*form), QStringLiteral("75"));
        EXPECT_EQ(snapshot(base_.path()), before);
        EXPECT_EQ(snapshot(data_.path()), dataBefore);
    }
}

TEST_F(HostileFiles, InPlaceOfTheSaveTemplate) {
    const QString templatePath = base_.filePath(QStringLiteral("Temp/config.txt"));
    for (const Hostile& hostile : kHostiles) {
        SCOPED_TRACE(hostile.name);
        // The round before may have left a file, link, pipe or folder here. QFile::remove takes
        // the first three, and for a link removes the link and not its target; removeRecursively
        // then takes a folder and has nothing to do if the place is already free.
        QFile::remove(templatePath);
        QDir(templatePath).removeRecursively();
        hostile.make(templatePath, kKitFileMaxBytes);
        const auto form = start();
        select(*form, gdb() + QStringLiteral("/good"));
        // The choice is changed before the snapshots, so a difference found later can come just
        // from the click on PushButton1. The data folder is compared as well, since a save without
        // its template must leave the selected kit's file as it was.
        form->findChild<QComboBox*>(QStringLiteral("ComboBox8"))->setCurrentIndex(3);
        const auto before = snapshot(base_.path());
        const auto dataBefore = snapshot(data_.path());
        errors_.clear();

        form->findChild<QPushButton*>(QStringLiteral("PushButton1"))->click();

        ASSERT_EQ(errors_.messages().size(), 1);
        EXPECT_TRUE(errors_.messages()[0].contains(QDir::toNativeSeparators(templatePath)))
            << errors_.messages()[0].toStdString();
        EXPECT_TRUE(errors_.messages()[0].contains(hostile.reason(kKitFileMaxBytes)))
            << errors_.messages()[0].toStdString();
        EXPECT_EQ(snapshot(base_.path()), before);
        EXPECT_EQ(snapshot(data_.path()), dataBefore);
    }
}

TEST_F(HostileFiles, InPlaceOfSettingIni) {
    const QString settings = base_.filePath(QStringLiteral("setting.ini"));
    for (const Hostile& hostile : kHostiles) {
        SCOPED_TRACE(hostile.name);
        QFile::remove(settings);
        QDir(settings).removeRecursively();
        hostile.make(settings, kSettingsFileMaxBytes);
        // Taken before the form exists, unlike in the other tests, because the settings are read
        // while the form starts.
        const auto before = snapshot(base_.path());
        const auto dataBefore = snapshot(data_.path());
        errors_.clear();

        // The form is built here and not with start(), which would set a root folder on the tree;
        // this test needs the tree as the refused settings leave it, hidden. The message is
        // expected in the status line, and errors_ must stay empty.
        const auto form =
            std::make_unique<Form1>(base_.path(), QString(), test::testServices(errors_));
        QSignalSpy tick(&test::timer1(*form), &QTimer::timeout);
        ASSERT_TRUE(tick.wait(5000));

        EXPECT_TRUE(test::folderTree(*form).isHidden());
        const QString status = test::statusLine(*form).message();
        EXPECT_TRUE(status.contains(QDir::toNativeSeparators(settings))) << status.toStdString();
        EXPECT_TRUE(status.contains(hostile.reason(kSettingsFileMaxBytes))) << status.toStdString();
        EXPECT_TRUE(errors_.messages().isEmpty());
        EXPECT_EQ(snapshot(base_.path()), before);
        EXPECT_EQ(snapshot(data_.path()), dataBefore);
    }
}

// Files up to the bound are read whole; a link to a regular file is read as that file.
TEST(WholeFile, ReadsRegularFilesUpToTheBound) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("at bound"));
    writeBytes(path, QByteArray(1000, 'k'));
    // The bound is inclusive: 1000 bytes pass with a bound of 1000, and the same file is refused
    // with 999.
    EXPECT_EQ(readWholeFile(path, 1000).value(), std::string(1000, 'k'));
    const Result<std::string> overBound = readWholeFile(path, 999);
    ASSERT_FALSE(overBound.ok());
    EXPECT_EQ(failureReason(overBound.failure()),
              QStringLiteral("it is 1000 bytes long, more than the 999 bytes a file of its kind "
                             "holds"));
    const QString link = folder.filePath(QStringLiteral("link"));
    ASSERT_TRUE(QFile::link(path, link));
    EXPECT_EQ(readWholeFile(link, 1000).value(), std::string(1000, 'k'));
    const Result<std::string> missing =
        readWholeFile(folder.filePath(QStringLiteral("missing")), 1000);
    ASSERT_FALSE(missing.ok());
    EXPECT_FALSE(failureReason(missing.failure()).isEmpty());
}

} // namespace
} // namespace vestora
