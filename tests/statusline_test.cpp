/*
 * Puts messages on the status line of a real Form1 and checks what can be read of them there. Each
 * CutCase gives a message, the part that has to survive and the number of lines it should take.
 * The parameterised test splits the shown text at its line break, measures the pieces in the
 * line's own font, then rejoins them and compares the result with the message to tell a complete
 * text from a shortened one. A second test follows the fixed hint and its divider as a message
 * comes and goes.
 */
#include "app/designline.h"
#include "app/form1.h"
#include "shell/widgets/statusline.h"
#include "tests/qtsupport.h"

#include <QFontMetrics>
#include <QLabel>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vestora {
namespace {

struct CutCase {
    const char* name;
    QString message;
    QString keptWhole; // must be seen whole, on one line or across the two
    int lines;
    // Also decides how the lines are rejoined, and lifts the demand that a shortened text ends at
    // a blank, semicolon or comma.
    bool brokenWord = false; // a word wider than the line may be broken
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CutCase; without it a failure would print the struct's raw bytes.
void PrintTo(const CutCase& c, std::ostream* os) {
    *os << c.name;
}

const QString kLongKit = QStringLiteral("uni/00013 Oakport Harriers/pa");
const QString kVeryLongKit =
    QStringLiteral("national teams of the northern hemisphere/00013 Oakport Harriers Football "
                   "Club and Athletic Association/third kit for the cup/pa");

class StatusLineCuts : public ::testing::TestWithParam<CutCase> {
protected:
    // A fatal failure here keeps the test body from running, so no form is built on a folder that
    // was not made.
    void SetUp() override { ASSERT_TRUE(base.isValid()); }
    QTemporaryDir base;
};

// At the designed size, a message too long for the strip is shortened at a word or wrapped,
// never cut in the kit's name or the reason; what is not seen is in the tooltip.
TEST_P(StatusLineCuts, KeepsTheKitAndTheReasonWhole) {
    const CutCase& c = GetParam();
    Form1 form(base.path());
    form.show();
    StatusLine& line = test::statusLine(form);
    line.showMessage(c.message);

    const QStringList lines = line.text().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), c.lines) << line.text().toStdString();
    const QFontMetrics metrics(line.font());
    const QRect room = line.contentsRect();
    for (const QString& shown : lines) {
        // Measured on each line by itself, since the room is one line wide however many lines
        // there are.
        EXPECT_LE(metrics.horizontalAdvance(shown), room.width()) << shown.toStdString();
    }
    EXPECT_LE(metrics.lineSpacing() * lines.size(), room.height());
    // A font sized in pixels reports -1 here, so it would fail this as well as a font shrunk too
    // far.
    EXPECT_GE(line.font().pointSizeF(), 7.0);

    // A word broken across the lines is seen whole without the break.
    QString joined = lines.join(QStringLiteral(" "));
    // A wrap at a blank takes the blank's place, so "third" above "kit" needs one put back to read
    // "third kit". A word broken in the middle lost nothing, and a blank would damage it.
    if (c.brokenWord) {
        joined = lines.join(QString());
    }
    EXPECT_TRUE(joined.contains(c.keptWhole)) << joined.toStdString();
    // Nothing was left out, so a tooltip would merely repeat the line, and the checks for
    // shortened texts below do not apply.
    if (joined == c.message) {
        EXPECT_TRUE(line.toolTip().isEmpty());
        return;
    }
    ASSERT_TRUE(joined.endsWith(QStringLiteral("…"))) << joined.toStdString();
    // The ellipsis is a single UTF-16 unit, so taking off one leaves just the words that came from
    // the message.
    const QString start = joined.chopped(1);
    EXPECT_TRUE(c.message.startsWith(start)) << joined.toStdString();
    if (!c.brokenWord) {
        // start.size() is the index of the first character left out. A text cut after "config.txt"
        // in "config.txt; values kept" has ';' there and passes; one cut after "val" has 'u' and
        // fails.
        EXPECT_TRUE(QStringLiteral(" ;,").contains(c.message.at(start.size())))
            << "cut inside a word: " << joined.toStdString();
    }
    EXPECT_EQ(line.toolTip(), c.message);
    EXPECT_EQ(line.accessibleDescription(), c.message);
}

