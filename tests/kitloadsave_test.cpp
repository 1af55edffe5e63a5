// Loading and saving kits through the main window: the folder tree, the editors and the
// "Save Changed" button, on real files in temporary folders.
#include "app/form1.h"
#include "fields/ui/colorpicker.h"
#include "fields/ui/fieldpanel.h"
#include "settings/ui/foldertree.h"
#include "shell/eightbit.h"
#include "shell/statusline.h"
#include "tests/qtsupport.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace vestora {
namespace {

using test::fileBytes;

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// A kit file with all 25 values, lines in an order of its own, LF line ends and a note.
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

class KitWindow : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(base_.isValid() && data_.isValid());
        ASSERT_TRUE(QDir(base_.path()).mkpath(QStringLiteral("Temp")));
        ASSERT_TRUE(
            QFile::copy(QStringLiteral(VESTORA_SOURCE_DIR "/Temp/config.txt"), templatePath()));
        ASSERT_TRUE(QDir(data_.path()).mkpath(QStringLiteral("UniGDB")));
        window_ = std::make_unique<Form1>(base_.path());
        window_->folderTree().setRootFolder(gdb());
    }

    QString templatePath() const { return base_.filePath(QStringLiteral("Temp/config.txt")); }
    QString gdb() const { return data_.filePath(QStringLiteral("UniGDB")); }

    // Creates a kit folder; with bytes, also its config.txt.
    QString makeKit(const QString& name, const std::optional<QByteArray>& bytes) {
        QString folder = gdb() + QLatin1Char('/') + name;
        EXPECT_TRUE(QDir().mkpath(folder));
        if (bytes) {
            writeBytes(folder + QStringLiteral("/config.txt"), *bytes);
        }
        return folder;
    }

    void select(const QString& folder) {
        window_->folderTree().selectFolder(folder);
        ASSERT_EQ(window_->folderTree().selectedFolder(), folder);
    }
    void save() { window_->findChild<QPushButton*>(QStringLiteral("PushButton1"))->click(); }
    QComboBox* list(const char* name) const {
        return window_->findChild<QComboBox*>(QString::fromLatin1(name));
    }
    QLineEdit* box(const char* name) const {
        return window_->findChild<QLineEdit*>(QString::fromLatin1(name));
    }

    QTemporaryDir base_;
    QTemporaryDir data_;
    test::CapturedErrors errors_;
    std::unique_ptr<Form1> window_;
};

TEST_F(KitWindow, SelectEditAndSaveWritesTheEditorsThroughTheTemplate) {
    const QString kit = makeKit(QStringLiteral("kit1"), kKitFile);
    select(kit);
    EXPECT_EQ(window_->stores().For2, "config.txt");
    EXPECT_EQ(list("ComboBox1")->currentText(), QStringLiteral("203"));
    EXPECT_EQ(list("ComboBox8")->currentText(), QStringLiteral("75"));
    EXPECT_EQ(list("ComboBox17")->currentText(), QStringLiteral("1"));
    EXPECT_EQ(list("ComboBox18")->currentText(), QStringLiteral("3"));
    EXPECT_EQ(box("FlatEdit6")->text(), QStringLiteral("00ff00"));

    list("ComboBox8")->setCurrentIndex(list("ComboBox8")->findText(QStringLiteral("12")));
    box("FlatEdit4")->setText(QStringLiteral("ABCDEF"));
    const std::string configuration = window_->stores().For1;
    save();

    EXPECT_TRUE(errors_.messages().isEmpty())
        << errors_.messages().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(fileBytes(kit + QStringLiteral("/config.txt")),
              QByteArray("\r\nshirt.model = 203\r\nshort.model = 10\r\nshirt.color1 = 111111\r\n"
                         "shirt.color2 = 222222\r\nshirt.color3 = 333333\r\n"
                         "short.color = ABCDEF\r\nsocks.color = 555555\r\ncollar = 12\r\n"
                         "short.number.x = 1\r\nshort.number.y = 2\r\nshort.number.size = 3\r\n"
                         "back.number.y = 4\r\nback.number.size = 5\r\n"
                         "back.number.style = 6\r\nfront.number.x = 7\r\nfront.number.y = 8\r\n"
                         "tight = 1\r\ntightness = 3\r\nname.y = 9\r\nname.size = 10\r\n"
                         "name.style = 11\r\nname.layout = 12\r\nteam.color1 = 00ff00\r\n"
                         "team.color2 = 777777\r\nicon.type = 13\r\n"));
    EXPECT_EQ(window_->stores().For1, configuration);
    EXPECT_EQ(QDir(kit).entryList(QDir::Files), QStringList{QStringLiteral("config.txt")});
}

