// Loading and saving kits through the main window: the folder tree, the editors and the
// "Save Changed" button, on real files in temporary folders.
#include "app/form1.h"
#include "check/datafoldercheck.h"
#include "fields/ui/colorpicker.h"
#include "fields/ui/colourtextmark.h"
#include "fields/ui/fieldmark.h"
#include "fields/ui/fieldpanel.h"
#include "kitconfig/ui/kitloader.h"
#include "settings/ui/datafolder.h"
#include "settings/ui/foldertree.h"
#include "shell/files/eightbit.h"
#include "shell/widgets/statusline.h"
#include "tests/kitwindow.h"
#include "tests/qtsupport.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTime>
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#endif

namespace vestora {
namespace {

using test::fileBytes;
using test::KitWindow;
using test::kKitFile;
using test::writeBytes;

// The expected file is compared whole, so the order of the settings, the spaces around "=", the CR
// LF line ends and the leading empty line are all fixed here. Two edits go through it: the collar
// from 75 to 12 and the short colour to ABCDEF. The other settings have to come out with the
// values the load put into the editors.
TEST_F(KitWindow, SelectEditAndSaveWritesTheEditorsThroughTheTemplate) {
    const QString kit = makeKit(QStringLiteral("kit1"), kKitFile);
    select(kit);
    EXPECT_EQ(list("ComboBox1")->currentText(), QStringLiteral("203"));
    EXPECT_EQ(list("ComboBox8")->currentText(), QStringLiteral("75"));
    EXPECT_EQ(list("ComboBox17")->currentText(), QStringLiteral("1"));
    EXPECT_EQ(list("ComboBox18")->currentText(), QStringLiteral("3"));
    EXPECT_EQ(box("FlatEdit6")->text(), QStringLiteral("00ff00"));

    // findText gives -1 for a text the list lacks, and setCurrentIndex(-1) would leave the box
    // with no choice. The "collar = 12" expected below therefore also shows that the entry was
    // found.
    list("ComboBox8")->setCurrentIndex(list("ComboBox8")->findText(QStringLiteral("12")));
    box("FlatEdit4")->setText(QStringLiteral("ABCDEF"));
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
                         "team.color2 = 777777\r\nicon.type = 13\r\n"
                         "# home kit; collar colour from the away kit\r\n"));
    // A temporary or backup copy that a save leaves beside the kit file under a visible name would
    // show up here.
    EXPECT_EQ(QDir(kit).entryList(QDir::Files), QStringList{QStringLiteral("config.txt")});
}

// A value has two lives: as long as the user leaves it alone its bytes from the file are written
// back, and once something is typed the text in the box is encoded instead. The test takes the
// same setting through both, in that order.
TEST_F(KitWindow, UneditedValueTheEncodingCannotShowIsWrittenBackUnchanged) {
    // The literal is split because a hex escape takes every hex digit that follows it: "\xe9AB12"
    // would be read as one escape, not as the byte E9 followed by AB12.
    const QString kit = makeKit(QStringLiteral("kit1"), QByteArray("short.color = \xe9\xe9"
                                                                   "AB12\r\n"));
    // Taken before the load, as the value to come is no colour: the picker has to keep the colour
    // it had, and that can only be told by comparing it with an earlier reading.
    const QColor picked =
        test::fieldPanel(*window_).colourPicker(kitField("short.color"))->colour();
    select(kit);
    EXPECT_EQ(test::fieldPanel(*window_).colourPicker(kitField("short.color"))->colour(), picked);
    save();
    EXPECT_TRUE(fileBytes(kit + QStringLiteral("/config.txt"))
                    .contains("\r\nshort.color = \xe9\xe9"
                              "AB12\r\n"));

    const QString typed = QStringLiteral("\u00e9X");
    box("FlatEdit4")->setText(typed);
    save();
    // The expected bytes come from toEightBit rather than from a literal, so the check holds
    // whatever bytes that conversion gives for the accented letter.
    EXPECT_TRUE(fileBytes(kit + QStringLiteral("/config.txt"))
                    .contains("\r\nshort.color = " + QByteArray::fromStdString(toEightBit(typed)) +
                              "\r\n"));
}

// The mark only informs: "#abc" is flagged in the box, and the save still writes it as typed,
// without dropping the "#" or filling it up to six digits.
TEST_F(KitWindow, MarkedColourTextIsSavedAsTheBoxHoldsIt) {
    const QString kit = makeKit(QStringLiteral("kit1"), kKitFile);
    select(kit);
    box("FlatEdit4")->setText(QStringLiteral("#abc"));
    // Without this check the test could pass on a text that was not marked at all, and would say
    // nothing about marked ones.
    ASSERT_TRUE(box("FlatEdit4")->findChild<ColourTextMark*>()->shown());
    save();
    EXPECT_TRUE(
        fileBytes(kit + QStringLiteral("/config.txt")).contains("\r\nshort.color = #abc\r\n"));
}

