// Apply to Kits through the main window: the fields the user changed, a filtered set of kits,
// the preview, the minimal edit of each file, the report and the undo of the batch.
#include "app/form1.h"
#include "apply/ui/applywindow.h"
#include "kitconfig/ui/kitdocument.h"
#include "settings/ui/foldertree.h"
#include "tests/kitwindow.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

namespace vestora {
namespace {

using test::writeBytes;

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A kit file as hand-written ones are: a note, an unknown key, LF line ends, collar 2.
const QByteArray kHandWritten = "# home kit, see notes.txt\n"
                                "collar = 2\n"
                                "my.own.key = 1\n"
                                "\n"
                                "shirt.color1 = 111111\n";

class ApplyToKitsTest : public test::KitWindow {
protected:
    void SetUp() override {
        KitWindow::SetUp();
        for (const char* team : {"uni/Team A", "uni/Team B"}) {
            for (const char* kit : {"ga", "gb", "pa"}) {
                makeKit(QStringLiteral("%1/%2").arg(QLatin1String(team), QLatin1String(kit)),
                        kHandWritten);
            }
        }
        current_ = makeKit(QStringLiteral("uni/Team A/ga"), kHandWritten);
        select(current_);
        // The user sets the collar to 5 in the loaded kit.
        auto* collar = list("ComboBox8");
        collar->setCurrentIndex(collar->findText(QStringLiteral("5")));
    }

    ApplyWindow* openWindow() {
        window_->findChild<QAction*>(QStringLiteral("ApplyToKits"))->trigger();
        auto* apply = window_->findChild<ApplyWindow*>(QStringLiteral("ApplyToKits"));
        if (apply != nullptr) {
            // The kits are listed beside the window.
            EXPECT_TRUE(QTest::qWaitFor([apply] { return !apply->busy(); }, 20000));
        }
        return apply;
    }
    template <typename Widget> Widget* in(ApplyWindow* apply, const char* name) {
        return apply->findChild<Widget*>(QString::fromLatin1(name));
    }
    QStringList shownKits(ApplyWindow* apply) {
        QStringList kits;
        const QAbstractItemModel* model = in<QListView>(apply, "Kits")->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            kits += model->index(row, 0).data().toString();
        }
        return kits;
    }
    QStringList checkedFields(ApplyWindow* apply) {
        QStringList fields;
        auto* table = in<QTableWidget>(apply, "Fields");
        for (int row = 0; row < table->rowCount(); ++row) {
            if (table->item(row, 0)->checkState() == Qt::Checked) {
                fields +=
                    table->item(row, 0)->text() + QLatin1Char('=') + table->item(row, 1)->text();
            }
        }
        return fields;
    }
    // Waits for the preview of what is checked now.
    QString previewText(ApplyWindow* apply) {
        auto* summary = in<QLabel>(apply, "Summary");
        EXPECT_TRUE(QTest::qWaitFor(
            [summary] { return summary->text().contains(QStringLiteral("will be written")); },
            20000));
        return in<QPlainTextEdit>(apply, "Preview")->toPlainText();
    }
    void applyAndWait(ApplyWindow* apply) {
        in<QPushButton>(apply, "Apply")->click();
        auto* summary = in<QLabel>(apply, "Summary");
        EXPECT_TRUE(QTest::qWaitFor(
            [apply, summary] {
                return !apply->busy() && summary->text().contains(QStringLiteral("failed"));
            },
            20000));
    }
    QString kitFile(const char* kit) const {
        return gdb() + QStringLiteral("/uni/") + QString::fromLatin1(kit) +
               QStringLiteral("/config.txt");
    }