TEST_F(KitWindow, UneditedValueTheEncodingCannotShowIsWrittenBackUnchanged) {
    const QString kit = makeKit(QStringLiteral("kit1"), QByteArray("short.color = \xe9\xe9"
                                                                   "AB12\r\n"));
    const QColor picked = window_->fieldPanel().colorPicker(kitField("short.color"))->color();
    select(kit);
    EXPECT_EQ(window_->fieldPanel().colorPicker(kitField("short.color"))->color(), picked);
    save();
    EXPECT_TRUE(fileBytes(kit + QStringLiteral("/config.txt"))
                    .contains("\r\nshort.color = \xe9\xe9"
                              "AB12\r\n"));

    const QString typed = QStringLiteral("\u00e9X");
    box("FlatEdit4")->setText(typed);
    save();
    EXPECT_TRUE(fileBytes(kit + QStringLiteral("/config.txt"))
                    .contains("\r\nshort.color = " + QByteArray::fromStdString(toEightBit(typed)) +
                              "\r\n"));
}

TEST_F(KitWindow, FolderWithoutKitFileRefillsFromTheLastKitRead) {
    select(makeKit(QStringLiteral("kit1"), kKitFile));
    list("ComboBox8")->setCurrentIndex(0);
    box("FlatEdit1")->setText(QStringLiteral("typed"));

    const QString other = makeKit(QStringLiteral("kit2"), std::nullopt);
    writeBytes(other + QStringLiteral("/config.txt.bak"), "collar = 1\r\n");
    writeBytes(other + QStringLiteral("/CONFIG.TXT"), "collar = 2\r\n");
    select(other);

    EXPECT_TRUE(window_->stores().For2 == "config.txt.bakCONFIG.TXT" ||
                window_->stores().For2 == "CONFIG.TXTconfig.txt.bak")
        << window_->stores().For2;
    EXPECT_EQ(list("ComboBox8")->currentText(), QStringLiteral("75"));
    EXPECT_EQ(box("FlatEdit1")->text(), QStringLiteral("111111"));
    EXPECT_TRUE(errors_.messages().isEmpty());
}

// Windows and Wine take CONFIG.TXT for config.txt: saving config.txt there would overwrite it
// with another kit's values, and elsewhere it would make a second kit file beside it.
TEST_F(KitWindow, KitFileNamedInOtherCaseIsNeitherLoadedNorSavedOver) {
    const QString loaded = makeKit(QStringLiteral("kit1"), kKitFile);
    for (const char* name : {"CONFIG.TXT", "Config.txt", "config.TXT"}) {
        SCOPED_TRACE(name);
        errors_.clear();
        select(loaded);
        EXPECT_EQ(window_->statusLine().message(), QString());

        const QString variantName = QString::fromLatin1(name);
        const QString kit = makeKit(QStringLiteral("upper ") + variantName, std::nullopt);
        const QString variant = kit + QLatin1Char('/') + variantName;
        writeBytes(variant, "collar = 2\r\n");
        select(kit);
        EXPECT_EQ(list("ComboBox8")->currentText(), QStringLiteral("75"));
        const QString status = window_->statusLine().message();
        EXPECT_TRUE(status.contains(variantName) && status.contains(QStringLiteral("config.txt")))
            << status.toStdString();

        save();
        ASSERT_EQ(errors_.messages().size(), 1);
        EXPECT_TRUE(errors_.messages()[0].contains(QDir::toNativeSeparators(variant)))
            << errors_.messages()[0].toStdString();
        EXPECT_EQ(QDir(kit).entryList(QDir::Files), QStringList{variantName});
        EXPECT_EQ(fileBytes(variant), QByteArray("collar = 2\r\n"));
    }
}

TEST_F(KitWindow, KitFileThatCannotBeReadIsReportedAndChangesNothing) {
    if (!QFile::exists(QStringLiteral("/proc/self/mem"))) {
        GTEST_SKIP() << "needs a file whose reading fails";
    }
    select(makeKit(QStringLiteral("kit1"), kKitFile));
    list("ComboBox8")->setCurrentIndex(0);
    const std::string configuration = window_->stores().For1;

    // Reading this file from its start fails with an I/O error, even for root.
    const QString broken = makeKit(QStringLiteral("kit2"), std::nullopt);
    ASSERT_TRUE(
        QFile::link(QStringLiteral("/proc/self/mem"), broken + QStringLiteral("/config.txt")));
    select(broken);

    ASSERT_EQ(errors_.messages().size(), 1);
    EXPECT_TRUE(errors_.messages()[0].contains(
        QDir::toNativeSeparators(broken + QStringLiteral("/config.txt"))))
        << errors_.messages()[0].toStdString();
    EXPECT_EQ(list("ComboBox8")->currentText(), QStringLiteral("0"));
    EXPECT_EQ(window_->stores().For1, configuration);
}