// Choosing a folder without config.txt throws the edits away and puts back what the last kit file
// held. The collar goes 75, 0, 75 and the first colour 111111, "typed", 111111, so a form that
// merely stayed as it was would fail.
TEST_F(KitWindow, FolderWithoutKitFileRefillsFromTheLastKitRead) {
    select(makeKit(QStringLiteral("kit1"), kKitFile));
    list("ComboBox8")->setCurrentIndex(0);
    box("FlatEdit1")->setText(QStringLiteral("typed"));

    const QString other = makeKit(QStringLiteral("kit2"), std::nullopt);
    // Two near misses for the kit file's name, one with a longer ending and one in capitals.
    // Neither may be read, so collar 1 or 2 in the form would mean the wrong file was taken.
    writeBytes(other + QStringLiteral("/config.txt.bak"), "collar = 1\r\n");
    writeBytes(other + QStringLiteral("/CONFIG.TXT"), "collar = 2\r\n");
    // The spy is made after kit1 was selected, so the one signal it counts belongs to kit2.
    QSignalSpy listed(window_->findChild<KitLoader*>(), &KitLoader::listed);
    select(other);

    ASSERT_EQ(listed.count(), 1);
    QStringList names = listed[0][1].toStringList();
    // The order of the names in the signal is not part of what is tested. This sort is
    // case-sensitive and puts capitals first, hence CONFIG.TXT before config.txt.bak.
    names.sort();
    EXPECT_EQ(names, (QStringList{QStringLiteral("CONFIG.TXT"), QStringLiteral("config.txt.bak")}));
    EXPECT_EQ(questions_.asked(), QStringList{QStringLiteral("Save changes to kit1?")});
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
        // Going back to kit1 in every round replaces the status text of the round before, and the
        // check below makes sure the name looked for later is not already there.
        select(loaded);
        EXPECT_FALSE(test::statusLine(*window_).message().contains(QString::fromLatin1(name)));

        const QString variantName = QString::fromLatin1(name);
        const QString kit = makeKit(QStringLiteral("upper ") + variantName, std::nullopt);
        const QString variant = kit + QLatin1Char('/') + variantName;
        writeBytes(variant, "collar = 2\r\n");
        select(kit);
        // 75 is kit1's collar. A 2 here would mean the file in the other case had been loaded.
        EXPECT_EQ(list("ComboBox8")->currentText(), QStringLiteral("75"));
        const QString status = test::statusLine(*window_).message();
        EXPECT_TRUE(status.contains(variantName) && status.contains(QStringLiteral("config.txt")))
            << status.toStdString();

        save();
        ASSERT_EQ(errors_.messages().size(), 1);
        EXPECT_TRUE(errors_.messages()[0].contains(QDir::toNativeSeparators(variant)))
            << errors_.messages()[0].toStdString();
        // The two checks cover the two kinds of file system: where case matters, a wrong save
        // would add a second name to this list; where it does not, the list could stay the same
        // and the changed bytes would give it away.
        EXPECT_EQ(QDir(kit).entryList(QDir::Files), QStringList{variantName});
        EXPECT_EQ(fileBytes(variant), QByteArray("collar = 2\r\n"));
    }
}

// A CONFIG.TXT that is hidden (and a system file), or no file at all, is still what Windows
// opens as the kit file: the load names it, the save refuses to write beside it and the data
// folder check reports it, all by the one listing rule.
TEST_F(KitWindow, LoadSaveAndCheckAgreeOnEveryKitFileInOtherCase) {
    struct Case {
        const char* name;
        // Puts something at the given path. It returns void because the ASSERT macros used in
        // these functions expand to a plain return; a failure there ends the function, not the
        // test.
        std::function<void(const QString&)> make;
    };
    // A vector, since the cases below that need POSIX calls are added only where those exist.
    std::vector<Case> cases = {
        {"hidden system file", [](const QString& path) {
             // Outside Windows this is an ordinary visible file, as the attributes are set only in
             // the Windows build.
             writeBytes(path, "collar = 2\r\n");
#ifdef _WIN32
             ASSERT_TRUE(SetFileAttributesW(
                 reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(path).utf16()),
                 FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM));
#endif
         }}};
#ifndef _WIN32
    cases.push_back({"named pipe", [](const QString& path) {
                         // Opening a pipe for reading waits until someone opens it for writing, so
                         // code that tried to open this entry to find out what it is would hang.
                         // It has to be judged from the folder listing.
                         ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
                     }});
    cases.push_back({"link to nothing", [](const QString& path) {
                         // The target path with ".gone" is not created. A test for existence
                         // follows the link and answers no, though the name is taken in the
                         // folder.
                         ASSERT_TRUE(QFile::link(path + QStringLiteral(".gone"), path));
                     }});
