/*
 * Builds the main window from a fresh temporary folder in each test and checks it from outside:
 * controls found by object name, their geometry, fonts, skin, shortcuts, scrolling, focus and the
 * way the program ends. Layout tests read a window that is never shown, since sizes and positions
 * are set at construction. Keyboard, wheel and focus tests first go through showActive(), and the
 * two that end the program queue their action before runUntilQuit() starts the event loop. Field
 * tests walk the kKitFields table, so a new field there is checked without further code.
 */
#include "app/designline.h"
#include "app/form1.h"
#include "fields/ui/fieldpanel.h"
#include "kitconfig/fieldtable.h"
#include "settings/ui/foldertree.h"
#include "tests/qtsupport.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpontaneKeyEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <vector>

namespace vestora {
namespace {

using test::designName;
using test::fileBytes;

// A portable folder in a temporary place: Temp/ with the skin, and setting.ini.
class Form1Test : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(base.isValid());
        // QFile::copy() does not create folders, so Temp has to exist before the skin is copied. A
        // failed assertion here keeps the test body from running on half a folder.
        ASSERT_TRUE(QDir(base.path()).mkpath(QStringLiteral("Temp")));
        ASSERT_TRUE(QFile::copy(QStringLiteral(VESTORA_SOURCE_DIR "/Temp/Skin.skn"),
                                base.filePath(QStringLiteral("Temp/Skin.skn"))));
        ASSERT_TRUE(QFile::copy(QStringLiteral(VESTORA_SOURCE_DIR "/settings/setting.ini"),
                                base.filePath(QStringLiteral("setting.ini"))));
    }

