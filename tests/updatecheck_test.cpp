#include "update/ui/updatecheck.h"

#include "app/form1.h"
#include "httptestserver.h"
#include "shell/urlopener.h"
#include "update/ui/dialog.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <atomic>
#include <vector>

namespace vestora {
namespace {

using test::CannedResponse;
using test::httpResponse;
using test::HttpTestServer;

// Serves the bodies in turn, the last one again once they run out.
HttpTestServer::Handler inTurn(std::vector<std::string> bodies) {
    return [bodies = std::move(bodies),
            next = std::make_shared<std::atomic<std::size_t>>(0)](const std::string&) {
        const std::size_t at = std::min(next->fetch_add(1), bodies.size() - 1);
        return CannedResponse{{httpResponse(200, bodies[at])}};
    };
}

QString caption(const UpdateCheck& check) {
    return check.window()->findChild<QLabel*>(QStringLiteral("Label1"))->text();
}

QPushButton* button(const UpdateCheck& check, const char* name) {
    return check.window()->findChild<QPushButton*>(QLatin1String(name));
}

void discardDeleted() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

struct UpdateWindowTest : ::testing::Test {
    QWidget mainWindow;
};

TEST_F(UpdateWindowTest, ShowsTheTextAsItArrivedAndLiterally) {
    struct Case {
        const char* what;
        std::string body;
        QString caption;
    };
    const Case cases[] = {
        {"version", "0.3", QStringLiteral("Lastet Version : 0.3")},
        {"line end kept", "0.3\r\n", QStringLiteral("Lastet Version : 0.3\r\n")},
        {"empty", "", QStringLiteral("Lastet Version : ")},
        {"markup", "<b>0.3</b><img src=x>",
         QStringLiteral("Lastet Version : <b>0.3</b><img src=x>")},
    };
    for (const Case& c : cases) {
        HttpTestServer server(HttpTestServer::answering(c.body));
        UpdateCheck check(&mainWindow, QString::fromStdString(server.url("/Apps/Vestora.txt")));
        check.run();
        ASSERT_NE(check.window(), nullptr);
        EXPECT_EQ(caption(check), c.caption) << c.what;
        EXPECT_EQ(check.window()->findChild<QLabel*>(QStringLiteral("Label1"))->textFormat(),
                  Qt::PlainText);
        EXPECT_EQ(HttpTestServer::pathOf(server.requests().at(0)), "/Apps/Vestora.txt");
    }
}

TEST_F(UpdateWindowTest, UnreachableServerGivesThePrefixAlone) {
    UpdateCheck check(
        &mainWindow,
        QStringLiteral("http://127.0.0.1:%1/Apps/Vestora.txt").arg(test::closedPort()));
    check.run();
    EXPECT_EQ(caption(check), QStringLiteral("Lastet Version : "));
    EXPECT_TRUE(check.window()->isVisible());
}

TEST_F(UpdateWindowTest, EachCheckFetchesAnewIntoOneWindow) {
    HttpTestServer server(inTurn({"0.3", "0.4"}));
    UpdateCheck check(&mainWindow, QString::fromStdString(server.url("/Apps/Vestora.txt")));
    check.run();
    Dialog* first = check.window();
    check.run();
    EXPECT_EQ(check.window(), first);
    EXPECT_EQ(mainWindow.findChildren<Dialog*>().size(), 1);
    EXPECT_EQ(caption(check), QStringLiteral("Lastet Version : 0.4"));
    EXPECT_EQ(server.requests().size(), 2u);
}

TEST_F(UpdateWindowTest, CloseHidesAndTheNextCheckShowsItWhereItWas) {
    HttpTestServer server(inTurn({"0.3", "0.4"}));
    UpdateCheck check(&mainWindow, QString::fromStdString(server.url("/Apps/Vestora.txt")));
    check.run();
    Dialog* window = check.window();
    window->move(window->pos() + QPoint(37, 21)); // as if the user dragged it
    const QPoint place = window->pos();

    QTest::mouseClick(button(check, "PushButton2"), Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());
    discardDeleted();
    ASSERT_EQ(check.window(), window);

    check.run();
    EXPECT_EQ(check.window(), window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->pos(), place);
    EXPECT_EQ(caption(check), QStringLiteral("Lastet Version : 0.4"));
}

TEST_F(UpdateWindowTest, DownloadOpensTheDownloadPageAndKeepsTheWindow) {
    std::vector<QUrl> opened;
    const UrlOpener previous = replaceUrlOpener([&](const QUrl& url) {
        opened.push_back(url);
        return true;
    });
    HttpTestServer server(HttpTestServer::answering("0.3"));
    const QUrl page(QStringLiteral("http://downloads.example.net/vestora"));
    UpdateCheck check(&mainWindow, QString::fromStdString(server.url("/Apps/Vestora.txt")), page);
    check.run();
    QTest::mouseClick(button(check, "PushButton1"), Qt::LeftButton);
    replaceUrlOpener(previous);

    EXPECT_EQ(opened, std::vector<QUrl>{page});
    EXPECT_TRUE(check.window()->isVisible());
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST(UpdateMenuCommand, ChecksFromTheMainWindow) {
    QTemporaryDir base;
    Form1 form(base.path());
    HttpTestServer server(inTurn({"0.3", "0.4"}));
    auto* check = form.findChild<UpdateCheck*>();
    ASSERT_NE(check, nullptr);
    check->setUpdateAddress(QString::fromStdString(server.url("/Apps/Vestora.txt")));
    auto* update = form.findChild<QAction*>(QStringLiteral("Update"));
    update->trigger();
    update->trigger();
    const auto windows = form.findChildren<Dialog*>(QStringLiteral("Dialog"));
    ASSERT_EQ(windows.size(), 1);
    EXPECT_TRUE(windows[0]->isVisible());
    EXPECT_EQ(windows[0]->findChild<QLabel*>(QStringLiteral("Label1"))->text(),
              QStringLiteral("Lastet Version : 0.4"));
}

TEST(UpdateAddress, IsTheFixedPathOnTheConfiguredHost) {
    const QUrl address(configuredUpdateAddress());
    EXPECT_EQ(address.scheme(), QStringLiteral("http"));
    EXPECT_FALSE(address.host().isEmpty());
    EXPECT_EQ(address.path(), QStringLiteral("/Apps/Vestora.txt"));
    EXPECT_TRUE(address.query().isEmpty());
    EXPECT_TRUE(configuredDownloadPage().isValid());
}

} // namespace
} // namespace vestora
