// The About window and the update window are owned windows of the main window with one life:
// one at a time, shown where it was left, discarded when closed from its title bar.
#include "about/ui/aboutcommand.h"
#include "about/ui/dialog1.h"
#include "update/ui/dialog.h"
#include "update/ui/updatecheck.h"

#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

namespace vestora {
namespace {

struct AboutWindow {
    using Window = Dialog1;
    explicit AboutWindow(QWidget* mainWindow) : command(mainWindow, [](QWidget*, const QUrl&) {}) {}
    void open() { command.run(); }
    [[nodiscard]] Window* window() const { return command.window(); }
    AboutCommand command;
};

struct UpdateWindow {
    using Window = Dialog;
    explicit UpdateWindow(QWidget* mainWindow)
        : check(
              mainWindow, [](const std::string&) { return FetchedText{"0.3"}; },
              [](QWidget*, const QUrl&) {}) {}
    void open() { check.run(); }
    [[nodiscard]] Window* window() const { return check.window(); }
    UpdateCheck check;
};

template <typename Owned> class OwnedWindowLife : public ::testing::Test {
protected:
    // Opens the window and waits until it shows, however the command gets there.
    typename Owned::Window* open() {
        owned.open();
        EXPECT_TRUE(
            QTest::qWaitFor([this] { return owned.window() && owned.window()->isVisible(); }));
        return owned.window();
    }

    QWidget mainWindow;
    Owned owned{&mainWindow};
};

using OwnedWindows = ::testing::Types<AboutWindow, UpdateWindow>;
class OwnedWindowNames {
public:
    template <typename T> static std::string GetName(int) {
        return std::is_same_v<T, AboutWindow> ? "About" : "Update";
    }
};
TYPED_TEST_SUITE(OwnedWindowLife, OwnedWindows, OwnedWindowNames);

TYPED_TEST(OwnedWindowLife, OpenedTwiceIsOneWindowWhereItWas) {
    auto* window = this->open();
    ASSERT_NE(window, nullptr);
    window->move(window->pos() + QPoint(15, 9)); // as if the user dragged it
    const QPoint place = window->pos();
    EXPECT_EQ(this->open(), window);
    EXPECT_EQ(this->mainWindow.template findChildren<typename TypeParam::Window*>().size(), 1);
    EXPECT_EQ(window->pos(), place);
}

TYPED_TEST(OwnedWindowLife, ClosingFromTheTitleBarDiscardsItAndTheNextOpenMakesANewOne) {
    ASSERT_NE(this->open(), nullptr);
    this->owned.window()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(this->owned.window(), nullptr);
    ASSERT_NE(this->open(), nullptr);
    EXPECT_EQ(this->mainWindow.template findChildren<typename TypeParam::Window*>().size(), 1);
}

} // namespace
} // namespace vestora