    // Finds a descendant by both name and type, so a control of the right name but another class
    // counts as missing. The function returns a value, which rules out ASSERT_NE; a missing name
    // is reported and comes back as null. T may be any QObject type, and actions and menus are
    // looked up this way too.
    template <typename T> T* widget(const Form1& form, std::string_view name) {
        T* found = form.findChild<T*>(test::designName(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // Belongs to the fixture, so it outlives the Form1 that each test body makes on its stack; the
    // folder is deleted only after the window is gone.
    QTemporaryDir base;
};

TEST_F(Form1Test, StartsWithEmptyListsOfTheirValuesAndDisabledCheckBoxes) {
    Form1 form(base.path());
    for (const KitField& field : kKitFields) {
        if (!field.isList()) {
            continue;
        }
        auto* list = widget<QComboBox>(form, field.editor);
        // The list is filled yet shows nothing: no item is current until a value is set, which is
        // not the same as showing 0.
        EXPECT_EQ(list->currentText(), QString()) << field.key;
        // Values run from 0 to the maximum inclusive, hence one more item than the maximum: a list
        // up to 255 has 256 items, and 255 is both its last text and its last index.
        EXPECT_EQ(list->count(), field.maximum + 1) << field.key;
        EXPECT_EQ(list->itemText(list->count() - 1), QString::number(field.maximum));
        EXPECT_FALSE(widget<QCheckBox>(form, field.partner)->isEnabled()) << field.partner;
    }
    auto* shirt = widget<QComboBox>(form, "ComboBox1");
    EXPECT_EQ(shirt->itemText(0), QStringLiteral("0"));
    EXPECT_EQ(shirt->itemText(255), QStringLiteral("255"));
    auto* tight = widget<QComboBox>(form, "ComboBox17");
    ASSERT_EQ(tight->count(), 2);
    EXPECT_EQ(tight->itemText(0), QStringLiteral("0"));
    EXPECT_EQ(tight->itemText(1), QStringLiteral("1"));
    // The form is not shown here, so every child is invisible anyway; isHidden() tells that the
    // tree itself was hidden explicitly.
    EXPECT_TRUE(widget<FolderTree>(form, "FolderTreeview1")->isHidden());
    // The timer already runs when the constructor returns, before the event loop has had a turn,
    // and will fire once.
    EXPECT_TRUE(test::timer1(form).isActive());
    EXPECT_TRUE(test::timer1(form).isSingleShot());
}

TEST_F(Form1Test, WindowOpensAtTheDesignedSizeWithItsTitleAndFontAndCanBeMaximised) {
    Form1 form(base.path());
    form.show();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Vestora by Talvex"));
    EXPECT_EQ(form.font().family(), QStringLiteral("Arial"));
    EXPECT_EQ(form.font().pointSizeF(), 11.25);
    EXPECT_TRUE(form.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(form.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_FALSE(form.windowFlags().testFlag(Qt::MSWindowsFixedSizeDialogHint));
    // Equal minimum and maximum sizes would fix the window's size even with the maximise button
    // present, so both are checked.
    EXPECT_NE(form.minimumSize(), form.maximumSize());
    EXPECT_EQ(form.centralWidget()->size(), QSize(713, 649));
}

TEST_F(Form1Test, EveryControlUsesTheWindowFont) {
    Form1 form(base.path());
    form.show();
    std::vector<std::string_view> names{"Label1", "Label2", "PushButton1", "ScrollBar1"};
    for (const KitField& field : kKitFields) {
        names.insert(names.end(), {field.label, field.editor, field.partner});
    }
    for (const std::string_view control : names) {
        const QFont font = widget<QWidget>(form, control)->font();
        EXPECT_EQ(font.family(), QStringLiteral("Arial")) << control;
        EXPECT_EQ(font.pointSizeF(), 11.25) << control;
    }
}

TEST_F(Form1Test, ControlsStandWhereTheDesignPutsThem) {
    Form1 form(base.path());
    EXPECT_EQ(form.centralWidget()->size(), QSize(713, 649));
    struct Placement {
        std::string_view name;
        QRect pixels;
    };
    // Positions are relative to each control's parent, not to the window. GroupBox2 is 833 pixels
    // high inside a frame of 177, so ComboBox21 at 792 is inside the panel but far below the
    // visible part until the panel is scrolled.
    const Placement placements[] = {
        {"TreeFilter", {0, 0, 265, 26}},
        {"FolderTreeview1", {0, 26, 265, 599}},
        {"Quorin_AlphaImage1", {296, 0, 400, 400}},
        {"PushButton1", {432, 400, 129, 25}},
        {"GroupBox1", {280, 432, 417, 177}},
        {"GroupBox2", {8, 0, 385, 833}},
        {"ScrollBar1", {392, 0, 17, 169}},
        {"Label1", {-8, 624, 65, 25}},
        {"Label2", {464, 624, 249, 25}},
        {"Label3", {16, 24, 153, 25}},
        {"ComboBox1", {184, 24, 153, 25}},
        {"CheckBox1", {352, 24, 17, 25}},
        {"FlatEdit1", {184, 88, 121, 25}},
        {"ColorPicker1", {316, 88, 65, 25}},
        {"ComboBox21", {184, 792, 153, 25}},
    };
    for (const Placement& placement : placements) {
        auto* control = widget<QWidget>(form, placement.name);
        EXPECT_EQ(control->geometry(), placement.pixels) << placement.name;
    }
}

TEST_F(Form1Test, DesignLinesAreDrawnWhereTheDesignPutsThem) {
    Form1 form(base.path());
    // grab() renders the widget with its children without a window on screen, so the form need not
    // be shown.
    const QImage client = form.centralWidget()->grab().toImage();
    const struct {
        std::string_view name;
        QRect pixels;
        // A point on the line itself, in the grabbed image: Line7 is one pixel wide at x 264, so a
        // shift by a single pixel makes the sample miss it.
        QPoint drawnAt;
        QColor colour;
    } lines[] = {
        {"Line1", {0, 624, 712, 1}, {100, 624}, QColor(Qt::black)},
        {"Line7",
         {264, 0, 1, 624},
         {264, 300},
         form.centralWidget()->palette().windowText().color()},
    };
    for (const auto& line : lines) {
        EXPECT_EQ(widget<DesignLine>(form, line.name)->geometry(), line.pixels) << line.name;
        EXPECT_EQ(client.pixelColor(line.drawnAt), line.colour) << line.name;
    }
}

TEST_F(Form1Test, ScrollBarMovesOnlyTheFieldPanel) {
    Form1 form(base.path());
    auto* bar = widget<QScrollBar>(form, "ScrollBar1");
    auto* frame = widget<QGroupBox>(form, "GroupBox1");
    auto* panel = widget<QGroupBox>(form, "GroupBox2");
    EXPECT_EQ(bar->minimum(), 0);
    EXPECT_EQ(bar->maximum(), 100);
    EXPECT_EQ(bar->singleStep(), 1);
    EXPECT_EQ(bar->pageStep(), 50);
    const QRect frameBefore = frame->geometry();
    // Each step moves the panel up 100 twips, a fifteenth of a pixel each, to the nearest pixel.
    for (const auto& [value, top] : {std::pair{0, 0}, {1, -7}, {50, -333}, {100, -667}}) {
        // The panel has to move within this call, as its geometry is read straight after. Value 50
        // is 5000 twips, 333.3 pixels, so the top is at -333; value 100 is 666.7 pixels, rounded
        // to -667, which leaves the panel's bottom at 166, inside the frame's 177.
        bar->setValue(value);
        EXPECT_EQ(panel->geometry(), QRect(8, top, 385, 833)) << value;
        EXPECT_EQ(frame->geometry(), frameBefore);
        EXPECT_EQ(bar->geometry(), QRect(392, 0, 17, 169));
    }
}

TEST_F(Form1Test, LabelsAreBuddiesAndControlsCarryTheirCaptions) {
    Form1 form(base.path());
    for (const KitField& field : kKitFields) {
        auto* label = widget<QLabel>(form, field.label);
        EXPECT_EQ(label->text(), designName(field.caption));
        // A label can have only one buddy, and that is the editor; the partner beside it carries
        // the same caption as its accessible name instead.
        EXPECT_EQ(label->buddy(), widget<QWidget>(form, field.editor)) << field.label;
        EXPECT_EQ(widget<QWidget>(form, field.partner)->accessibleName(),
                  designName(field.caption));
    }
    EXPECT_EQ(widget<QWidget>(form, "PushButton1")->accessibleName(),
              QStringLiteral("Save Changed"));
}

TEST_F(Form1Test, ListEditorsFollowTheListEditorRule) {
    Form1 form(base.path());
    const KitField& collar = kitField("collar");
    FieldPanel& panel = test::fieldPanel(form);
    panel.setEditorText(collar, QStringLiteral("12"));
    EXPECT_EQ(panel.editorText(collar), QStringLiteral("12"));
    // Each of these must leave the 12 set above in place. Matching is by exact text, not by
    // number: 05 is refused although 5 is below the accepted 12, and so is a 1 followed by a
    // carriage return.
    for (const char* other : {"76", "05", "-1", "1\r", "x"}) {
        panel.setEditorText(collar, QString::fromLatin1(other));
        EXPECT_EQ(panel.editorText(collar), QStringLiteral("12")) << other;
    }
    // Empty text, unlike the refused ones, is taken: it clears the choice and brings the list back
    // to its state at the start.
    panel.setEditorText(collar, QString());
    EXPECT_EQ(panel.editorText(collar), QString());
    EXPECT_EQ(panel.listEditor(collar)->currentIndex(), -1);
}

TEST_F(Form1Test, PicturesAreCompiledInWithTransparency) {
    for (const char* picture :
         {":/images/placeholder.png", ":/images/icon_16.png", ":/images/icon_128.png",
          ":/images/about_logo1.png", ":/images/about_logo2.png"}) {
        const QImage image(QString::fromLatin1(picture));
        EXPECT_FALSE(image.isNull()) << picture;
        EXPECT_TRUE(image.hasAlphaChannel()) << picture;
    }
    EXPECT_EQ(QImage(QStringLiteral(":/images/placeholder.png")).size(), QSize(2048, 2048));
}

TEST_F(Form1Test, SkinDressesTheWindowAndLeavesOwnedWindowsTheirFonts) {
    Form1 form(base.path());
    // A style sheet reaches all descendants of its widget. Set on the central widget and the menu
    // bar, it stays off the dialogs that the form owns.
    EXPECT_FALSE(form.centralWidget()->styleSheet().isEmpty());
    EXPECT_FALSE(form.menuBar()->styleSheet().isEmpty());
    form.show();
    // trigger() runs the action's slots before it returns. The dialog must therefore exist on the
    // next line, and must not hold the call in an event loop of its own, or the test would stop
    // here.
    form.findChild<QAction*>(QStringLiteral("About"))->trigger();
    auto* about = form.findChild<QWidget*>(QStringLiteral("Dialog1"));
    ASSERT_NE(about, nullptr);
    auto* product = about->findChild<QLabel*>(QStringLiteral("Label5"));
    ASSERT_NE(product, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([product] { return product->isVisible(); }));
    EXPECT_EQ(product->font().family(), QStringLiteral("Arial"));
    // Differs from the window's 11.25 points, so a font passed down from the window would show.
    EXPECT_EQ(product->font().pointSizeF(), 12.0);
}

TEST_F(Form1Test, MissingSkinLeavesTheDefaultLook) {
    // Removed before the form is made, because the constructor is what applies the skin. Only this
    // test's copy is deleted.
    QFile::remove(base.filePath(QStringLiteral("Temp/Skin.skn")));
    Form1 plain(base.path());
    EXPECT_TRUE(plain.centralWidget()->styleSheet().isEmpty());
    EXPECT_EQ(plain.centralWidget()->size(), QSize(713, 649));
}

// Ends the event loop with 99 if the program did not end by itself in time.
int runUntilQuit() {
    // Set before exec(), which returns only when the loop ends. A regular end gives 0, so 99 can
    // only mean the time ran out.
    QTimer::singleShot(5000, [] { QCoreApplication::exit(99); });
    return QApplication::exec();
}

// Shortcuts and keyboard focus work only in the active window, so tests that send keys or check
// focus call this first.
void showActive(Form1& form) {
    form.show();
    QApplication::setActiveWindow(&form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
}

TEST_F(Form1Test, ShortcutsReachTheirActions) {
    Form1 form(base.path());
    showActive(form);
    for (const auto& [action, key] : {std::pair{"Open", QKeyCombination(Qt::CTRL | Qt::Key_O)},
                                      {"Update", QKeyCombination(Qt::CTRL | Qt::Key_U)}}) {
        auto* item = form.findChild<QAction*>(QString::fromLatin1(action));
        ASSERT_NE(item, nullptr) << action;
        // Only whether the key reaches the action is tested here, not what the action runs.
        QObject::disconnect(item, &QAction::triggered, nullptr, nullptr);
        // Made after the disconnect above, which removes every receiver of the signal and would
        // cut off the spy as well.
        QSignalSpy triggered(item, &QAction::triggered);
        QTest::keyClick(&form, key.key(), key.keyboardModifiers());
        EXPECT_EQ(triggered.count(), 1) << action;
    }
}

TEST_F(Form1Test, CtrlSSavesAndAltOpensTheMenus) {
    Form1 form(base.path());
    showActive(form);
    auto* save = widget<QAction>(form, "Save");
    QObject::disconnect(save, &QAction::triggered, nullptr, nullptr);
    QSignalSpy triggered(save, &QAction::triggered);
    QTest::keyClick(&form, Qt::Key_S, Qt::ControlModifier);
    // The count is looked at first because wait() waits for a further signal: if the key had
    // triggered the action at once, wait() alone would time out and fail.
    EXPECT_TRUE(triggered.count() == 1 || triggered.wait(1000));
    EXPECT_EQ(widget<QPushButton>(form, "PushButton1")->text(), QStringLiteral("Save Changed"));

#ifdef _WIN32
    // Qt's minimal platform, which the tests run on under Wine, gives menus no Alt keys; the
    // Windows window's replay opens the File menu with Alt+F instead.
    GTEST_SKIP() << "no Alt keys for menus on the minimal platform";
#endif
    for (const auto& [menu, key] :
         {std::pair{"File", Qt::Key_F}, {"Edit", Qt::Key_E}, {"Help", Qt::Key_H}}) {
        auto* shown = widget<QMenu>(form, menu);
        EXPECT_EQ(shown->title(), QStringLiteral("&") + QString::fromLatin1(menu));
        QTest::keyClick(&form, key, Qt::AltModifier);
        ASSERT_TRUE(QTest::qWaitFor([shown] { return shown->isVisible(); }));
        // An open menu takes the keyboard, so it is closed before the next Alt key is sent to the
        // form.
        shown->close();
    }
}

TEST_F(Form1Test, ExitEndsTheProgramAndWritesNothing) {
    const QString kitFolder = base.filePath(QStringLiteral("Data/GDB/kit1"));
    ASSERT_TRUE(QDir().mkpath(kitFolder));
    QFile kit(kitFolder + QStringLiteral("/config.txt"));
    ASSERT_TRUE(kit.open(QIODevice::WriteOnly));
    // The file is opened without text mode, so these exact bytes reach the disk, and it is closed
    // at once so that they are there for the comparison at the end.
    kit.write("\r\ncollar = 12\r\n");
    kit.close();
    // Read before the form is made, so that a write during construction would be noticed too.
    const QByteArray settingsBefore = fileBytes(base.filePath(QStringLiteral("setting.ini")));

    Form1 form(base.path());
    showActive(form);
    // Leaves an unsaved change, 40 against the file's 12, so a save on exit would have something
    // to write.
    test::fieldPanel(form).setEditorText(kitField("collar"), QStringLiteral("40"));
    // Runs on the first turn of the loop. Sent before exec(), the quit would find no loop to end
    // and the test would run into the timeout.
    QTimer::singleShot(0, &form, [&form] { QTest::keyClick(&form, Qt::Key_F4); });
    EXPECT_EQ(runUntilQuit(), 0);
    EXPECT_TRUE(
        test::sameBytes(settingsBefore, fileBytes(base.filePath(QStringLiteral("setting.ini")))));
    EXPECT_TRUE(test::sameBytes(QByteArray("\r\ncollar = 12\r\n"), fileBytes(kit.fileName())));
}

TEST_F(Form1Test, ClosingTheWindowEndsTheProgram) {
    Form1 form(base.path());
    showActive(form);
    QTimer::singleShot(0, &form, [&form] { form.close(); });
    EXPECT_EQ(runUntilQuit(), 0);
}

// A wheel notch down over control's centre, delivered as the window system delivers it: to
// the control first, then to its parents while none accepts it (which Qt does only for
// spontaneous events).
void rollWheelDown(QWidget* control) {
    const QPointF centre = QRectF(control->rect()).center();
    // Angles are in eighths of a degree: 120 is 15 degrees, one notch, and the minus sign means
    // down. The pixel distance is left empty, as with an ordinary mouse wheel.
    QWheelEvent wheel(centre, control->mapToGlobal(centre), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // sendEvent() would clear this mark again, so the event goes to notify() directly.
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    QApplication::instance()->notify(control, &wheel);
}

TEST_F(Form1Test, WheelScrollsThePanelAndChangesOnlyAFocusedList) {
    Form1 form(base.path());
    showActive(form);
    auto* bar = widget<QScrollBar>(form, "ScrollBar1");
    auto* collar = widget<QComboBox>(form, "ComboBox8");
    // Index 12 has neighbours on both sides, so a stray wheel step in either direction would
    // change the text.
    collar->setCurrentIndex(12);
    widget<QWidget>(form, "PushButton1")->setFocus();

    // Over a list without focus, a label, a colour box, a disabled check box, the panel.
    for (const std::string_view control :
         {"ComboBox8", "Label10", "FlatEdit1", "CheckBox8", "GroupBox2", "GroupBox1"}) {
        // The bar is not set back between rounds, so the notches add up and all six must fit into
        // its range of 0 to 100 for the last one still to move it.
        const int before = bar->value();
        rollWheelDown(widget<QWidget>(form, control));
        EXPECT_GT(bar->value(), before) << control;
    }
    EXPECT_EQ(collar->currentText(), QStringLiteral("12"));
    EXPECT_FALSE(collar->hasFocus());

    // A click gives the list focus; then the wheel is the list's.
    bar->setValue(20);
    QTest::mouseClick(collar, Qt::LeftButton);
    // The click may also open the list's popup, which would take the wheel in place of the closed
    // list.
    if (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
    }
    ASSERT_TRUE(collar->hasFocus());
    rollWheelDown(collar);
    EXPECT_EQ(collar->currentText(), QStringLiteral("13"));
    // Still 20 shows two things: the click did not scroll the panel, and the wheel event did not
    // travel on to it once the list had used it.
    EXPECT_EQ(bar->value(), 20);
}

// Whether control lies whole inside the panel's frame.
bool wholeInFrame(const QWidget* control, const QWidget* frame) {
    // mapTo() needs frame to be an ancestor of control. Touching the edge still counts as inside:
    // a control whose bottom row is the frame's last row is whole.
    const QRect inFrame(control->mapTo(frame, QPoint(0, 0)), control->size());
    return frame->rect().contains(inFrame);
}

TEST_F(Form1Test, TabBringsTheFocusedRowWholeIntoView) {
    Form1 form(base.path());
    showActive(form);
    auto* bar = widget<QScrollBar>(form, "ScrollBar1");
    auto* frame = widget<QWidget>(form, "GroupBox1");
    auto* first = widget<QWidget>(form, "ComboBox1");
    auto* row20 = widget<QWidget>(form, "ComboBox23");
    // The reason matters: focus gained by Tab scrolls the panel, focus gained by a click does not,
    // as the end of this test checks.
    first->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(first->hasFocus());

    // Every control that Tab reaches on the way is whole in view when it has the focus.
    for (int tab = 0; tab < 60 && !row20->hasFocus(); ++tab) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focused = QApplication::focusWidget();
        ASSERT_TRUE(test::fieldPanel(form).isAncestorOf(focused)) << tab;
        EXPECT_TRUE(wholeInFrame(focused, frame)) << focused->objectName().toStdString();
    }
    ASSERT_TRUE(row20->hasFocus());
    // Scrolled no further than needed: row 20's bottom (9855 twips) at the frame's (2655).
    EXPECT_EQ(bar->value(), 72);
    EXPECT_EQ(test::fieldPanel(form).y(), -480);

    for (int tab = 0; tab < 60 && !first->hasFocus(); ++tab) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_TRUE(wholeInFrame(QApplication::focusWidget(), frame));
    }
    ASSERT_TRUE(first->hasFocus());
    // The largest value that keeps the first list whole. Its top is at 24 pixels: three steps move
    // the panel up 20 and leave 4 to spare, while a fourth would move it 27 and cut off the top.
    EXPECT_EQ(bar->value(), 3);

    // A click on a row partly out of view does not move the panel under the pointer.
    bar->setValue(0);
    auto* row6 = widget<QWidget>(form, "FlatEdit4");
    // Without this the last check would prove nothing, as a control already whole in view gives no
    // cause to scroll.
    ASSERT_FALSE(wholeInFrame(row6, frame));
    QTest::mouseClick(row6, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(row6->hasFocus());
    EXPECT_EQ(bar->value(), 0);
}

} // namespace
} // namespace vestora