#endif
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        errors_.clear();
        const QString kit = makeKit(QString::fromLatin1(c.name), std::nullopt);
        const QString variant = kit + QStringLiteral("/CONFIG.TXT");
        c.make(variant);
        select(kit);
        EXPECT_TRUE(test::statusLine(*window_).message().contains(QStringLiteral("CONFIG.TXT")))
            << test::statusLine(*window_).message().toStdString();

        save();
        ASSERT_EQ(errors_.messages().size(), 1);
        EXPECT_TRUE(errors_.messages()[0].contains(QDir::toNativeSeparators(variant)))
            << errors_.messages()[0].toStdString();
        // Nothing was written beside it, nor over it by the other name where names are one
        // in any case (Windows).
        EXPECT_FALSE(
            QDir(kit)
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
                .contains(QStringLiteral("config.txt")));
        // The pipe and the dangling link are left out here: reading the first would block and the
        // second has no bytes to read.
        if (QFileInfo(variant).isFile()) {
            EXPECT_EQ(fileBytes(variant), QByteArray("collar = 2\r\n"));
        }

        std::vector<Finding> findings;
        const std::atomic<bool> cancel{false};
        // The kit folder itself is given as the data folder, so the check has just this one folder
        // to look at. The callback assigns rather than appends, which is enough for a single
        // report, and cancel stays false so that the check runs to its end.
        std::ignore = checkDataFolder(
            QFile::encodeName(kit).toStdString(),
            [&](const KitFolderFindings& found) { findings = found.findings; }, cancel);
        ASSERT_EQ(findings.size(), 1U);
        EXPECT_EQ(findings[0].kind, FindingKind::KitFileNameCase);
        EXPECT_EQ(findings[0].fileText, "CONFIG.TXT");
    }
}

// An unreadable kit file is not treated like a missing one. A missing file refills the form from
// the last kit read, which would bring the collar back to 75; here the edit to 0 has to survive,
// and the selection has to return to kit1.
TEST_F(KitWindow, KitFileThatCannotBeReadIsReportedAndChangesNothing) {
    // The link below needs a Linux proc file system; elsewhere the test is skipped rather than
    // passed without having tested anything.
    if (!QFile::exists(QStringLiteral("/proc/self/mem"))) {
        GTEST_SKIP() << "needs a file whose reading fails";
    }
    select(makeKit(QStringLiteral("kit1"), kKitFile));
    // Makes the form differ from kit1's file, so that a form left alone (0) can be told from one
    // refilled (75).
    list("ComboBox8")->setCurrentIndex(0);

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
    // The tree shows the kit Save still writes into, not the one that failed.
    EXPECT_EQ(test::folderTree(*window_).selectedFolder(), gdb() + QStringLiteral("/kit1"));
}

// No kit has been read yet, so the editors are empty and the file consists of bare keys. Saving
// into a folder without a kit file asks first: the first save is answered No and leaves nothing on
// disk, the second asks the same question again and writes.
TEST_F(KitWindow, SavingBeforeAnyKitWasLoadedCreatesTheKitFileWhenTheUserAgrees) {
    const QString kit = makeKit(QStringLiteral("new"), std::nullopt);
    select(kit);
    // One answer is queued for two questions, so the second save is answered by what the fixture
    // does when its queue is empty.
    questions_.queue(QMessageBox::No);
    save();
    EXPECT_FALSE(QFileInfo::exists(kit + QStringLiteral("/config.txt")));
    save();
    EXPECT_EQ(questions_.asked(),
              QStringList(2, QStringLiteral("new has no config.txt. Create it with the values "
                                            "shown?")));
    EXPECT_TRUE(errors_.messages().isEmpty());
    const QByteArray written = fileBytes(kit + QStringLiteral("/config.txt"));
    EXPECT_TRUE(written.startsWith("\r\nshirt.model = \r\nshort.model = \r\nshirt.color1 = "));
    EXPECT_TRUE(written.endsWith("\r\nicon.type = \r\n"));
    // One line end opens the file and one closes each of the 25 settings, which makes 26. A
    // setting left out or written twice would change the count.
    EXPECT_EQ(written.count("\r\n"), 26);
}

