// The main window on screens of several sizes and scales: it opens whole on the screen, its
// field panel takes the height there is, resizing gives the tree and the panel the room, and
// the size and place of the last close come back only where they still fit a screen.
//
// A screen's size and scale are fixed when the program starts, so each screen of the table
// is tried in a copy of this program started on it (with --on-this-screen), which reports
// what it sees as "name value" lines.
#include "app/designline.h"
#include "app/form1.h"
#include "app/sessionstate.h"
#include "fields/ui/fieldpanel.h"
#include "kitconfig/fieldtable.h"
#include "tests/qtsupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QProcess>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <ostream>

namespace vestora {
namespace {

// A portable folder in a temporary place: Temp/ with the skin, and setting.ini.
bool makePortableFolder(const QTemporaryDir& base) {
    return base.isValid() && QDir(base.path()).mkpath(QStringLiteral("Temp")) &&
           QFile::copy(QStringLiteral(VESTORA_SOURCE_DIR "/Temp/Skin.skn"),
                       base.filePath(QStringLiteral("Temp/Skin.skn"))) &&
           QFile::copy(QStringLiteral(VESTORA_SOURCE_DIR "/settings/setting.ini"),
                       base.filePath(QStringLiteral("setting.ini")));
}

QWidget* control(const Form1& form, const char* name) {
    return form.findChild<QWidget*>(QString::fromLatin1(name));
}

// Where a control, or a line of the design drawn on the client, lies on its parent.
QRect geometryOf(const Form1& form, const char* name) {
    if (const QWidget* widget = control(form, name)) {
        return widget->geometry();
    }
    return form.findChild<DesignLine*>(QString::fromLatin1(name))->geometry();
}

// A control's place in the window's client area; a line lies on the client itself.
QRect inClient(const Form1& form, const char* name) {
    if (const QWidget* widget = control(form, name)) {
        return {widget->mapTo(form.centralWidget(), QPoint(0, 0)), widget->size()};
    }
    return geometryOf(form, name);
}

// The field rows whose editor lies whole inside the panel's frame.
int rowsInView(const Form1& form) {
    const QWidget* frame = control(form, "GroupBox1");
    int rows = 0;
    for (const KitField& field : kKitFields) {
        const QWidget* editor = form.findChild<QWidget*>(test::designName(field.editor));
        if (frame->rect().contains(QRect(editor->mapTo(frame, QPoint(0, 0)), editor->size()))) {
            ++rows;
        }
    }
    return rows;
}

const KitField& lastRow() {
    const KitField* last = &kKitFields.front();
    for (const KitField& field : kKitFields) {
        last = field.row > last->row ? &field : last;
    }
    return *last;
}

// The picture, the Save button, the panel's frame and the status strip stand one under the
// other with the design's gaps, and the frame takes the height between the button and the
// strip.
bool stackedAsDesigned(const Form1& form) {
    const QRect picture = inClient(form, "Quorin_AlphaImage1");
    const QRect button = inClient(form, "PushButton1");
    const QRect frame = inClient(form, "GroupBox1");
    const QRect strip = inClient(form, "Line1");
    const QRect client = form.centralWidget()->rect();
    return picture.width() == picture.height() && button.top() == picture.bottom() + 1 &&
           frame.top() == button.bottom() + 8 && strip.top() == frame.bottom() + 16 &&
           inClient(form, "Label1").bottom() == client.bottom() &&
           inClient(form, "Label2").right() == client.right() &&
           client.contains(inClient(form, "StatusLine")) &&
           client.contains(inClient(form, "FolderTreeview1"));
}

// Run in the copy started on one screen: opens the window as the program does and says
// what it sees.
int reportOnThisScreen() {
    QTemporaryDir base;
    if (!makePortableFolder(base)) {
        return 3;
    }
    Form1 form(base.path());
    form.placeOnScreen();
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        return 4;
    }
    QApplication::processEvents();
    const QRect available = form.screen()->availableGeometry();
    auto* bar = form.findChild<QScrollBar*>(QStringLiteral("ScrollBar1"));
    const int rows = rowsInView(form);
    bar->setValue(bar->maximum());
    const QWidget* frame = control(form, "GroupBox1");
    const QWidget* last = form.findChild<QWidget*>(test::designName(lastRow().editor));
    const bool lastReached =
        frame->rect().contains(QRect(last->mapTo(frame, QPoint(0, 0)), last->size()));
    std::printf("available %d %d\n", available.width(), available.height());
    std::printf("onScreen %d\n", available.contains(form.frameGeometry()) ? 1 : 0);
    std::printf("window %d %d\n", form.width(), form.height());
    std::printf("frame %d %d\n", form.frameGeometry().width() - form.width(),
                form.frameGeometry().height() - form.height());
    std::printf("minimum %d %d\n", form.minimumWidth(), form.minimumHeight());
    std::printf("designed %d %d\n", form.designedSize().width(), form.designedSize().height());
    std::printf("rows %d\n", rows);
    std::printf("lastRowReached %d\n", lastReached ? 1 : 0);
    std::printf("stacked %d\n", stackedAsDesigned(form) ? 1 : 0);
    return std::fflush(stdout) == 0 ? 0 : 5;
}

struct ScreenCase {
    const char* name;
    int width, height;
    const char* scale;
};

void PrintTo(const ScreenCase& screen, std::ostream* out) {
    *out << screen.name;
}

class OnScreen : public ::testing::TestWithParam<ScreenCase> {};

// What the copy started on the case's screen reports, by name.
std::map<std::string, std::vector<int>> reportFor(const ScreenCase& screen) {
    QTemporaryDir folder;
    QFile config(folder.filePath(QStringLiteral("screen.json")));
    if (!config.open(QIODevice::WriteOnly)) {
        return {};
    }
    config.write(QStringLiteral(R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": %1,)"
                                R"( "height": %2, "logicalDpi": 96}]})")
                     .arg(screen.width)
                     .arg(screen.height)
                     .toUtf8());
    config.close();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"),
                       QStringLiteral("offscreen:configfile=") + config.fileName());
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::fromLatin1(screen.scale));
    QProcess copy;
    copy.setProcessEnvironment(environment);
    copy.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    copy.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--on-this-screen")});
    if (!copy.waitForFinished(60000) || copy.exitCode() != 0) {
        ADD_FAILURE() << "the copy on the screen ended with " << copy.exitCode();
        return {};
    }
    std::map<std::string, std::vector<int>> report;
    for (const QByteArray& line : copy.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() < 2) {
            continue;
        }
        std::vector<int>& values = report[fields.front().toStdString()];
        for (qsizetype i = 1; i < fields.size(); ++i) {
            values.push_back(fields[i].toInt());
        }
    }
    return report;
}

