/*
 * Runs the update check against an HTTP server the tests set up themselves and reads the result
 * from the labels and buttons of the window it opens. The first tests put an UpdateCheck on a bare
 * widget and drive it through checkAndWait; the later ones go through a Form1 and its Update
 * action, or through a separate program. To look at a check in mid-flight, the server's handler
 * waits on a Gate it shares with the test, which opens it when it has seen enough. Results arrive
 * through the event loop, so a test has to keep the loop turning until finished is signalled.
 */
#include "update/ui/updatecheck.h"

#include "about/ui/aboutcommand.h"
#include "about/ui/dialog1.h"
#include "app/form1.h"
#include "httptestserver.h"
#include "shell/desktop/urlopener.h"
#include "shell/jobs/jobs.h"
#include "stallmeter.h"
#include "tests/qtsupport.h"
#include "update/ui/dialog.h"
#include "update/ui/modulefetch.h"

#include <QAction>
#include <QCursor>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace vestora {
namespace {

using test::CannedResponse;
using test::httpResponse;
using test::HttpTestServer;

// Serves the bodies in turn, the last one again once they run out.
HttpTestServer::Handler inTurn(std::vector<std::string> bodies) {
    // The counter sits behind a shared_ptr because a handler may be copied: all copies then go on
    // counting together. It is atomic, so requests served on different threads still get different
    // positions.
    return [bodies = std::move(bodies),
            next = std::make_shared<std::atomic<std::size_t>>(0)](const std::string&) {
        // With two bodies, requests 0, 1 and 2 take bodies 0, 1 and 1. At least one body is
        // required, since size() - 1 would wrap round for an empty list.
        const std::size_t at = std::min(next->fetch_add(1), bodies.size() - 1);
        return CannedResponse{{httpResponse(200, bodies[at])}};
    };
}

// Needs a check that has ended at least once; during the first one window() is still null.
QString caption(const UpdateCheck& check) {
    return check.window()->findChild<QLabel*>(QStringLiteral("Label1"))->text();
}

// Finds the button by object name, not by its visible text.
QPushButton* button(const UpdateCheck& check, const char* name) {
    return check.window()->findChild<QPushButton*>(QLatin1String(name));
}

// The fetch module where the build left it, as the program loads it beside itself.
FetchText fetchOfTheBuild() {
    return moduleFetch(QStringLiteral(VESTORA_FETCH_MODULE));
}

// No test here clicks "Download" but the one that says so.
void openedNowhere(QWidget*, const QUrl&) {}

// Runs a check and turns the event loop until the update window shows its text.
void checkAndWait(UpdateCheck& check) {
    // The spy's wait() counts only signals that arrive while it turns the loop, so this relies on
    // finished coming after run() has returned. A time-out ends this helper only, not the test
    // that called it.
    QSignalSpy finished(&check, &UpdateCheck::finished);
    check.run();
    ASSERT_TRUE(finished.wait(20000));
}

// Objects given to deleteLater() normally go when control returns to the event loop. Sending the
// posted events here makes that happen at once, so a test can tell a hidden window from one about
// to be deleted.
void discardDeleted() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The main window is a member, so it outlives the UpdateCheck each test body creates on it. The
// update window becomes its child.
struct UpdateWindowTest : ::testing::Test {
    QWidget mainWindow;
};

TEST_F(UpdateWindowTest, ShowsTheTextAsItArrivedAndLiterally) {
    struct Case {
        const char* what;
        std::string body;
        QString caption;
    };
    // The markup case matters because a QLabel left at its default guesses the format and would
    // render the tags; the line end case shows that nothing is trimmed.
    const Case cases[] = {
        {"version", "0.3", QStringLiteral("Lastet Version : 0.3")},
        {"line end kept", "0.3\r\n", QStringLiteral("Lastet Version : 0.3\r\n")},
        {"empty", "", QStringLiteral("Lastet Version : ")},
        {"markup", "<b>0.3</b><img src=x>",
         QStringLiteral("Lastet Version : <b>0.3</b><img src=x>")},
    };
    for (const Case& c : cases) {
        // Each case gets its own server, so the request at index 0 below belongs to this case.
        HttpTestServer server(HttpTestServer::answering(c.body));
        UpdateCheck check(&mainWindow, fetchOfTheBuild(), openedNowhere,
                          QString::fromStdString(server.url("/Apps/Vestora.txt")));
        checkAndWait(check);
        ASSERT_NE(check.window(), nullptr);
        EXPECT_EQ(caption(check), c.caption) << c.what;
        EXPECT_EQ(check.window()->findChild<QLabel*>(QStringLiteral("Label1"))->textFormat(),
                  Qt::PlainText);
        EXPECT_EQ(HttpTestServer::pathOf(server.requests().at(0)), "/Apps/Vestora.txt");
    }
}

QLabel* failureLine(const UpdateCheck& check) {
    return check.window()->findChild<QLabel*>(QStringLiteral("FetchFailure"));
}

// The designed line stays as it is; a line under it, inside the window, says which server
// could not be reached and why. A check that reaches it takes that line away again.
TEST_F(UpdateWindowTest, UnreachableServerIsNamedUnderTheDesignedLine) {
    const int port = test::closedPort();
    const QString address = QStringLiteral("http://127.0.0.1:%1/Apps/Vestora.txt").arg(port);
    // Where the fetch goes: the address, until the server is reached elsewhere.
    std::string fetched = address.toStdString();
    // The fetch ignores the address it is handed and reads fetched by reference. The same check
    // can thus fail first and succeed later while its own address stays the closed port. The
    // string is changed only between checks, when no fetch is reading it.
    UpdateCheck check(
        &mainWindow, [&fetched](const std::string&) { return fetchOfTheBuild()(fetched); },
        openedNowhere, address);
    checkAndWait(check);
    EXPECT_EQ(caption(check), QStringLiteral("Lastet Version : "));
    EXPECT_TRUE(check.window()->isVisible());
    QLabel* failure = failureLine(check);
    ASSERT_NE(failure, nullptr);
    EXPECT_TRUE(failure->isVisible());
    const QString prefix = QStringLiteral("Could not reach 127.0.0.1:%1: ").arg(port);
    EXPECT_TRUE(failure->text().startsWith(prefix)) << failure->text().toStdString();
    // Something must follow the prefix: the reason itself, whose wording is left open.
    EXPECT_GT(failure->text().size(), prefix.size());
    const QLabel* designed = check.window()->findChild<QLabel*>(QStringLiteral("Label1"));
    // Measured from the label's top plus one line of text rather than from its bottom, so the
    // label's box may reach further down than its text.
    EXPECT_GE(failure->y(), designed->geometry().top() + designed->fontMetrics().height());
    EXPECT_TRUE(check.window()->rect().contains(failure->geometry()));
    // The line is at least as tall as its text needs at this width, so a wrapped reason is not cut
    // off.
    EXPECT_GE(failure->height(), failure->heightForWidth(failure->width()));

    HttpTestServer server(HttpTestServer::answering("0.4"));
    fetched = server.url("/Apps/Vestora.txt");
    // Taken while the failure line still shows; the window has to shrink again once the line is
    // gone.
    const QSize grown = check.window()->size();
    checkAndWait(check);
    EXPECT_EQ(caption(check), QStringLiteral("Lastet Version : 0.4"));
    EXPECT_FALSE(failureLine(check)->isVisible());
    EXPECT_LT(check.window()->height(), grown.height());
}

TEST_F(UpdateWindowTest, MissingFetchModuleIsSaid) {
    const QTemporaryDir empty;
    // The path lies in a fresh temporary folder, so there is no file to load. The server named in
    // the message comes from the address alone.
    UpdateCheck check(&mainWindow, moduleFetch(empty.filePath(QStringLiteral("no-such-module.so"))),
                      openedNowhere, QStringLiteral("http://127.0.0.1:1/Apps/Vestora.txt"));
    checkAndWait(check);
    EXPECT_EQ(caption(check), QStringLiteral("Lastet Version : "));
    EXPECT_TRUE(failureLine(check)->text().startsWith(
        QStringLiteral("Could not reach 127.0.0.1:1: the update check's module could not be "
                       "loaded")))
        << failureLine(check)->text().toStdString();
}

// The program's fetch crosses into the module through its plain C entry only; what comes
// back is the text and why it failed, as a failure of its kind.
TEST(ModuleFetch, GivesTheTextAndWhyItFailed) {
    const QTemporaryDir empty;
    HttpTestServer server(HttpTestServer::answering("0.3"));
    struct Case {
        const char* what;
        FetchText fetch;
        std::string url;
        std::optional<FailureKind> failure;
        std::string text;
    };
    // The last case has a server that would answer, so its failure can only come from the module.
    // A failure of nullopt means the fetch is expected to succeed.
    const Case cases[] = {
        {"answered", fetchOfTheBuild(), server.url("/Apps/Vestora.txt"), std::nullopt, "0.3"},
        {"closed port", fetchOfTheBuild(),
         "http://127.0.0.1:" + std::to_string(test::closedPort()) + "/Apps/Vestora.txt",
         FailureKind::Network, ""},
        {"no module", moduleFetch(empty.filePath(QStringLiteral("no-such-module.so"))),
         server.url("/Apps/Vestora.txt"), FailureKind::System, ""},
    };
    for (const Case& c : cases) {
        const FetchedText fetched = c.fetch(c.url);
        EXPECT_EQ(fetched.text, c.text) << c.what;
        // An assertion rather than an expectation, because failure() is read below only on the
        // understanding that the outcome really failed.
        ASSERT_EQ(fetched.outcome.ok(), !c.failure) << c.what;
        if (c.failure) {
            EXPECT_EQ(fetched.outcome.failure().kind, *c.failure) << c.what;
            EXPECT_FALSE(fetched.outcome.failure().reason.empty()) << c.what;
        }
    }
}

TEST_F(UpdateWindowTest, EachCheckFetchesAnewIntoOneWindow) {
    HttpTestServer server(inTurn({"0.3", "0.4"}));
    UpdateCheck check(&mainWindow, fetchOfTheBuild(), openedNowhere,
                      QString::fromStdString(server.url("/Apps/Vestora.txt")));
    checkAndWait(check);
    Dialog* first = check.window();
    checkAndWait(check);
    // The same pointer and a single Dialog child show that the window is reused, while the new
    // caption and the second request show that the text is not.
    EXPECT_EQ(check.window(), first);
    EXPECT_EQ(mainWindow.findChildren<Dialog*>().size(), 1);
    EXPECT_EQ(caption(check), QStringLiteral("Lastet Version : 0.4"));
    EXPECT_EQ(server.requests().size(), 2u);
}

TEST_F(UpdateWindowTest, CloseHidesAndTheNextCheckShowsItWhereItWas) {
    HttpTestServer server(inTurn({"0.3", "0.4"}));
    UpdateCheck check(&mainWindow, fetchOfTheBuild(), openedNowhere,
                      QString::fromStdString(server.url("/Apps/Vestora.txt")));
    checkAndWait(check);
    Dialog* window = check.window();
    // An offset from wherever the window was first placed, so the later comparison cannot pass
    // merely because it was put back at its starting position.
    window->move(window->pos() + QPoint(37, 21)); // as if the user dragged it
    const QPoint place = window->pos();

    QTest::mouseClick(button(check, "PushButton2"), Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());
    // Had the button deleted the window instead of hiding it, the deletion would take effect here,
    // before the next check.
    discardDeleted();
    ASSERT_EQ(check.window(), window);

    checkAndWait(check);
    EXPECT_EQ(check.window(), window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->pos(), place);
    EXPECT_EQ(caption(check), QStringLiteral("Lastet Version : 0.4"));
}

TEST_F(UpdateWindowTest, DownloadOpensTheDownloadPageAndKeepsTheWindow) {
    std::vector<QUrl> opened;
    HttpTestServer server(HttpTestServer::answering("0.3"));
    const QUrl page(QStringLiteral("http://downloads.example.net/vestora"));
    // The opener only records the address, so the click starts no browser.
    UpdateCheck check(
        &mainWindow, fetchOfTheBuild(),
        [&opened](QWidget*, const QUrl& url) { opened.push_back(url); },
        QString::fromStdString(server.url("/Apps/Vestora.txt")), page);
    checkAndWait(check);
    QTest::mouseClick(button(check, "PushButton1"), Qt::LeftButton);

    EXPECT_EQ(opened, std::vector<QUrl>{page});
    EXPECT_TRUE(check.window()->isVisible());
    // Still one request: the button does not start another check.
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST(UpdateMenuCommand, ChecksFromTheMainWindow) {
    QTemporaryDir base;
    HttpTestServer server(inTurn({"0.3", "0.4"}));
    test::CapturedErrors errors;
    Form1Services services = test::testServices(errors);
    services.updateAddress = QString::fromStdString(server.url("/Apps/Vestora.txt"));
    Form1 form(base.path(), QString(), services);
    auto* check = form.findChild<UpdateCheck*>();
    ASSERT_NE(check, nullptr);
    auto* update = form.findChild<QAction*>(QStringLiteral("Update"));
    QSignalSpy finished(check, &UpdateCheck::finished);
    update->trigger();
    ASSERT_TRUE(finished.wait(20000));
    // QAction::trigger() does nothing on a disabled action, so this also needs the action to be
    // enabled again after the first check.
    update->trigger();
    ASSERT_TRUE(finished.wait(20000));
    const auto windows = form.findChildren<Dialog*>(QStringLiteral("Dialog"));
    ASSERT_EQ(windows.size(), 1);
    EXPECT_TRUE(windows[0]->isVisible());
    EXPECT_EQ(windows[0]->findChild<QLabel*>(QStringLiteral("Label1"))->text(),
              QStringLiteral("Lastet Version : 0.4"));
}

// A server that takes the request and answers only when the test opens the gate (or after
// 15 s, so a failing test cannot hang).
class Gate {
public:
    // Opening is for good: a handler that comes to wait() afterwards passes straight through. The
    // flag changes under the mutex so that a waiter cannot miss it between testing it and falling
    // asleep.
    void open() {
        {
            const std::lock_guard lock(mutex_);
            open_ = true;
        }
        opened_.notify_all();
    }
    void wait() {
        std::unique_lock lock(mutex_);
        // The predicate covers both a gate opened earlier and a spurious wake-up. The result is
        // dropped, so after 15 s the handler answers as if the gate had been opened.
        opened_.wait_for(lock, std::chrono::seconds(15), [this] { return open_; });
    }

private:
    std::mutex mutex_;
    std::condition_variable opened_;
    bool open_ = false;
};

// The jobs running beside the window's that may wait on a server, the fetch among them.
int busySlowWorkers() {
    // Counts the whole pool, not just the fetch, so compare two readings instead of expecting a
    // fixed number.
    return slowWorkPool().activeThreadCount();
}

// The handler holds its own share of the gate, which therefore lives as long as the handler does.
HttpTestServer::Handler answeringAfter(const std::shared_ptr<Gate>& gate, std::string body) {
    return [gate, body = std::move(body)](const std::string&) {
        gate->wait();
        return CannedResponse{{httpResponse(200, body)}};
    };
}

// Turns the event loop until the server holds a request, at most 10 s.
bool waitForRequest(const HttpTestServer& server) {
    for (int i = 0; i < 1000 && server.requests().empty(); ++i) {
        QTest::qWait(10);
    }
    // Asks once more, so a request that came during the last pause still counts.
    return !server.requests().empty();
}

// The order of the members matters: server is built from gate, so gate is declared before it, and
// form comes last so that it is destroyed first, while the server and the captured errors still
// exist.
struct StalledServer : ::testing::Test {
    void SetUp() override {
        ASSERT_TRUE(base.isValid());
        Form1Services services = test::testServices(errors);
        services.updateAddress = QString::fromStdString(server.url("/Apps/Vestora.txt"));
        form = std::make_unique<Form1>(base.path(), QString(), services);
        form->show();
        form->activateWindow();
        // The shortcut pressed by pressCtrlU() works only in the active window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    void TearDown() override {
        // Opened before anything is waited for; otherwise a check still running would end only
        // when the gate's 15 s are up. The form may already be gone, as a test can reset it.
        gate->open();
        if (form && test::updateCheck(*form).isRunning()) {
            QSignalSpy finished(&test::updateCheck(*form), &UpdateCheck::finished);
            EXPECT_TRUE(finished.wait(20000));
        }
    }

    void pressCtrlU() { QTest::keyClick(form.get(), Qt::Key_U, Qt::ControlModifier); }

    QTemporaryDir base;
    test::CapturedErrors errors;
    std::shared_ptr<Gate> gate = std::make_shared<Gate>();
    HttpTestServer server{answeringAfter(gate, "0.3\r\n")};
    std::unique_ptr<Form1> form;
};

TEST_F(StalledServer, WindowKeepsAnsweringAndASecondCheckDoesNothing) {
    test::StallMeter meter;
    meter.start();
    pressCtrlU();
    ASSERT_TRUE(waitForRequest(server));
    EXPECT_TRUE(test::updateCheck(*form).isRunning());
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    EXPECT_FALSE(form->findChild<QAction*>(QStringLiteral("Update"))->isEnabled());

    // Three ways to a second check. The first two meet the disabled action, but the direct call
    // goes past it, so run() itself has to refuse while a check is running.
    pressCtrlU();
    form->findChild<QAction*>(QStringLiteral("Update"))->trigger();
    test::updateCheck(*form).run();
    // Everything else still works while the server keeps silent.
    form->findChild<QAction*>(QStringLiteral("About"))->trigger();
    QTest::qWait(300);
    const auto* about = form->findChild<Dialog1*>(QStringLiteral("Dialog1"));
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->isVisible());
    // The window is made only when a result arrives, so there is none yet.
    EXPECT_EQ(test::updateCheck(*form).window(), nullptr);
    // Read before the gate opens, so that only ticks from the silent stretch are counted.
    const int ticksWhileStalled = meter.ticks();
    EXPECT_GT(ticksWhileStalled, 0);

    QSignalSpy finished(&test::updateCheck(*form), &UpdateCheck::finished);
    gate->open();
    ASSERT_TRUE(finished.wait(20000));
    meter.stop();
    // One signal and one request: the extra attempts were neither carried out nor queued for
    // later.
    EXPECT_EQ(finished.size(), 1);
    EXPECT_EQ(server.requests().size(), 1u);
    ASSERT_NE(test::updateCheck(*form).window(), nullptr);
    EXPECT_EQ(caption(test::updateCheck(*form)), QStringLiteral("Lastet Version : 0.3\r\n"));
    EXPECT_TRUE(test::updateCheck(*form).window()->isVisible());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(form->findChild<QAction*>(QStringLiteral("Update"))->isEnabled());
    // Goes into the test report only; no limit is set on the stall.
    RecordProperty("longest_stall_ms", std::to_string(meter.longestStallMs()));
    RecordProperty("ticks_while_stalled", ticksWhileStalled);
}

TEST_F(StalledServer, ClosingTheWindowDuringACheckWaitsForNothing) {
    pressCtrlU();
    ASSERT_TRUE(waitForRequest(server));
    // The check goes with its window at once although the server still holds the fetch;
    // the fetch ends later on its own and finds nobody to hand its text to.
    form.reset();
    // The wait cursor belongs to the whole application, so a check that goes away in the middle
    // has to take it off itself.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    // Read with the form gone and the gate shut, so the held fetch is included. Other jobs may
    // share the pool, hence the wait below is for a lower count and not for zero.
    const int workersWithTheFetch = busySlowWorkers();
    ASSERT_GT(workersWithTheFetch, 0);
    gate->open();
    // The fetch ends on its own once the server answers.
    EXPECT_TRUE(QTest::qWaitFor(
        [workersWithTheFetch] { return busySlowWorkers() < workersWithTheFetch; }, 10'000))
        << "the fetch did not end after the server answered";
}

TEST(ClosingDuringACheck, TheProgramEndsWhileTheServerStillHoldsTheFetch) {
    // The server answers after 15 s at the earliest; the program must be gone long before.
    auto gate = std::make_shared<Gate>();
    HttpTestServer server(answeringAfter(gate, "0.3"));
    QProcess program;
    program.setProgram(QStringLiteral(VESTORA_CLOSE_DURING_CHECK));
    program.setArguments({QString::fromStdString(server.url("/Apps/Vestora.txt")),
                          QStringLiteral(VESTORA_FETCH_MODULE)});
    program.start();
    ASSERT_TRUE(program.waitForStarted(10000));
    // The program is told to close only once the server holds its request, so it closes in the
    // middle of a check.
    ASSERT_TRUE(waitForRequest(server));
    program.write("close\n");
    // The 10 s allowed here are shorter than the 15 s the gate holds an answer, so a program that
    // waited for its fetch would miss the limit. The result is kept and the gate opened before the
    // assertion, so a failure does not leave the handler waiting.
    const bool ended = program.waitForFinished(10000);
    gate->open();
    ASSERT_TRUE(ended) << "the program waited for the fetch";
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
}

TEST(UpdateAddress, IsTheFixedPathOnTheConfiguredHost) {
    const QUrl address(configuredUpdateAddress());
    EXPECT_EQ(address.scheme(), QStringLiteral("http"));
    // The host comes from the configuration, so it only has to be there; scheme and path are
    // fixed.
    EXPECT_FALSE(address.host().isEmpty());
    EXPECT_EQ(address.path(), QStringLiteral("/Apps/Vestora.txt"));
    EXPECT_TRUE(address.query().isEmpty());
    EXPECT_TRUE(configuredDownloadPage().isValid());
}

} // namespace
} // namespace vestora