// Each way a save can fail: a message that names the file, the old kit file whole and no
// file left behind.
TEST_F(KitWindow, FailedSaveReportsTheFileAndKeepsTheOldKitFile) {
    // breakIt receives both paths and spoils one of them after the kit is loaded. namesTemplate
    // tells which of the two the error message must name.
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
             // A folder in the template's place gives a path that exists but cannot be read as a
             // file. Unlike taking away read permission, this also works when the tests run as
             // root.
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
             // path() of the kit is the data folder, so this file lies one level above it, outside
             // what the editor may write.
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
        // Restores the template the previous case may have spoiled. Both removals are needed, as
        // one case leaves a folder there and others a file, and QFile::copy refuses to write over
        // something that exists.
        QFile::remove(templatePath());
        QDir(templatePath()).removeRecursively();
        ASSERT_TRUE(
            QFile::copy(QStringLiteral(VESTORA_SOURCE_DIR "/Temp/config.txt"), templatePath()));
        select(kit);
        // The load has to succeed before anything is broken, so that the failure belongs to the
        // save. The changed collar means that a file written by mistake would differ from the old
        // one.
        list("ComboBox8")->setCurrentIndex(0);
        c.breakIt(templatePath(), kit);
        // The state to compare with is taken after the damage, since several cases remove or
        // replace the kit file themselves. Hidden entries are included so that a temporary file
        // with a leading dot would be noticed too.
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
        // In the link case both readings follow the link, so this also shows that the text outside
        // the data folder was not replaced.
        EXPECT_TRUE(test::sameBytes(oldFile, fileBytes(kit + QStringLiteral("/config.txt"))));
    }
}

// A link is acceptable as long as its target stays inside the data folder, in contrast to the last
// case of the test above. The save has to change the target and leave the link standing.
TEST_F(KitWindow, KitFileLinkedToAFileInsideTheDataFolderIsSavedThroughTheLink) {
    const QString shared = makeKit(QStringLiteral("shared"), kKitFile);
    const QString kit = makeKit(QStringLiteral("kit1"), std::nullopt);
    // The target is relative and is resolved from the folder that holds the link, so "../shared"
    // leads from kit1 to its neighbour.
    ASSERT_TRUE(
        QFile::link(QStringLiteral("../shared/config.txt"), kit + QStringLiteral("/config.txt")));
    select(kit);
    list("ComboBox8")->setCurrentIndex(list("ComboBox8")->findText(QStringLiteral("12")));
    save();
    EXPECT_TRUE(errors_.messages().isEmpty())
        << errors_.messages().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(fileBytes(shared + QStringLiteral("/config.txt")).contains("\r\ncollar = 12\r\n"));
    // Replacing the path by a newly written file would save the right values, yet turn the link
    // into a file of its own and part the two kits.
    EXPECT_TRUE(QFileInfo(kit + QStringLiteral("/config.txt")).isSymLink());
}

TEST_F(KitWindow, SaveWithoutASelectedFolderWritesNothing) {
    save();
    ASSERT_EQ(errors_.messages().size(), 1);
    EXPECT_TRUE(errors_.messages()[0].contains(QStringLiteral("no kit folder is selected")));
    EXPECT_TRUE(QDir(gdb()).isEmpty());
}

// Every file under folder with its bytes, so a test can tell that nothing was written.
QMap<QString, QByteArray> filesUnder(const QString& folder) {
    QMap<QString, QByteArray> files;
    // Hidden files are asked for by name, as the iterator leaves them out otherwise. Folders are
    // not recorded, so an empty folder makes no difference between two of these maps.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // The full path is the key, so comparing two maps notices files that were added, removed,
        // renamed or changed.
        files.insert(path, fileBytes(path));
    }
    return files;
}

// A kit file whose collar and short colour tell the kits apart.
QByteArray kitFileWith(int collar) {
    // For 11 this gives "collar = 11" and "short.color = 100011"; the sum keeps the colour at six
    // digits. These are 2 of the 25 settings, which is why the status texts below speak of 23
    // missing.
    return "collar = " + QByteArray::number(collar) +
           "\r\nshort.color = " + QByteArray::number(100000 + collar) + "\r\n";
}

// Three kits listed in the tree, the middle one loaded and edited.
class LoadedKitWindow : public KitWindow {
protected:
    // The edited kit is the middle one so that it has a neighbour on either side, which the tree
    // could move to when the folder disappears. The kits hold collars 10, 11 and 12, and the edit
    // sets 40, so the collar shown tells which kit, or the edit, is in the form.
    void SetUp() override {
        KitWindow::SetUp();
        for (int i = 0; i < 3; ++i) {
            kits_.append(makeKit(QStringLiteral("kit%1").arg(i), kitFileWith(10 + i)));
        }
        // The tree has to be visible for the tests that click into it and for its view to react to
        // rows that go away.
        test::folderTree(*window_).show();
        window_->show();
        auto* model = test::folderTree(*window_).fileSystemModel();
        // The file system model lists folders in the background, so the rows arrive only while
        // events are processed. Selecting or clicking before all three are there would depend on
        // timing.
        ASSERT_TRUE(QTest::qWaitFor([&] { return model->rowCount(model->index(gdb())) == 3; }));
        select(kits_[1]);
        list("ComboBox8")->setCurrentIndex(40);
    }