    QString current_;
};

TEST_F(ApplyToKitsTest, AppliesTheChangedFieldToTheFilteredKitsAndUndoesTheBatch) {
    ApplyWindow* apply = openWindow();
    ASSERT_NE(apply, nullptr);
    EXPECT_EQ(checkedFields(apply), QStringList{QStringLiteral("Collar=5")});
    EXPECT_EQ(shownKits(apply).size(), 6);

    in<QLineEdit>(apply, "KitFilter")->setText(QStringLiteral("uni/*/ga"));
    EXPECT_EQ(shownKits(apply),
              (QStringList{QStringLiteral("uni/Team A/ga"), QStringLiteral("uni/Team B/ga")}));
    in<QPushButton>(apply, "CheckAllShown")->click();
    // Team B's kit already holds collar 5; only Team A's needs writing.
    writeBytes(kitFile("Team B/ga"), QByteArray(kHandWritten).replace("collar = 2", "collar = 5"));
    EXPECT_EQ(previewText(apply), QStringLiteral("uni/Team A/ga: collar 2 \u2192 5\n"
                                                 "uni/Team B/ga: already holds the values"));
    EXPECT_EQ(in<QLabel>(apply, "Summary")->text(),
              QStringLiteral("1 kit will be written; 1 already holds the values."));

    QSignalSpy undoable(apply, &ApplyWindow::undoAvailableChanged);
    applyAndWait(apply);
    EXPECT_EQ(in<QLabel>(apply, "Summary")->text(),
              QStringLiteral("Written: 1 kit; already held the values: 1; failed: 0."));
    // Only the collar's value changed: the note, the unknown key, the empty line and the LF
    // line ends are as they were.
    const QByteArray applied = QByteArray(kHandWritten).replace("collar = 2", "collar = 5");
    EXPECT_EQ(fileBytes(kitFile("Team A/ga")), applied);
    EXPECT_EQ(fileBytes(kitFile("Team A/gb")), kHandWritten);

    // Edit > Undo Apply to Kits puts the old bytes back.
    auto* undo = window_->findChild<QAction*>(QStringLiteral("UndoApplyToKits"));
    ASSERT_TRUE(undo->isEnabled());
    undo->trigger();
    ASSERT_TRUE(QTest::qWaitFor([apply] { return !apply->busy(); }, 20000));
    EXPECT_EQ(fileBytes(kitFile("Team A/ga")), kHandWritten);
    EXPECT_EQ(in<QLabel>(apply, "Summary")->text(), QStringLiteral("Put back 1 kit; failed: 0."));
    EXPECT_FALSE(undo->isEnabled());
}

// A file changed by another program after the batch is not put back: the undo names it.
TEST_F(ApplyToKitsTest, UndoLeavesAFileChangedSinceAloneAndSaysSo) {
    ApplyWindow* apply = openWindow();
    ASSERT_NE(apply, nullptr);
    in<QLineEdit>(apply, "KitFilter")->setText(QStringLiteral("Team B/"));
    in<QPushButton>(apply, "CheckAllShown")->click();
    applyAndWait(apply);
    EXPECT_EQ(in<QLabel>(apply, "Summary")->text(),
              QStringLiteral("Written: 3 kits; already held the values: 0; failed: 0."));
    const QByteArray changedSince = "collar = 9\n";
    writeBytes(kitFile("Team B/gb"), changedSince);

    apply->undoBatch();
    ASSERT_TRUE(QTest::qWaitFor([apply] { return !apply->busy(); }, 20000));
    EXPECT_EQ(in<QLabel>(apply, "Summary")->text(), QStringLiteral("Put back 2 kits; failed: 1."));
    EXPECT_TRUE(in<QPlainTextEdit>(apply, "Preview")
                    ->toPlainText()
                    .startsWith(QStringLiteral("uni/Team B/gb: not written: ")));
    EXPECT_EQ(fileBytes(kitFile("Team B/gb")), changedSince);
    EXPECT_EQ(fileBytes(kitFile("Team B/ga")), kHandWritten);
}

// The loaded kit written by a batch is shown as it is now when it has no edits of its own;
// with edits, they stay and a save asks about the file changed on disk.
TEST_F(ApplyToKitsTest, TheLoadedKitShowsWhatTheBatchWrote) {
    KitDocument& document = *window_->findChild<KitDocument*>();
    save();
    ASSERT_FALSE(document.isModified());
    writeBytes(kitFile("Team A/ga"), kHandWritten); // as before the save: collar 2
    ApplyWindow* apply = openWindow();
    ASSERT_NE(apply, nullptr);
    in<QLineEdit>(apply, "KitFilter")->setText(QStringLiteral("Team A/ga"));
    in<QPushButton>(apply, "CheckAllShown")->click();
    applyAndWait(apply);
    waitForLoad();
    EXPECT_EQ(list("ComboBox8")->currentText(), QStringLiteral("5"));
    EXPECT_FALSE(document.isModified());
    // What the editor holds as the file on disk is what the batch wrote, so the next save
    // does not take it for another program's change.
    ASSERT_TRUE(document.onDisk().kitFile.has_value());
    EXPECT_EQ(QByteArray::fromStdString(*document.onDisk().kitFile),
              fileBytes(kitFile("Team A/ga")));
}

// Closing the window ends the undo; the written files stay.
TEST_F(ApplyToKitsTest, ClosingTheWindowEndsItsUndo) {
    ApplyWindow* apply = openWindow();
    ASSERT_NE(apply, nullptr);
    in<QLineEdit>(apply, "KitFilter")->setText(QStringLiteral("Team A/gb"));
    in<QPushButton>(apply, "CheckAllShown")->click();
    applyAndWait(apply);
    auto* undo = window_->findChild<QAction*>(QStringLiteral("UndoApplyToKits"));
    EXPECT_TRUE(undo->isEnabled());
    apply->close();
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_EQ(fileBytes(kitFile("Team A/gb")),
              QByteArray(kHandWritten).replace("collar = 2", "collar = 5"));
}

// The window keeps answering while a batch of many kits is written.
TEST_F(ApplyToKitsTest, TheWindowAnswersWhileABatchRuns) {
    for (int kit = 0; kit < 400; ++kit) {
        makeKit(QStringLiteral("many/k%1").arg(kit), kHandWritten);
    }
    ApplyWindow* apply = openWindow();
    ASSERT_NE(apply, nullptr);
    in<QLineEdit>(apply, "KitFilter")->setText(QStringLiteral("many/"));
    in<QPushButton>(apply, "CheckAllShown")->click();
    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
    ticker.start(0);
    in<QPushButton>(apply, "Apply")->click();
    ASSERT_TRUE(apply->busy());
    ASSERT_TRUE(QTest::qWaitFor([apply] { return !apply->busy(); }, 60000));
    EXPECT_GT(ticks, 1);
    EXPECT_EQ(in<QLabel>(apply, "Summary")->text(),
              QStringLiteral("Written: 400 kits; already held the values: 0; failed: 0."));
}

TEST_F(ApplyToKitsTest, WithoutADataFolderSaysHowToOpenOne) {
    auto form = std::make_unique<Form1>(base_.path(), QString(), test::testServices(errors_));
    form->findChild<QAction*>(QStringLiteral("ApplyToKits"))->trigger();
    ASSERT_EQ(errors_.messages().size(), 1);
    EXPECT_TRUE(errors_.messages().front().contains(QStringLiteral("File > Open GDB")));
}

} // namespace
} // namespace vestora
