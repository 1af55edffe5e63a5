// Under a dark desktop scheme the program keeps its skin in every window: no window, and no part
// of one, turns dark while the others stay light, and greyed check boxes stay legible.
#include "about/ui/dialog1.h"
#include "app/form1.h"
#include "apply/ui/applywindow.h"
#include "check/ui/checkwindow.h"
#include "shell/widgets/skin.h"
#include "tests/qtsupport.h"
#include "update/ui/dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPalette>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string_view>

namespace vestora {
namespace {

// The skin's surface behind the windows' controls, and the lists' background.
const QColor kSkinSurface(0xee, 0xf1, 0xf5);
const QColor kSkinList(0xff, 0xff, 0xff);
// No link is clicked here.
const UrlOpener openedNowhere = [](QWidget*, const QUrl&) {};

QPalette darkScheme() {
    QPalette dark;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        dark.setColor(group, QPalette::Window, QColor(0x2d, 0x2d, 0x2d));
        dark.setColor(group, QPalette::WindowText, QColor(0xf0, 0xf0, 0xf0));
        dark.setColor(group, QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
        dark.setColor(group, QPalette::AlternateBase, QColor(0x26, 0x26, 0x26));
        dark.setColor(group, QPalette::Text, QColor(0xf0, 0xf0, 0xf0));
        dark.setColor(group, QPalette::Button, QColor(0x3a, 0x3a, 0x3a));
        dark.setColor(group, QPalette::ButtonText, QColor(0xf0, 0xf0, 0xf0));
    }
    dark.setColor(QPalette::Disabled, QPalette::Window, QColor(0x2d, 0x2d, 0x2d));
    dark.setColor(QPalette::Disabled, QPalette::Base, QColor(0x10, 0x10, 0x10));
    dark.setColor(QPalette::Disabled, QPalette::Button, QColor(0x10, 0x10, 0x10));
    dark.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x60, 0x60, 0x60));
    dark.setColor(QPalette::Disabled, QPalette::Text, QColor(0x60, 0x60, 0x60));
    return dark;
}

QString skinText() {
    QFile file(QStringLiteral(VESTORA_SOURCE_DIR "/Temp/Skin.skn"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return QString::fromUtf8(file.readAll());
}

class DarkSchemeTest : public ::testing::Test {
protected:
    void SetUp() override {
        QApplication::setPalette(darkScheme());
        setSkin(skinText());
    }
    void TearDown() override {
        setSkin({});
        QApplication::setPalette(QPalette());
    }

    // The window as drawn on screen.
    static QImage drawn(QWidget& window) {
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        return window.grab().toImage();
    }
};

TEST_F(DarkSchemeTest, OwnedWindowsShowTheSkinsSurface) {
    const struct {
        std::string_view name;
        std::function<std::unique_ptr<QWidget>()> make;
    } windows[] = {
        {"report", [] { return std::make_unique<CheckWindow>(test::failOnError()); }},
        {"About", [] { return std::make_unique<Dialog1>(openedNowhere); }},
        {"update",
         [] {
             return std::make_unique<Dialog>(QUrl(QStringLiteral("http://a.test")), openedNowhere);
         }},
        {"Apply to Kits", [] { return std::make_unique<ApplyWindow>(); }},
    };
    for (const auto& [name, make] : windows) {
        std::unique_ptr<QWidget> window = make();
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        // Its top left corner lies in the margin, before any control.
        EXPECT_EQ(drawn(*window).pixelColor(2, 2), kSkinSurface) << name;
    }
}

TEST_F(DarkSchemeTest, TheReportsTableKeepsTheSkinsLightList) {
    CheckWindow window(test::failOnError());
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    drawn(window);
    auto* table = window.findChild<QTableView*>(QStringLiteral("Findings"));
    ASSERT_NE(table, nullptr);
    const QImage rows = table->viewport()->grab().toImage();
    EXPECT_EQ(rows.pixelColor(rows.width() / 2, rows.height() / 2), kSkinList);
}

TEST_F(DarkSchemeTest, GreyedCheckBoxesStayLegible) {
    QTemporaryDir base;
    ASSERT_TRUE(QDir(base.path()).mkpath(QStringLiteral("Temp")));
    ASSERT_TRUE(QFile::copy(QStringLiteral(VESTORA_SOURCE_DIR "/Temp/Skin.skn"),
                            base.filePath(QStringLiteral("Temp/Skin.skn"))));
    Form1 form(base.path());
    drawn(form);
    auto* check = form.findChild<QCheckBox*>(QStringLiteral("CheckBox1"));
    ASSERT_NE(check, nullptr);
    ASSERT_FALSE(check->isEnabled());
    // The box is drawn at the middle of the check box's height, from its left; its inside must
    // be light, not the dark scheme's disabled black.
    const QImage box = check->grab().toImage();
    const QColor inside = box.pixelColor(box.width() / 2, box.height() / 2);
    EXPECT_GT(inside.lightness(), 180) << inside.name().toStdString();
}

} // namespace
} // namespace vestora
