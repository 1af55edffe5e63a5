// The window keeps answering through the slow cases: the event loop is turned while each
// runs, a fine timer ticks on it, and the case must end (done or refused) with the loop
// having ticked. The longest gap between ticks is recorded with each test; the stall
// benchmark reports it.
#include "app/form1.h"
#include "kitconfig/ui/kitloader.h"
#include "settings/ui/foldertree.h"
#include "shell/words/errorreporter.h"
#include "slowcases.h"
#include "stallmeter.h"
#include "tests/qtsupport.h"

#include <QComboBox>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <memory>

namespace vestora {
namespace {

class Responsiveness : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(base_.isValid() && data_.isValid());
        ASSERT_TRUE(QDir(base_.path()).mkpath(QStringLiteral("Temp")));
        ASSERT_TRUE(QDir(data_.path()).mkpath(QStringLiteral("UniGDB")));
    }
    void TearDown() override { test::removeOddFolders(gdb()); }

    QString gdb() const { return data_.filePath(QStringLiteral("UniGDB")); }

    // Starts the window on the data folder once the case's folders are made, so that the
    // tree's first listing already holds them.
    void start() {
        form_ = std::make_unique<Form1>(base_.path(), QString(), test::testServices(errors_));
        QObject::connect(
            form_->findChild<KitLoader*>(), &KitLoader::listed,
            [this](const QString&, const QStringList& names) { listedFiles_ = names.size(); });
        test::folderTree(*form_).setRootFolder(gdb());
        form_->show();
        // The first paint is start-up's, not the case's.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
        QTest::qWait(50);
    }

    // Selects folder from the event loop, as a click does, and turns the loop until its kit
    // is loaded. The selection must hand the work off and return to the loop; the ticks of
    // the loop until the kit is loaded are returned.
    int selectMeasured(const QString& folder) {
        auto* loader = form_->findChild<KitLoader*>();
        test::StallMeter meter;
        int ticksAtSelection = 0;
        int ticksAtLoad = -1;
        bool handedOff = false;
        const QMetaObject::Connection onLoad =
            QObject::connect(loader, &KitLoader::loaded, [&] { ticksAtLoad = meter.ticks(); });
        // The read goes beside the window: the load is under way once the selection is made
        // (after the question about the kit it replaces, if one is asked).
        const QMetaObject::Connection onStart =
            QObject::connect(loader, &KitLoader::loadingChanged, [&](bool loading) {
                handedOff = handedOff || (loading && ticksAtLoad < 0);
            });
        meter.start();
        QTimer::singleShot(0, form_.get(), [&] {
            ticksAtSelection = meter.ticks();
            // A name that is not UTF-8 comes out of the tree's model as it decoded it, which
            // names no folder on disk; the tree hands such a path on all the same.
            if (QFileInfo::exists(folder)) {
                test::folderTree(*form_).selectFolder(folder);
            } else {
                emit test::folderTree(*form_).folderSelected(folder);
            }
        });
        // Only that the load ends is asked here, not how soon: the sanitized build, which
        // unwinds the stack at every allocation, takes about 25 s for 100,000 file names.
        EXPECT_TRUE(QTest::qWaitFor([&] { return ticksAtLoad >= 0; }, 180'000));
        QObject::disconnect(onLoad);
        QObject::disconnect(onStart);
        QTest::qWait(20);
        meter.stop();
        EXPECT_TRUE(handedOff);
        EXPECT_GT(meter.ticks(), 0);
        RecordProperty("longest_stall_ms", std::to_string(meter.longestStallMs()));
        std::cout << "longest stall " << meter.longestStallMs() << " ms, "
                  << ticksAtLoad - ticksAtSelection << " ticks while loading\n";
        return ticksAtLoad - ticksAtSelection;
    }

    QString collar() const {
        return form_->findChild<QComboBox*>(QStringLiteral("ComboBox8"))->currentText();
    }

    QTemporaryDir base_;
    QTemporaryDir data_;
    // The collar is cleared between kits, a change each next selection asks about.
    test::AnsweredQuestions questions_;
    qsizetype listedFiles_ = 0; // the files of the folder loaded last
    test::CapturedErrors errors_;
    std::unique_ptr<Form1> form_;
};

TEST_F(Responsiveness, KitFileOfTheLargestSizeLoads) {
    const QString kit = gdb() + QStringLiteral("/large");
    ASSERT_TRUE(QDir().mkpath(kit));
    ASSERT_TRUE(
        test::writeFile(kit + QStringLiteral("/config.txt"), test::kitFileOfSize(1024 * 1024)));
    start();
    selectMeasured(kit);
    EXPECT_EQ(collar(), QStringLiteral("75"));
    EXPECT_TRUE(errors_.messages().isEmpty());
}

TEST_F(Responsiveness, KitFilePastTheLargestSizeIsRefused) {
    const QString kit = gdb() + QStringLiteral("/too large");
    ASSERT_TRUE(QDir().mkpath(kit));
    ASSERT_TRUE(
        test::writeFile(kit + QStringLiteral("/config.txt"), test::kitFileOfSize(2 * 1024 * 1024)));
    start();
    selectMeasured(kit);
    EXPECT_EQ(collar(), QString());
    ASSERT_EQ(errors_.messages().size(), 1);
    EXPECT_TRUE(errors_.messages()[0].contains(QStringLiteral("2097152 bytes")))
        << errors_.messages()[0].toStdString();
}

TEST_F(Responsiveness, KitFolderOf100000FilesLoads) {
    const QString kit = gdb() + QStringLiteral("/crowded");
    ASSERT_TRUE(test::makeCrowdedKit(kit, 100'000));
    start();
    EXPECT_GT(selectMeasured(kit), 0);
    EXPECT_EQ(collar(), QStringLiteral("75"));
    EXPECT_EQ(listedFiles_, 100'001);
}

TEST_F(Responsiveness, DeepLoopingAndOddlyNamedFolders) {
    const std::vector<QString> folders = test::makeOddFolders(gdb());
    start();
    for (const QString& folder : folders) {
        SCOPED_TRACE(folder.toStdString());
        form_->findChild<QComboBox*>(QStringLiteral("ComboBox8"))->setCurrentIndex(-1);
        selectMeasured(folder);
        // A name the system's encoding cannot carry cannot be opened by that name either:
        // that folder reads as one without a kit file.
        if (QFile::exists(folder + QStringLiteral("/config.txt"))) {
            EXPECT_EQ(collar(), QStringLiteral("75"));
        }
    }
    selectMeasured(gdb() + QStringLiteral("/loop/back/loop/back/loop"));
    EXPECT_EQ(collar(), QStringLiteral("75"));
    EXPECT_TRUE(errors_.messages().isEmpty())
        << errors_.messages().join(QLatin1Char('\n')).toStdString();
}

} // namespace
} // namespace vestora