TEST_P(OnScreen, WindowFitsTheAvailableAreaAndThePanelTakesItsHeight) {
    auto report = reportFor(GetParam());
    ASSERT_EQ(report["available"].size(), 2U);
    const int availableWidth = report["available"][0];
    const int availableHeight = report["available"][1];
    // The logical screen is the physical one divided by the scale.
    const double scale = std::atof(GetParam().scale);
    EXPECT_EQ(availableWidth, static_cast<int>(std::lround(GetParam().width / scale)));
    EXPECT_EQ(report["onScreen"], std::vector<int>{1});
    // The designed size where it fits, else all the screen has, less the window's frame.
    const std::vector<int> designed = report["designed"];
    const std::vector<int> frame = report["frame"];
    ASSERT_EQ(designed.size(), 2U);
    ASSERT_EQ(frame.size(), 2U);
    const std::vector<int> expected{std::min(designed[0], availableWidth - frame[0]),
                                    std::min(designed[1], availableHeight - frame[1])};
    EXPECT_EQ(report["window"], expected);
    EXPECT_EQ(report["minimum"], expected);
    EXPECT_GE(report["rows"], std::vector<int>{1});
    EXPECT_EQ(report["lastRowReached"], std::vector<int>{1});
    EXPECT_EQ(report["stacked"], std::vector<int>{1});
}

const ScreenCase kScreens[] = {
    {"Screen1280x800At100", 1280, 800, "1"},     {"Screen1280x800At150", 1280, 800, "1.5"},
    {"Screen1280x800At200", 1280, 800, "2"},     {"Screen1920x1080At100", 1920, 1080, "1"},
    {"Screen1920x1080At150", 1920, 1080, "1.5"}, {"Screen1920x1080At200", 1920, 1080, "2"},
};

INSTANTIATE_TEST_SUITE_P(WindowSize, OnScreen, ::testing::ValuesIn(kScreens),
                         [](const auto& screen) { return std::string(screen.param.name); });

// The window in this process: on a 1920 x 1080 screen at 100 % (tests/data/screen_1920x1080.json).
class WindowSizeTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(makePortableFolder(base)); }

    [[nodiscard]] QString stateFile() const {
        return base.filePath(QStringLiteral("vestora-state.ini"));
    }

    QTemporaryDir base;
};

TEST_F(WindowSizeTest, OpensAtTheDesignedSizeAndCanBeMaximised) {
    Form1 form(base.path());
    form.placeOnScreen();
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_EQ(form.centralWidget()->size(), Form1::designedClientSize());
    EXPECT_EQ(form.minimumSize(), form.size());
    EXPECT_TRUE(form.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_GT(form.maximumWidth(), form.width());
    EXPECT_EQ(form.frameGeometry().center(), form.screen()->availableGeometry().center());
    form.showMaximized();
    const QRect available = form.screen()->availableGeometry();
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.frameGeometry() == available; }));
    EXPECT_GT(rowsInView(form), 5);
    EXPECT_TRUE(stackedAsDesigned(form));
}