    // Waits until the tree no longer lists folder.
    void waitUntilGone(const QString& folder) {
        auto* model = test::folderTree(*window_).fileSystemModel();
        const QString name = QFileInfo(folder).fileName();
        const QModelIndex parent = model->index(gdb());
        // Looks through the rows by name on each call instead of keeping an index, because an
        // index to the removed row would no longer be valid.
        const auto listed = [&] {
            for (int row = 0; row < model->rowCount(parent); ++row) {
                if (model->fileName(model->index(row, 0, parent)) == name) {
                    return true;
                }
            }
            return false;
        };
        ASSERT_TRUE(QTest::qWaitFor([&] { return !listed(); }, 10000));
        // Removing the current row makes an item view choose another one. This short run of the
        // event loop lets what follows from that happen, so that a later check for "nothing was
        // loaded" does not simply come too early.
        QTest::qWait(50);
    }

    // Paths in the order of creation: kits_[i] is the folder "kit" followed by i, with collar 10 +
    // i.
    QStringList kits_;
};

// The folder the user loaded goes away behind the editor's back: no other kit is loaded, the
// tree selects nothing, and Save refuses, naming the folder, without writing anywhere.
TEST_F(LoadedKitWindow, VanishedKitFolderLoadsNoOtherAndSaveRefuses) {
    struct Case {
        const char* what;
        std::function<void(const QString& kit)> takeAway;
    };
    const Case cases[] = {
        {"removed", [](const QString& kit) { ASSERT_TRUE(QDir(kit).removeRecursively()); }},
        {"renamed",
         [](const QString& kit) { ASSERT_TRUE(QDir().rename(kit, kit + QStringLiteral("-old"))); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // From the second case on, the folder is missing because the case before took it away. It
        // is built again with the same values, loaded and edited, so that each case starts from
        // the state SetUp leaves.
        if (!QFileInfo::exists(kits_[1])) {
            QDir(kits_[1] + QStringLiteral("-old")).removeRecursively();
            makeKit(QStringLiteral("kit1"), kitFileWith(11));
            // Gives the tree time to list the new folder before it is selected.
            QTest::qWait(200);
            select(kits_[1]);
            list("ComboBox8")->setCurrentIndex(40);
        }
        // Made after the kit is selected, so the count covers what happens from the disappearance
        // on.
        QSignalSpy loads(&test::folderTree(*window_), &FolderTree::folderSelected);
        c.takeAway(kits_[1]);
        waitUntilGone(kits_[1]);

        EXPECT_EQ(loads.count(), 0);
        // The edit stays in the form. A neighbour loaded by the tree would show 10 or 12 here, and
        // a reload of the kit 11.
        EXPECT_EQ(list("ComboBox8")->currentText(), QStringLiteral("40"));
        EXPECT_EQ(box("FlatEdit4")->text(), QStringLiteral("100011"));
        EXPECT_EQ(test::folderTree(*window_).selectedFolder(), QString());
        EXPECT_EQ(status(), QStringLiteral("kit1 is gone (renamed, moved or deleted): select a "
                                           "kit folder; its changes are not saved"));

        // Covers the whole temporary folder and not just the kits, so a file written next to the
        // data folder would be found as well.
        const auto before = filesUnder(data_.path());
        errors_.clear();
        save();
        ASSERT_EQ(errors_.messages().size(), 1);
        EXPECT_TRUE(errors_.messages()[0].contains(QDir::toNativeSeparators(kits_[1])))
            << errors_.messages()[0].toStdString();
        EXPECT_TRUE(errors_.messages()[0].contains(QStringLiteral("is gone")))
            << errors_.messages()[0].toStdString();
        EXPECT_EQ(filesUnder(data_.path()), before);
        // A save that creates missing folders on its way to the file would bring the old path
        // back.
        EXPECT_FALSE(QFileInfo::exists(kits_[1]));
    }
}

// A neighbour that the tree selected by itself is still loaded by a click on it.
TEST_F(LoadedKitWindow, AFolderLeftSelectedByTheTreeLoadsWhenClicked) {
    ASSERT_TRUE(QDir(kits_[1]).removeRecursively());
    waitUntilGone(kits_[1]);
    FolderTree& tree = test::folderTree(*window_);
    // visualRect is empty for a row that is not on screen, and a click at its centre would then
    // miss the folder; hence the check before clicking.
    const QRect row = tree.visualRect(tree.indexOf(kits_[2]));
    ASSERT_TRUE(row.isValid());
    // The viewport, not the tree, receives mouse events in an item view, and visualRect is given
    // in its coordinates. If the tree has already made this row current, the click changes no
    // current row, so loading cannot depend on such a change alone.
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, row.center());
    waitForLoad();
    EXPECT_EQ(list("ComboBox8")->currentText(), QStringLiteral("12"));
    EXPECT_EQ(status(),
              QStringLiteral("kit2: 2 of 25 settings read whole; 23 missing (kept from before)"));
}

TEST_F(LoadedKitWindow, ClicksAndKeysInTheTreeLoad) {
    FolderTree& tree = test::folderTree(*window_);
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {},
                      tree.visualRect(tree.indexOf(kits_[0])).center());
    waitForLoad();
    EXPECT_EQ(list("ComboBox8")->currentText(), QStringLiteral("10"));
    // Key_Down moves to whatever row comes next on screen. This makes sure that row is kit1, so
    // that a failure further down is not one of sorting.
    EXPECT_EQ(tree.indexBelow(tree.indexOf(kits_[0])).data(QFileSystemModel::FilePathRole),
              kits_[1]);
    tree.setFocus();
    QTest::keyClick(&tree, Qt::Key_Down);
    waitForLoad();
    // 11 comes from the file: the 40 set in SetUp was neither kept in the form nor written when
    // the click left kit1.
    EXPECT_EQ(list("ComboBox8")->currentText(), QStringLiteral("11"));
    save();
    EXPECT_EQ(fileBytes(kits_[1] + QStringLiteral("/config.txt")).count("collar = 11\r\n"), 1);
    EXPECT_TRUE(errors_.messages().isEmpty());
}

