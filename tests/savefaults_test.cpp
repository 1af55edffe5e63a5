// "Save Changed" and "Open GDB" through the main window while the preloaded fault injector
// makes the disk fail under the kit folder or the base folder: the old file stays whole (or,
// when the fault comes after the rename, the new one is in place), no temporary file is left
// and the message names the file.
#include "app/form1.h"
#include "kitconfig/ui/kitloader.h"
#include "settings/ui/datafolder.h"
#include "settings/ui/foldertree.h"
#include "tests/faultinject/injectedfault.h"
#include "tests/qtsupport.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace vestora {
namespace {

using test::fileBytes;

// A kit file as people write them: LF line ends, a note and values the template does not
// hold, so the saved text differs from it in every line.
const QByteArray kKitFile = "# away kit\nshirt.model = 203\nshort.model = 10\ncollar = 75\n"
                            "tight = 1\ntightness = 3\nshirt.color1 = 111111\n"
                            "short.color = 444444\nteam.color1 = 00ff00\n";

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QStringList entries(const QString& folder) {
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

class FailingDisk : public ::testing::TestWithParam<DiskFault> {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        root_ = QFileInfo(dir_.path()).canonicalFilePath();
        ASSERT_TRUE(QDir(root_).mkpath(QStringLiteral("Program/Temp")));
        ASSERT_TRUE(QFile::copy(QStringLiteral(VESTORA_SOURCE_DIR "/Temp/config.txt"),
                                base() + QStringLiteral("/Temp/config.txt")));
        ASSERT_TRUE(QDir(root_).mkpath(QStringLiteral("Old/GDB/uni/kit1")));
        ASSERT_TRUE(QDir(root_).mkpath(QStringLiteral("New/GDB")));
        writeBytes(kit() + QStringLiteral("/config.txt"), kKitFile);
        writeBytes(settingsFile(), "\r\n'" + QFile::encodeName(gdb()) + "/'\r\n");
    }

    [[nodiscard]] QString base() const { return root_ + QStringLiteral("/Program"); }
    [[nodiscard]] QString settingsFile() const { return base() + QStringLiteral("/setting.ini"); }
    [[nodiscard]] QString gdb() const { return root_ + QStringLiteral("/Old/GDB"); }
    [[nodiscard]] QString kit() const { return gdb() + QStringLiteral("/uni/kit1"); }

    // A start of the program on the base folder, after its start-up tick restored the tree.
    std::unique_ptr<Form1> start() {
        auto form =
            std::make_unique<Form1>(base(), QString(), test::testServices(errors_, &browser_));
        QSignalSpy tick(&test::timer1(*form), &QTimer::timeout);
        EXPECT_TRUE(tick.wait(5000));
        return form;
    }

    [[nodiscard]] QString failure(const QString& path) const {
        return QStringLiteral("Could not save ") + QDir::toNativeSeparators(path) +
               QStringLiteral(": ") + QLatin1String(GetParam().reason);
    }

    // Selects the kit folder and waits until it is loaded: it is read beside the window.
    void selectKit(Form1& form) const {
        auto* loader = form.findChild<KitLoader*>();
        QSignalSpy loaded(loader, &KitLoader::loaded);
        test::folderTree(form).selectFolder(kit());
        if (loader->isLoading()) {
            ASSERT_TRUE(loaded.wait(20000));
        }
    }

    QTemporaryDir dir_;
    QString root_;
    test::CapturedErrors errors_;
    test::AnsweredBrowser browser_;
};

TEST_P(FailingDisk, SaveChangedKeepsTheKitFileAndItsValues) {
    const auto form = start();
    ASSERT_EQ(test::folderTree(*form).rootFolder(), gdb());
    selectKit(*form);
    auto* collar = form->findChild<QComboBox*>(QStringLiteral("ComboBox8"));
    ASSERT_EQ(collar->currentText(), QStringLiteral("75"));
    collar->setCurrentIndex(12);
    const QString chosen = collar->currentText();
    const bool renamed = GetParam().newFileInPlace;
    {
        const InjectedFault injected(GetParam(), kit());
        form->findChild<QPushButton*>(QStringLiteral("PushButton1"))->click();
    }
    EXPECT_EQ(errors_.messages(), QStringList{failure(kit() + QStringLiteral("/config.txt"))});
    EXPECT_EQ(fileBytes(kit() + QStringLiteral("/config.txt")) == kKitFile, !renamed);
    EXPECT_EQ(entries(kit()), QStringList{QStringLiteral("config.txt")});

    // The kit still loads with its own values (or the new ones in place), at the next start as
    // now.
    const auto next = start();
    selectKit(*next);
    EXPECT_EQ(next->findChild<QComboBox*>(QStringLiteral("ComboBox8"))->currentText(),
              renamed ? chosen : QStringLiteral("75"));
}

TEST_P(FailingDisk, OpenGdbKeepsSettingIniAndTheNextStartTheDataFolder) {
    const QByteArray installed = fileBytes(settingsFile());
    QStringList before;
    const bool renamed = GetParam().newFileInPlace;
    {
        const auto form = start();
        // With the window's own state file, which its start writes.
        before = entries(base());
        browser_.answer = [this](QWidget*, const QString&, const QString&) {
            return root_ + QStringLiteral("/New/GDB");
        };
        const InjectedFault injected(GetParam(), base());
        form->findChild<QAction*>(QStringLiteral("Open"))->trigger();
        EXPECT_EQ(test::folderTree(*form).rootFolder(), root_ + QStringLiteral("/New/GDB"));
    }
    EXPECT_EQ(errors_.messages(), QStringList{failure(settingsFile())});
    EXPECT_EQ(fileBytes(settingsFile()) == installed, !renamed);
    EXPECT_EQ(entries(base()), before);
    EXPECT_EQ(test::folderTree(*start()).rootFolder(),
              renamed ? root_ + QStringLiteral("/New/GDB") : gdb());
}

INSTANTIATE_TEST_SUITE_P(Faults, FailingDisk, ::testing::ValuesIn(kDiskFaults),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

} // namespace
} // namespace vestora