TEST_F(KitWindow, SavingBeforeAnyKitWasLoadedCreatesTheKitFile) {
    const QString kit = makeKit(QStringLiteral("new"), std::nullopt);
    select(kit);
    save();
    const QByteArray written = fileBytes(kit + QStringLiteral("/config.txt"));
    EXPECT_TRUE(written.startsWith("\r\nshirt.model = \r\nshort.model = \r\nshirt.color1 = "));
    EXPECT_TRUE(written.endsWith("\r\nicon.type = \r\n"));
    EXPECT_EQ(written.count("\r\n"), 26);
}

// Each way a save can fail: a message that names the file, the old kit file whole and no
// file left behind.
TEST_F(KitWindow, FailedSaveReportsTheFileAndKeepsTheOldKitFile) {
    struct Case {
        const char* what;
        std::function<void(const QString& templateFile, const QString& kit)> breakIt;
        bool namesTemplate;
    };
    const Case cases[] = {
        {"template missing", [](const QString& t, const QString&) { QFile::remove(t); }, true},
        {"template unreadable",
         [](const QString& t, const QString&) {
             QFile::remove(t);
             QDir().mkdir(t);
         },
         true},
        {"template empty", [](const QString& t, const QString&) { writeBytes(t, ""); }, true},
        {"template without settings",
         [](const QString& t, const QString&) { writeBytes(t, "\r\nKit settings\r\n"); }, true},
        {"kit file is a folder",
         [](const QString&, const QString& kit) {
             QFile::remove(kit + QStringLiteral("/config.txt"));
             QDir().mkdir(kit + QStringLiteral("/config.txt"));
         },
         false},
        {"kit folder gone",
         [](const QString&, const QString& kit) { QDir(kit).removeRecursively(); }, false},
        {"kit folder became a file",
         [](const QString&, const QString& kit) {
             QDir(kit).removeRecursively();
             writeBytes(kit, kKitFile);
         },
         false},
        {"kit file links out of the data folder",
         [](const QString&, const QString& kit) {
             const QString outside = QFileInfo(kit).path() + QStringLiteral("/../notes.txt");
             writeBytes(outside, "not a kit");
             QFile::remove(kit + QStringLiteral("/config.txt"));
             QFile::link(outside, kit + QStringLiteral("/config.txt"));
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString kit = makeKit(QString::fromLatin1(c.what), kKitFile);
        QFile::remove(templatePath());
        QDir(templatePath()).removeRecursively();
        ASSERT_TRUE(
            QFile::copy(QStringLiteral(VESTORA_SOURCE_DIR "/Temp/config.txt"), templatePath()));
        select(kit);
        list("ComboBox8")->setCurrentIndex(0);
        c.breakIt(templatePath(), kit);
        const QStringList entries = QDir(kit).entryList(QDir::AllEntries | QDir::Hidden);
        const QByteArray oldFile = fileBytes(kit + QStringLiteral("/config.txt"));
        errors_.clear();
        save();

        ASSERT_EQ(errors_.messages().size(), 1);
        const QString named =
            c.namesTemplate ? templatePath() : kit + QStringLiteral("/config.txt");
        EXPECT_TRUE(errors_.messages()[0].contains(QDir::toNativeSeparators(named)))
            << errors_.messages()[0].toStdString();
        EXPECT_EQ(QDir(kit).entryList(QDir::AllEntries | QDir::Hidden), entries);
        EXPECT_TRUE(test::sameBytes(oldFile, fileBytes(kit + QStringLiteral("/config.txt"))));
    }
}

TEST_F(KitWindow, KitFileLinkedToAFileInsideTheDataFolderIsSavedThroughTheLink) {
    const QString shared = makeKit(QStringLiteral("shared"), kKitFile);
    const QString kit = makeKit(QStringLiteral("kit1"), std::nullopt);
    ASSERT_TRUE(
        QFile::link(QStringLiteral("../shared/config.txt"), kit + QStringLiteral("/config.txt")));
    select(kit);
    list("ComboBox8")->setCurrentIndex(list("ComboBox8")->findText(QStringLiteral("12")));
    save();
    EXPECT_TRUE(errors_.messages().isEmpty())
        << errors_.messages().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(fileBytes(shared + QStringLiteral("/config.txt")).contains("\r\ncollar = 12\r\n"));
    EXPECT_TRUE(QFileInfo(kit + QStringLiteral("/config.txt")).isSymLink());
}

TEST_F(KitWindow, SaveWithoutASelectedFolderWritesNothing) {
    save();
    ASSERT_EQ(errors_.messages().size(), 1);
    EXPECT_TRUE(errors_.messages()[0].contains(QStringLiteral("no kit folder is selected")));
    EXPECT_TRUE(QDir(gdb()).isEmpty());
}

} // namespace
} // namespace vestora