// The loaded kit belongs to the old data folder. After the switch a save has no target, and must
// not fall back on the earlier path even though that folder still exists.
TEST_F(LoadedKitWindow, OpeningAnotherDataFolderForgetsTheLoadedKit) {
    QString second = data_.filePath(QStringLiteral("OtherGDB"));
    ASSERT_TRUE(QDir().mkpath(second + QStringLiteral("/kit9")));
    const auto before = filesUnder(data_.path());
    // Stands in for the folder dialog and answers with the second folder at once. The path is
    // captured by value, so the function does not depend on the local variable.
    browser_.answer = [second](QWidget*, const QString&, const QString&) { return second; };
    window_->findChild<QAction*>(QStringLiteral("Open"))->trigger();

    EXPECT_EQ(test::folderTree(*window_).rootFolder(), second);
    EXPECT_EQ(test::folderTree(*window_).selectedFolder(), QString());
    EXPECT_EQ(status(), QStringLiteral("Data folder %1: select a kit folder in the tree")
                            .arg(QDir::toNativeSeparators(second)));
    save();
    ASSERT_EQ(errors_.messages().size(), 1);
    // This is the message for nothing selected, not the one for a folder that is gone: the old kit
    // is forgotten rather than reported as lost.
    EXPECT_TRUE(errors_.messages()[0].contains(QStringLiteral("no kit folder is selected")));
    EXPECT_EQ(filesUnder(data_.path()), before);
}

// What the status line says through a load, an edit, its undoing, a save and a new kit.
TEST_F(LoadedKitWindow, StatusLineSaysWhatIsLoadedChangedAndSaved) {
    EXPECT_EQ(status(), QStringLiteral("kit1: changed, not saved yet"));
    // Undo takes the collar from 40 back to the loaded 11. With no change left, the status returns
    // to the text of the load instead of still claiming unsaved changes.
    QTest::keyClick(window_.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(list("ComboBox8")->currentText(), QStringLiteral("11"));
    EXPECT_EQ(status(),
              QStringLiteral("kit1: 2 of 25 settings read whole; 23 missing (kept from before)"));
    list("ComboBox8")->setCurrentIndex(12);
    EXPECT_EQ(status(), QStringLiteral("kit1: changed, not saved yet"));

    const QString before = QTime::currentTime().toString(QStringLiteral("HH:mm:ss"));
    QTest::keyClick(window_.get(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return status().startsWith(QStringLiteral("Saved kit1 at ")); }));
    // Skips the fixed beginning and takes eight characters, the length of HH:mm:ss. With two
    // digits in each part, such times compare as text in the order of the clock within a day.
    const QString at = status().mid(QStringLiteral("Saved kit1 at ").size(), 8);
    EXPECT_TRUE(at >= before && at <= QTime::currentTime().toString(QStringLiteral("HH:mm:ss")))
        << at.toStdString();
    // The 23 are the settings this kit file lacks: they count as kept, and the form's values for
    // them are not written.
    EXPECT_TRUE(status().endsWith(QStringLiteral("; 23 kept as in the file")))
        << status().toStdString();
    EXPECT_EQ(fileBytes(kits_[1] + QStringLiteral("/config.txt")).count("collar = 12\r\n"), 1);
    // 11 was the value first loaded, but the save made 12 the value on disk. Changes are measured
    // against the last save, so going back to 11 is a new change.
    list("ComboBox8")->setCurrentIndex(11);
    EXPECT_EQ(status(), QStringLiteral("kit1: changed, not saved yet"));

    // A kit several levels down is shown with its path from the data folder, in the system's
    // separators, and not just by its last name.
    const QString team = makeKit(QStringLiteral("uni/Team A/new"), std::nullopt);
    select(team);
    EXPECT_EQ(status(), QDir::toNativeSeparators(QStringLiteral("uni/Team A/new")) +
                            QStringLiteral(": no config.txt; values kept from the last kit read"));
    EXPECT_EQ(list("ComboBox8")->currentText(), QStringLiteral("11"));
}