TEST_F(WindowSizeTest, ResizingGivesTheTreeAndThePanelTheRoomAndBackPutsAllWhereItWas) {
    Form1 form(base.path());
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const char* const names[] = {"TreeFilter",  "FolderTreeview1", "Quorin_AlphaImage1",
                                 "PushButton1", "GroupBox1",       "ScrollBar1",
                                 "Label1",      "StatusLine",      "Label2",
                                 "Line1",       "Line3",           "Line5",
                                 "Line7"};
    std::map<std::string, QRect> designed;
    for (const char* name : names) {
        designed[name] = geometryOf(form, name);
    }
    auto* bar = form.findChild<QScrollBar*>(QStringLiteral("ScrollBar1"));
    EXPECT_EQ(rowsInView(form), 5);

    form.resize(form.size() + QSize(300, 200));
    EXPECT_GT(control(form, "FolderTreeview1")->width(), designed["FolderTreeview1"].width());
    EXPECT_EQ(control(form, "FolderTreeview1")->height(),
              designed["FolderTreeview1"].height() + 200);
    EXPECT_EQ(control(form, "TreeFilter")->width(), control(form, "FolderTreeview1")->width());
    EXPECT_EQ(control(form, "GroupBox1")->height(), designed["GroupBox1"].height() + 200);
    EXPECT_GT(rowsInView(form), 5);
    EXPECT_LT(bar->maximum(), 100);
    EXPECT_TRUE(stackedAsDesigned(form));
    // Scrolled to its end, the panel shows the last row whole.
    bar->setValue(bar->maximum());
    const QWidget* frame = control(form, "GroupBox1");
    const QWidget* last = form.findChild<QWidget*>(test::designName(lastRow().editor));
    EXPECT_TRUE(frame->rect().contains(QRect(last->mapTo(frame, QPoint(0, 0)), last->size())));

    // Room for every row: nothing scrolls, and the panel is back at its top.
    form.resize(form.size() + QSize(0, 700));
    EXPECT_EQ(rowsInView(form), static_cast<int>(kKitFieldCount));
    EXPECT_EQ(bar->maximum(), 0);
    EXPECT_FALSE(bar->isEnabled());
    EXPECT_EQ(test::fieldPanel(form).y(), 0);
    EXPECT_TRUE(stackedAsDesigned(form));
    EXPECT_GT(control(form, "Quorin_AlphaImage1")->width(), 400);

    form.resize(form.designedSize());
    for (const char* name : names) {
        EXPECT_EQ(geometryOf(form, name), designed[name]) << name;
    }
    EXPECT_EQ(bar->maximum(), 100);
    EXPECT_TRUE(bar->isEnabled());
}

TEST_F(WindowSizeTest, SizePlaceAndMaximisedComeBackAtTheNextStart) {
    const QRect kept(120, 90, 900, 750);
    {
        Form1 form(base.path());
        form.placeOnScreen();
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        form.setGeometry(kept);
        ASSERT_TRUE(QTest::qWaitFor([&form, &kept] { return form.geometry() == kept; }));
        form.findChild<SessionState*>()->saveWindow(form);
    }
    {
        Form1 form(base.path());
        form.placeOnScreen();
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        EXPECT_EQ(form.geometry(), kept);
        EXPECT_FALSE(form.isMaximized());
        form.showMaximized();
        ASSERT_TRUE(QTest::qWaitFor([&form] { return form.isMaximized(); }));
        form.findChild<SessionState*>()->saveWindow(form);
    }
    Form1 form(base.path());
    form.placeOnScreen();
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_TRUE(form.isMaximized());
    EXPECT_EQ(form.normalGeometry(), kept);
    // Kept in the program's own state file; setting.ini stays as it was.
    EXPECT_TRUE(
        test::sameBytes(test::fileBytes(QStringLiteral(VESTORA_SOURCE_DIR "/settings/setting.ini")),
                        test::fileBytes(base.filePath(QStringLiteral("setting.ini")))));
}

TEST_F(WindowSizeTest, KeptPlaceThatFitsNoScreenIsNotUsed) {
    struct Kept {
        const char* name;
        QRect geometry;
    };
    const Kept cases[] = {
        {"on a screen unplugged since, right of this one", {2000, 100, 800, 700}},
        {"partly beyond the bottom", {100, 500, 800, 700}},
        {"larger than the screen", {0, 0, 2400, 1300}},
        {"smaller than the designed size", {100, 100, 500, 400}},
    };
    for (const Kept& kept : cases) {
        {
            QSettings state(stateFile(), QSettings::IniFormat);
            state.setValue(QStringLiteral("Window/Geometry"), kept.geometry);
            state.setValue(QStringLiteral("Window/Maximized"), true);
        }
        Form1 form(base.path());
        form.placeOnScreen();
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        EXPECT_FALSE(form.isMaximized()) << kept.name;
        EXPECT_EQ(form.size(), form.designedSize()) << kept.name;
        EXPECT_TRUE(form.screen()->availableGeometry().contains(form.frameGeometry())) << kept.name;
    }
}

} // namespace
} // namespace vestora

int main(int argc, char** argv) {
    const bool onThisScreen = argc > 1 && std::strcmp(argv[1], "--on-this-screen") == 0;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    if (onThisScreen) {
        return vestora::reportOnThisScreen();
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
