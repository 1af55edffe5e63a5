/*
 * Drives the main window's colour pickers and text boxes through real mouse clicks and key
 * presses, and checks that the two stay in step. The fixture builds a fresh form on a temporary
 * folder for each test, and the colour dialog it hands the form can be swapped while a test runs.
 * Some tests let Qt's dialog open and answer it from a timer; another replaces it to see which
 * colour it would start at. Several compare a snapshot of all editors and pickers, so a change in
 * the wrong field shows up too.
 */
#include "app/form1.h"
#include "fields/ui/colorpicker.h"
#include "fields/ui/colourfields.h"
#include "fields/ui/colourtextmark.h"
#include "fields/ui/fieldpanel.h"
#include "kitconfig/fieldtable.h"
#include "tests/qtsupport.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <map>
#include <optional>

namespace vestora {
namespace {

using test::designName;

// The lookup result is dereferenced unchecked, so key must be one that findKitField knows.
const KitField& field(std::string_view key) {
    return *findKitField(key);
}

// Clicks picker and answers the colour dialog it opens: accepts colour, or cancels when
// colour is invalid.
void pick(ColorPicker* picker, const QColor& colour) {
    // The click does not return while the modal dialog is open, so the answer has to come from a
    // timer running inside the dialog's event loop. It must be started before the click.
    QTimer answer;
    answer.setInterval(5);
    bool answered = false;
    QObject::connect(&answer, &QTimer::timeout, &answer, [&] {
        auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
        // Until the dialog is the active modal widget, the tick does nothing and the next one, 5
        // ms later, tries again.
        if (!dialog) {
            return;
        }
        answer.stop();
        answered = true;
        if (colour.isValid()) {
            dialog->setCurrentColor(colour);
            dialog->accept();
        } else {
            dialog->reject();
        }
    });
    answer.start();
    QTest::mouseClick(picker, Qt::LeftButton);
    EXPECT_TRUE(answered) << "no colour dialog opened";
}

class ColourFieldsTest : public ::testing::Test {
protected:
    // A failed ASSERT here keeps the test body from running, so tests may use form without a null
    // check.
    void SetUp() override {
        ASSERT_TRUE(base.isValid());
        ASSERT_TRUE(QDir(base.path()).mkpath(QStringLiteral("Temp")));
        ASSERT_TRUE(QFile::copy(QStringLiteral(VESTORA_SOURCE_DIR "/settings/setting.ini"),
                                base.filePath(QStringLiteral("setting.ini"))));
        Form1Services services = test::testServices(errors);
        // Reads colourDialog at each call instead of copying it, so a test can replace it after
        // the form is built.
        services.chooseColour = [this](const QColor& initial, QWidget* parent) {
            return colourDialog(initial, parent);
        };
        form = std::make_unique<Form1>(base.path(), QString(), std::move(services));
    }

    ColorPicker* picker(std::string_view key) const {
        return form->findChild<ColorPicker*>(designName(field(key).partner));
    }
    QLineEdit* box(std::string_view key) const {
        return form->findChild<QLineEdit*>(designName(field(key).editor));
    }
    // Every editor's text and every picker's colour, by design name.
    std::map<QString, QString> state() const {
        std::map<QString, QString> all;
        for (const KitField& f : kKitFields) {
            all[designName(f.editor)] = test::fieldPanel(*form).editorText(f);
            // List fields are left out because their partner is not read as a colour picker.
            if (!f.isList()) {
                all[designName(f.partner)] =
                    test::fieldPanel(*form).colourPicker(f)->colour().name();
            }
        }
        return all;
    }