// A kit file with a missing key (name.y), values beyond their lists (shirt.model = 300,
// collar = 76) and a malformed line (tight=1), loaded after a whole kit: the status line
// counts, each field not read whole is marked with why and what a save does with it, and a
// save writes the fields read whole and keeps the file's own lines of the others, so no
// value of the kit loaded before lands in this one. The marks change no value and no byte.
TEST_F(KitWindow, FieldsNotReadWholeAreMarkedAndSavedAsTheFileHasThem) {
    // Loaded first so that the form holds a full set of known values. Whatever the faulty file
    // does not supply would come from here, and must not reach that file when it is saved.
    select(makeKit(QStringLiteral("whole"), kKitFile));
    EXPECT_EQ(status(), QStringLiteral("whole: 25 of 25 settings read whole"));
    const QByteArray faults =
        fileBytes(QStringLiteral(VESTORA_SOURCE_DIR "/tests/data/missing_key_out_of_range_"
                                                    "malformed.txt"));
    const QString kit = makeKit(QStringLiteral("uni/Team A/faults"), faults);
    select(kit);

    // The numbers add up to 25: 21 read whole, 2 beyond their lists, 1 missing and 1 malformed.
    // The last figure is not a further group: it counts the missing name.y and the malformed tight
    // again, as the two whose values stay from the kit before.
    const QString faultsStatus =
        QDir::toNativeSeparators(QStringLiteral("uni/Team A/faults")) +
        QStringLiteral(": 21 of 25 settings read whole; 2 beyond their lists, 1 "
                       "missing, 1 not written as key = value; 2 "
                       "kept from before");
    EXPECT_EQ(status(), faultsStatus);
    const QString keepsLine =
        QStringLiteral("; a save keeps the file's line as it is unless you change the value");
    // Holds the four faulty settings alone. For any other key value() returns an empty string, so
    // the loop below also proves that the remaining 21 have no note and no visible mark.
    const QMap<std::string_view, QString> notes = {
        {"shirt.model",
         QStringLiteral("config.txt says 300; this list goes from 0 to 255") + keepsLine},
        {"collar", QStringLiteral("config.txt says 76; this list goes from 0 to 75") + keepsLine},
        {"tight", QStringLiteral("config.txt's line 12, \"tight=1\", is not written as "
                                 "\"tight = 1\": value kept from the previous kit") +
                      keepsLine},
        {"name.y", QStringLiteral("not in this kit's config.txt: value kept from the previous "
                                  "kit; a save leaves it out unless you change the value")},
    };
    FieldPanel& panel = test::fieldPanel(*window_);
    for (const KitField& field : kKitFields) {
        SCOPED_TRACE(std::string(field.key));
        const QString note = notes.value(field.key);
        EXPECT_EQ(panel.note(field), note);
        FieldMark* mark = panel.mark(field);
        // A field without a fault may have no mark object at all or a hidden one; both count as
        // unmarked.
        EXPECT_EQ(mark && !mark->isHidden(), !note.isEmpty());
        if (!note.isEmpty()) {
            EXPECT_EQ(mark->toolTip(), note);
            EXPECT_EQ(mark->accessibleDescription(), note);
            EXPECT_EQ(window_->findChild<QWidget*>(test::designName(field.editor))
                          ->accessibleDescription(),
                      note);
            // The mark's rectangle is stretched by 8 pixels to the right before the test, so a
            // mark that ends just left of its label passes, and one placed at another field's
            // label does not.
            EXPECT_TRUE(window_->findChild<QLabel*>(test::designName(field.label))
                            ->geometry()
                            .intersects(mark->geometry().adjusted(0, 0, 8, 0)));
        }
    }
    // 300 is shown as 30 and the collar's 76 as 7: the leading digits that still fit lists ending
    // at 255 and 75. These are display values, and the saved file below keeps 300 and 76.
    EXPECT_EQ(list("ComboBox1")->currentText(), QStringLiteral("30"));
    EXPECT_EQ(list("ComboBox8")->currentText(), QStringLiteral("7"));
    EXPECT_EQ(list("ComboBox17")->currentText(), QStringLiteral("1"));
    EXPECT_EQ(list("ComboBox19")->currentText(), QStringLiteral("9"));

    save();
    EXPECT_TRUE(errors_.messages().isEmpty());
    const QByteArray saved =
        "\r\nshort.model = 3\r\nshirt.color1 = FF0000\r\nshirt.color2 = 00FF00\r\n"
        "shirt.color3 = 0000FF\r\nshort.color = 123456\r\nsocks.color = ABCDEF\r\n"
        "short.number.x = 1\r\nshort.number.y = 2\r\nshort.number.size = 3\r\n"
        "back.number.y = 4\r\nback.number.size = 5\r\nback.number.style = 6\r\n"
        "front.number.x = 7\r\nfront.number.y = 8\r\ntightness = 9\r\nname.size = 10\r\n"
        "name.style = 11\r\nname.layout = 12\r\nteam.color1 = F0F0F0\r\n"
        "team.color2 = 0A0B0C\r\nicon.type = 13\r\n# kit with faults\r\nshirt.model = 300\r\n"
        "collar = 76\r\ntight=1\r\n";
    // The settings read whole come first in the usual order, then the file's comment, then the
    // three faulty lines as they stood, "tight=1" still without spaces. name.y does not appear,
    // since the file had no line to keep.
    EXPECT_TRUE(test::sameBytes(saved, fileBytes(kit + QStringLiteral("/config.txt"))));
    // The kept lines are still what they were: so are their marks.
    EXPECT_EQ(panel.note(kitField("collar")), notes.value("collar"));
    EXPECT_EQ(status().left(5), QStringLiteral("Saved"));

    // Saved again unchanged, after a load or not, the file keeps its bytes.
    save();
    EXPECT_TRUE(test::sameBytes(saved, fileBytes(kit + QStringLiteral("/config.txt"))));
    // Another kit in between replaces the values the form carries over. The same bytes after the
    // next save show that none of them leaks into the file.
    select(makeKit(QStringLiteral("other"), kKitFile));
    select(kit);
    EXPECT_EQ(status(), faultsStatus);
    save();
    EXPECT_TRUE(test::sameBytes(saved, fileBytes(kit + QStringLiteral("/config.txt"))));

    // A field the user changes loses its mark and is written as shown, its old line gone.
    list("ComboBox8")->setCurrentIndex(20);
    EXPECT_EQ(panel.note(kitField("collar")), QString());
    EXPECT_FALSE(panel.note(kitField("shirt.model")).isEmpty());
    save();
    const QByteArray changed = fileBytes(kit + QStringLiteral("/config.txt"));
    // The changed collar leaves the kept lines at the end and takes its regular place after
    // socks.color, while shirt.model and tight, which were not touched, stay at the end.
    EXPECT_TRUE(changed.contains("\r\nsocks.color = ABCDEF\r\ncollar = 20\r\n"));
    EXPECT_FALSE(changed.contains("collar = 76"));
    EXPECT_TRUE(changed.endsWith("\r\n# kit with faults\r\nshirt.model = 300\r\ntight=1\r\n"));
}

// A save keeps the lines the editor does not know, once each, however often it saves.
TEST_F(KitWindow, SavingAgainKeepsNotesAndUnknownKeysOnce) {
    // The second collar line repeats a known key with other spacing, and "Collar" differs in case.
    // The first collar line counts, the repeat is dropped, and "Collar" is kept as an unknown key
    // because keys are compared with their case.
    const QString kit =
        makeKit(QStringLiteral("kit1"), "# made by hand\r\ncollar = 5\r\nsleeve.badge = 2\r\n"
                                        "collar  =  9\r\nCollar = 4\r\n");
    select(kit);
    save();
    const QByteArray first = fileBytes(kit + QStringLiteral("/config.txt"));
    EXPECT_TRUE(first.contains("\r\ncollar = 5\r\n"));
    EXPECT_TRUE(first.endsWith("\r\n# made by hand\r\nsleeve.badge = 2\r\nCollar = 4\r\n"))
        << first.toStdString();
    // The file now starts out in the saved layout. Equal bytes show that kept lines are not added
    // again and that no empty lines pile up.
    save();
    EXPECT_TRUE(test::sameBytes(first, fileBytes(kit + QStringLiteral("/config.txt"))));
}

} // namespace
} // namespace vestora
