/*
 * Drives the About window with simulated clicks and keys and looks at which addresses it hands
 * over. Most tests put a recording function in the desktop's place, so the URLs collect in a
 * vector in the order of the clicks. The link tests use the program's own opener instead, with a
 * failing hand-over or a scripted xdg-open, and read the reported messages. The window has to be
 * opened with run() before its labels can be looked up, and window() is null again once it has
 * closed.
 */
#include "about/ui/aboutcommand.h"

#include "about/ui/dialog1.h"
#include "app/form1.h"
#include "shell/desktop/urlopener.h"
#include "shell/widgets/alphaimage.h"
#include "tests/qtsupport.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace vestora {
namespace {

// The members' order matters: the command is given the main window's address and a function that
// writes to opened, so it is made after both and destroyed before them.
struct AboutWindowTest : ::testing::Test {
    // Gives null when the window has no label of that name. Call it only while the window is open,
    // since it goes through window() unchecked.
    QLabel* label(const char* name) const {
        return about.window()->findChild<QLabel*>(QLatin1String(name));
    }

    QWidget mainWindow;
    std::vector<QUrl> opened;
    AboutCommand about{&mainWindow, [this](QWidget*, const QUrl& url) { opened.push_back(url); }};
};

// The About window of a main window whose links open as the program's do, through handOver in
// the desktop's place; reports go to errors.
struct AboutWindowOpening {
    AboutWindowOpening(test::CapturedErrors& errors, HandOver handOver)
        : about(&mainWindow, urlOpener(errors.reporter(), std::move(handOver))) {}

    // Declared before the command, which takes its address in the constructor's initialiser list.
    QWidget mainWindow;
    AboutCommand about;
};

TEST_F(AboutWindowTest, ShowsItsTextsAndLogos) {
    about.run();
    const std::pair<const char*, QString> texts[] = {
        {"Label5", QStringLiteral("Vestora")},
        {"Label2", QStringLiteral("Email: ") + configuredContactAddress()},
        {"Label3", QStringLiteral("Website: ") + configuredWebsiteHost()},
        {"Label4", QStringLiteral("Version: 0.2")},
    };
    for (const auto& [name, text] : texts) {
        // A missing label ends the test here, before the next line would read through a null
        // pointer.
        ASSERT_NE(label(name), nullptr) << name;
        EXPECT_EQ(label(name)->text(), text) << name;
    }
    EXPECT_FALSE(label("Label1")->text().isEmpty());
    const QRect logo2 =
        about.window()->findChild<QWidget*>(QStringLiteral("Quorin_AlphaImage2"))->geometry();
    for (const char* name : {"Label1", "Label2", "Label3", "Label4", "Label5"}) {
        // A label narrower than its size hint would cut its text. right() is the last pixel inside
        // the label, so a label at x 10 with width 100 ends at 109 and may stand directly beside a
        // logo starting at 110.
        EXPECT_LE(label(name)->sizeHint().width(), label(name)->width()) << name << " is cut";
        EXPECT_LT(label(name)->geometry().right(), logo2.left()) << name;
    }
    for (const char* name : {"Quorin_AlphaImage1", "Quorin_AlphaImage2"}) {
        const auto* logo = about.window()->findChild<AlphaImage*>(QLatin1String(name));
        ASSERT_NE(logo, nullptr) << name;
        // QImage is null when the picture cannot be loaded, so this catches a logo whose picture
        // is named but not there.
        EXPECT_FALSE(QImage(logo->picture()).isNull()) << name;
    }
}

TEST_F(AboutWindowTest, EmailAndWebsiteLinesOpenTheirAddresses) {
    about.run();
    QTest::mouseClick(label("Label2"), Qt::LeftButton);
    QTest::mouseClick(label("Label3"), Qt::LeftButton);
    const std::vector<QUrl> expected = {
        QUrl(QStringLiteral("mailto:") + configuredContactAddress()),
        QUrl(QStringLiteral("http://") + configuredWebsiteHost()),
    };
    EXPECT_EQ(opened, expected);
    // The expected URLs are built from the same pieces as the window's texts, so equality alone
    // would not show that they parsed as meant; the scheme and the host do.
    EXPECT_EQ(opened.at(0).scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(opened.at(1).host(), configuredWebsiteHost());
    EXPECT_TRUE(about.window()->isVisible());
}

TEST(AboutWindowLinks, AnAddressThatCannotBeOpenedIsReported) {
    test::CapturedErrors errors;
    // Returning false with why filled in is the failure known at once, so the message is there
    // when the click returns and nothing has to be waited for.
    AboutWindowOpening opening(errors, [](const QUrl&, QString& why, const auto&) {
        why = QStringLiteral("nothing opens it");
        return false;
    });
    opening.about.run();
    QTest::mouseClick(opening.about.window()->findChild<QLabel*>(QStringLiteral("Label3")),
                      Qt::LeftButton);

    const QStringList& messages = errors.messages();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(
        messages[0],
        QStringLiteral("Could not open http://%1: nothing opens it.").arg(configuredWebsiteHost()));
    EXPECT_TRUE(opening.about.window()->isVisible());
}

#ifndef _WIN32
// The desktop's xdg-open takes the address and fails afterwards, as it does with no mail
// program set up: the failure is said, with the address and xdg-open's reason; an
// xdg-open that opens it says nothing.
TEST(AboutWindowLinks, AnAddressTheDesktopFailsToOpenIsReported) {
    const QTemporaryDir bin;
    ASSERT_TRUE(bin.isValid());
    const QByteArray path = qgetenv("PATH");
    // The folder goes in front so that the scripted xdg-open is found before a real one; the rest
    // of the path stays because the script itself needs touch.
    qputenv("PATH", bin.path().toLocal8Bit() + ':' + path);
    test::CapturedErrors errors;
    AboutWindowOpening opening(errors, openWithDesktop);
    AboutCommand& about = opening.about;
    struct Case {
        const char* name;
        const char* script;
        bool reported;
    };
    // The order counts, since the messages add up over the cases: the first leaves one, and the
    // second passes when there is still just one. Within the double quotes the shell replaces $1,
    // so the reason holds the address it was given.
    const Case cases[] = {
        {"NoMailProgram", "echo \"xdg-open: no method available for opening '$1'\" >&2; exit 3",
         true},
        {"Opened", "exit 0", false},
    };
    about.run();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString ran = bin.filePath(QStringLiteral("ran"));
        // The script makes this file as its first step. The one from the previous case has to go,
        // or the wait below would end before the new script had started.
        QFile::remove(ran);
        QFile script(bin.filePath(QStringLiteral("xdg-open")));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly | QIODevice::Truncate));
        script.write(QByteArray("#!/bin/sh\ntouch '") + ran.toLocal8Bit() + "'\n" + c.script +
                     "\n");
        // Closing writes out the buffered text, so the click starts a complete script; the execute
        // permission is what lets it be started as a program.
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QTest::mouseClick(about.window()->findChild<QLabel*>(QStringLiteral("Label2")),
                          Qt::LeftButton);
        // Shows only that the script has started. Its failure arrives later, when it has ended,
        // and therefore has its own wait.
        ASSERT_TRUE(QTest::qWaitFor([&ran] { return QFile::exists(ran); }, 10000));
        if (c.reported) {
            ASSERT_TRUE(
                QTest::qWaitFor([&errors] { return errors.messages().size() == 1; }, 10000));
            const QString& message = errors.messages().front();
            EXPECT_TRUE(message.contains(configuredContactAddress())) << message.toStdString();
            EXPECT_TRUE(message.contains(QStringLiteral("no method available")))
                << message.toStdString();
        } else {
            // A message that should not come cannot be waited for, so a late one gets 300 ms to
            // appear before the count is compared.
            QTest::qWait(300);
            EXPECT_EQ(errors.messages().size(), 1);
        }
    }
    qputenv("PATH", path);
}
#endif