// The case names become part of the test names, so they must be unique and hold letters, digits
// and underscores alone. SaveMessage asks for its whole message, so it may not be shortened at
// all, while LongerThanTwoLines names the long kit twice and asks for one whole copy.
INSTANTIATE_TEST_SUITE_P(
    StatusLine, StatusLineCuts,
    ::testing::Values(
        CutCase{"LongKitPathAndConfigTxtReason",
                kLongKit + QStringLiteral(": holds CONFIG.TXT, and the editor reads only "
                                          "config.txt; values kept from the last kit read"),
                kLongKit + QStringLiteral(": holds CONFIG.TXT, and the editor reads only "
                                          "config.txt"),
                1},
        CutCase{"LongKitPathAndLoadCount",
                kLongKit + QStringLiteral(" of the Northern League: 21 of 25 settings read "
                                          "whole; 2 beyond their lists, 1 missing, 1 not "
                                          "written as key = value; 2 kept from before"),
                kLongKit + QStringLiteral(" of the Northern League: 21 of 25 settings read "
                                          "whole"),
                1},
        CutCase{"SaveMessage",
                QStringLiteral("Saved ") + kLongKit +
                    QStringLiteral(" at 12:34:56; 3 kept as "
                                   "in the file"),
                QStringLiteral("Saved ") + kLongKit +
                    QStringLiteral(" at 12:34:56; 3 kept as "
                                   "in the file"),
                1},
        CutCase{"KitNameTooLongForOneLineWraps",
                kVeryLongKit + QStringLiteral(": holds CONFIG.TXT, and the editor reads only "
                                              "config.txt"),
                kVeryLongKit, 2},
        CutCase{"LongerThanTwoLines",
                kVeryLongKit + QStringLiteral("/") + kVeryLongKit +
                    QStringLiteral(": holds CONFIG.TXT, and the editor reads only config.txt; "
                                   "values kept from the last kit read"),
                kVeryLongKit, 2},
        CutCase{"PathWithoutBlanks",
                QStringLiteral("Data folder not found: /media/usb0/") + QString(120, u'x') +
                    QStringLiteral("/GDB. Choose one with File > Open GDB"),
                QStringLiteral("Data folder not found: /media/usb0/"), 2, true}),
    [](const auto& param) { return std::string(param.param.name); });

// The fixed hint and its divider stand only while the line has nothing to say; the line runs
// from the first divider to the window's edge.
TEST(StatusLine, HintGivesWayToAMessage) {
    QTemporaryDir base;
    Form1 form(base.path());
    // isVisible() is false for a child of a window that is not shown, so the checks of the hint
    // and divider need this first.
    form.show();
    auto* hint = form.findChild<QLabel*>(QStringLiteral("Label2"));
    auto* divider = form.findChild<DesignLine*>(QStringLiteral("Line3"));
    ASSERT_NE(hint, nullptr);
    ASSERT_NE(divider, nullptr);
    StatusLine& line = test::statusLine(form);
    // QRect::right() is the last column inside the rectangle, hence the - 1: in a window 600 wide
    // the line ends at 599.
    EXPECT_EQ(line.geometry().right(), form.centralWidget()->width() - 1);
    EXPECT_TRUE(hint->isVisible());
    EXPECT_TRUE(divider->isVisible());

    line.showMessage(QStringLiteral("kit1: 25 of 25 settings read whole"));
    EXPECT_FALSE(hint->isVisible());
    EXPECT_FALSE(divider->isVisible());
    // An empty message is how the line is cleared, and the hint has to come back with it.
    line.showMessage(QString());
    EXPECT_TRUE(hint->isVisible());
    EXPECT_TRUE(divider->isVisible());
}

} // namespace
} // namespace vestora