    test::CapturedErrors errors;
    // What the pickers ask for a colour with: Qt's dialog, unless a test answers itself.
    ColorPicker::Dialog colourDialog = chooseColourWithQt;
    QTemporaryDir base;
    // Declared last so that it is destroyed first, while the folder, the dialog function and the
    // error capture it was given still exist.
    std::unique_ptr<Form1> form;
};

TEST_F(ColourFieldsTest, PickingWritesColourTextIntoItsOwnBoxOnly) {
    // Gives the colour boxes a known text that is no colour, so a pick that wrote into a neighbour
    // would change the snapshot.
    for (const KitField& f : kKitFields) {
        if (!f.isList()) {
            test::fieldPanel(*form).setEditorText(f, QStringLiteral("loaded"));
        }
    }
    std::map<QString, QString> expected = state();

    pick(picker("shirt.color2"), QColor(0x12, 0x34, 0x56));

    expected[QStringLiteral("FlatEdit2")] = QStringLiteral("123456");
    expected[QStringLiteral("ColorPicker2")] = QStringLiteral("#123456");
    EXPECT_EQ(state(), expected);
}

TEST_F(ColourFieldsTest, EachPickerFeedsTheBoxWithItsNumber) {
    for (const KitField& f : kKitFields) {
        if (f.isList()) {
            continue;
        }
        pick(picker(f.key), QColor(0, 0xFF, 0));
        EXPECT_EQ(box(f.key)->text(), QStringLiteral("00FF00")) << f.editor;
        // Cuts off "FlatEdit" (8 characters) and "ColorPicker" (11), so FlatEdit2 and ColorPicker2
        // both leave "2".
        EXPECT_EQ(f.editor.substr(8), f.partner.substr(11)) << "numbers differ";
    }
}

TEST_F(ColourFieldsTest, TypingFollowsInTheSwatchAndALaterPickReplacesTheText) {
    // Fills the swatch first, so that its going empty at "abc" is a visible change.
    pick(picker("short.color"), QColor(Qt::blue));
    QLineEdit* flatEdit4 = box("short.color");
    flatEdit4->clear();
    QTest::keyClicks(flatEdit4, QStringLiteral("abc"));
    EXPECT_EQ(flatEdit4->text(), QStringLiteral("abc"));
    EXPECT_EQ(picker("short.color")->colour(), QColor());
    // The keys are added after the text already there, giving "abc123", which reads as red ab,
    // green c1, blue 23.
    QTest::keyClicks(flatEdit4, QStringLiteral("123"));
    EXPECT_EQ(picker("short.color")->colour(), QColor(0xab, 0xc1, 0x23));

    pick(picker("short.color"), QColor(Qt::white));
    EXPECT_EQ(flatEdit4->text(), QStringLiteral("FFFFFF"));
}

TEST_F(ColourFieldsTest, CancellingChangesNothing) {
    pick(picker("team.color1"), QColor(Qt::red));
    const std::map<QString, QString> before = state();
    // An invalid colour makes pick reject the dialog. Red was accepted before, so a cancel that
    // cleared or reset the field would differ from the snapshot.
    pick(picker("team.color1"), QColor());
    EXPECT_EQ(state(), before);
}

// A box whose text is not six hexadecimal digits is marked and says what colour text is; an
// empty box is not marked.
TEST_F(ColourFieldsTest, MarkShowsWhileTheBoxHoldsNoColourText) {
    QLineEdit* flatEdit1 = box("shirt.color1");
    // "#FF000" and "12 456" have the right length but a wrong character, while "FF00000" has one
    // digit too many. The closing empty text follows a marked one, so it shows that the mark goes
    // away again.
    const struct {
        const char* text;
        bool marked;
    } cases[] = {{"", false},       {"FF0000", false}, {"00ff00", false}, {"abc", true},
                 {"FF00000", true}, {"#FF000", true},  {"12 456", true},  {"", false}};
    for (const auto& c : cases) {
        flatEdit1->clear();
        QTest::keyClicks(flatEdit1, QString::fromLatin1(c.text));
        const auto* mark = flatEdit1->findChild<ColourTextMark*>();
        // The mark must exist even when it is not shown, as in the first case.
        ASSERT_NE(mark, nullptr);
        EXPECT_EQ(mark->shown(), c.marked) << c.text;
        const QString said =
            c.marked ? QStringLiteral("six hexadecimal digits, red green blue, e.g. FF0000")
                     : QString();
        EXPECT_EQ(flatEdit1->toolTip(), said) << c.text;
        EXPECT_EQ(flatEdit1->accessibleDescription(), said) << c.text;
        EXPECT_EQ(flatEdit1->text(), QString::fromLatin1(c.text)) << "the mark changed the text";
    }
}

// The swatch shows the colour its box names, and the dialog starts there; while the box names
// none, the swatch is empty and the dialog starts at the colour last chosen with it.
TEST_F(ColourFieldsTest, SwatchShowsTheBoxsColourAndTheDialogStartsThere) {
    ColorPicker* colorPicker4 = picker("short.color");
    std::optional<QColor> initial;
    QColor answer; // cancelled
    colourDialog = [&](const QColor& colour, QWidget*) {
        initial = colour;
        return answer;
    };
    // "abc" comes after two valid typed colours and still starts at white: typing a colour does
    // not count as choosing it.
    const struct {
        const char* text;
        QColor shown;
        QColor start;
    } cases[] = {{"00ff00", QColor(0, 255, 0), QColor(0, 255, 0)},
                 {"12AB9f", QColor(0x12, 0xAB, 0x9F), QColor(0x12, 0xAB, 0x9F)},
                 {"abc", QColor(), QColor(Qt::white)},
                 {"", QColor(), QColor(Qt::white)},
                 {"FF0000AA", QColor(), QColor(Qt::white)}};
    for (const auto& c : cases) {
        box("short.color")->setText(QString::fromLatin1(c.text));
        EXPECT_EQ(colorPicker4->colour(), c.shown) << c.text;
        // Without the reset, a click that never asked for a colour could pass on the value left by
        // the previous round.
        initial.reset();
        QTest::mouseClick(colorPicker4, Qt::LeftButton);
        ASSERT_TRUE(initial.has_value()) << c.text;
        EXPECT_EQ(*initial, c.start) << c.text;
    }

    // Blue is now really chosen, so after "abc" empties the swatch the cancelled dialog starts at
    // blue, not white.
    answer = QColor(Qt::blue);
    QTest::mouseClick(colorPicker4, Qt::LeftButton);
    EXPECT_EQ(box("short.color")->text(), QStringLiteral("0000FF"));
    box("short.color")->setText(QStringLiteral("abc"));
    answer = QColor();
    QTest::mouseClick(colorPicker4, Qt::LeftButton);
    EXPECT_EQ(*initial, QColor(Qt::blue));
    EXPECT_EQ(colorPicker4->colour(), QColor());
}

TEST(ColourValue, PutsRedInTheLowByte) {
    // Red 12 lands in the lowest byte, green 34 in the middle and blue 56 on top, hence 0x563412.
    EXPECT_EQ(colourValue(QColor(0x12, 0x34, 0x56)), 0x563412);
    EXPECT_EQ(colourValue(QColor(Qt::white)), 0xFFFFFF);
    // Hue 0 at full saturation and value is pure red, so a colour specified as HSV must give the
    // same number as its RGB form.
    EXPECT_EQ(colourValue(QColor::fromHsv(0, 255, 255)), 0x0000FF);
}

} // namespace
} // namespace vestora