TEST(AboutMenuCommand, OpensOneAboutWindowFromTheMainWindow) {
    QTemporaryDir base;
    test::CapturedErrors errors;
    Form1 form(base.path(), QString(), test::testServices(errors));
    auto* aboutAction = form.findChild<QAction*>(QStringLiteral("About"));
    aboutAction->trigger();
    // The second trigger comes while the first window is open and must bring that one back instead
    // of making another.
    aboutAction->trigger();
    const auto windows = form.findChildren<Dialog1*>(QStringLiteral("Dialog1"));
    ASSERT_EQ(windows.size(), 1);
    EXPECT_TRUE(windows[0]->isVisible());
}

TEST_F(AboutWindowTest, OtherClicksOpenNothing) {
    about.run();
    for (const char* name :
         {"Label1", "Label4", "Label5", "Quorin_AlphaImage1", "Quorin_AlphaImage2"}) {
        QTest::mouseClick(about.window()->findChild<QWidget*>(QLatin1String(name)), Qt::LeftButton);
    }
    // The address labels react to the left button only, so a right click on one must leave the
    // list empty too.
    QTest::mouseClick(label("Label2"), Qt::RightButton);
    EXPECT_TRUE(opened.empty());
}

// The window shown and active, as after "About" in the main window.
void showActive(QWidget* window) {
    // Key events go to the focused widget, and there is one only in an active window. A failed
    // ASSERT leaves just this helper; the calling test goes on.
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
}

TEST_F(AboutWindowTest, AddressesAreReachedWithTabAndOpenedWithEnter) {
    about.run();
    showActive(about.window());
    // The e-mail address has the focus first, the website is the next stop.
    ASSERT_EQ(QApplication::focusWidget(), label("Label2"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), label("Label3"));
    // Return is the main key and Enter the one on the number pad. Each is used once, so both have
    // to open an address.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
    const std::vector<QUrl> expected = {
        QUrl(QStringLiteral("mailto:") + configuredContactAddress()),
        QUrl(QStringLiteral("http://") + configuredWebsiteHost()),
    };
    EXPECT_EQ(opened, expected);
    EXPECT_TRUE(about.window()->isVisible());
}

TEST_F(AboutWindowTest, CloseEscAndCtrlWCloseTheWindow) {
    // Each way gets a window of its own, opened and activated by the loop. The two keys are sent
    // to the focused widget, as the user's would be, so they also show that the shortcuts work
    // from there.
    const struct {
        const char* way;
        std::function<void(QWidget& window)> close;
    } ways[] = {
        {"Close",
         [](QWidget& window) {
             QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("Close")),
                               Qt::LeftButton);
         }},
        {"Esc", [](QWidget&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); }},
        {"Ctrl+W",
         [](QWidget&) {
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_W, Qt::ControlModifier);
         }},
    };
    for (const auto& [way, close] : ways) {
        about.run();
        showActive(about.window());
        close(*about.window());
        // A deferred deletion normally waits for the event loop, which is not running between
        // these lines. Sending it by hand lets the closed window be gone before window() is asked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(about.window(), nullptr) << way;
    }
    EXPECT_TRUE(opened.empty());
}

} // namespace
} // namespace vestora
