// How long the window stops answering during each slow case: the event loop's longest gap
// between two ticks of a 5 ms timer (tests/stallmeter.h), from the case's start until it has
// ended, for an update check against a server that answers only after a second, a kit file
// of the largest size read, one past it, a kit folder of 100,000 files and folders that are
// deep, loop or bear odd names. Each case runs RUNS times (default 5); the median and the
// worst of its longest stalls are printed. Run it on a real (virtual) X display.
#include "app/form1.h"
#include "kitconfig/ui/kitloader.h"
#include "settings/ui/foldertree.h"
#include "shell/words/errorreporter.h"
#include "tests/httptestserver.h"
#include "tests/slowcases.h"
#include "tests/stallmeter.h"
#include "update/ui/modulefetch.h"
#include "update/ui/updatecheck.h"

#include <QAction>
#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <limits>
#include <thread>
#include <vector>

namespace {

using vestora::Form1;
using vestora::test::StallMeter;

// Starts the case with start(), then turns the event loop until ended() says it is over;
// a case that has not ended after 20 s counts as an endless stall.
double longestStall(const std::function<void()>& start, const std::function<bool()>& ended) {
    StallMeter meter;
    meter.start();
    QTimer::singleShot(0, start);
    const bool endedInTime = QTest::qWaitFor(ended, 20'000);
    QTest::qWait(20);
    meter.stop();
    return endedInTime ? meter.longestStallMs() : std::numeric_limits<double>::infinity();
}

void report(const char* what, std::vector<double> stalls) {
    std::sort(stalls.begin(), stalls.end());
    std::printf("%-44s longest stall %7.1f ms (median of %zu), worst %7.1f ms\n", what,
                stalls[stalls.size() / 2], stalls.size(), stalls.back());
    std::fflush(stdout);
}

// Selects folder as a click does and measures until its kit is in the editors.
double selectFolder(Form1& form, const QString& folder) {
    auto* loader = form.findChild<vestora::KitLoader*>();
    auto* tree = form.findChild<vestora::FolderTree*>(QStringLiteral("FolderTreeview1"));
    bool loaded = false;
    const auto connection =
        QObject::connect(loader, &vestora::KitLoader::loaded, [&loaded] { loaded = true; });
    const double stall = longestStall(
        [&] {
            if (QFileInfo::exists(folder)) {
                tree->selectFolder(folder);
            } else {
                emit tree->folderSelected(folder);
            }
        },
        [&] { return loaded; });
    QObject::disconnect(connection);
    return stall;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int runs = std::max(1, qEnvironmentVariableIntValue("RUNS"));
    QTemporaryDir base;
    QTemporaryDir data;
    const QString gdb = data.filePath(QStringLiteral("UniGDB"));
    QDir().mkpath(base.filePath(QStringLiteral("Temp")));
    QDir().mkpath(gdb + QStringLiteral("/small"));
    vestora::test::writeFile(gdb + QStringLiteral("/small/config.txt"),
                             vestora::test::kitFileOfSize(200));
    QDir().mkpath(gdb + QStringLiteral("/large"));
    QDir().mkpath(gdb + QStringLiteral("/too large"));
    vestora::test::writeFile(gdb + QStringLiteral("/large/config.txt"),
                             vestora::test::kitFileOfSize(1024 * 1024));
    vestora::test::writeFile(gdb + QStringLiteral("/too large/config.txt"),
                             vestora::test::kitFileOfSize(2 * 1024 * 1024));
    vestora::test::makeCrowdedKit(gdb + QStringLiteral("/crowded"), 100'000);
    const std::vector<QString> odd = vestora::test::makeOddFolders(gdb);

    // The server takes the request and answers a second later.
    vestora::test::HttpTestServer server([](const std::string&) {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        return vestora::test::CannedResponse{{vestora::test::httpResponse(200, "0.3")}};
    });
    vestora::Form1Services services;
    services.reportError = [](QWidget*, const QString&) {};
    services.fetchUpdateText = vestora::moduleFetch(QStringLiteral(VESTORA_FETCH_MODULE));
    services.updateAddress = QString::fromStdString(server.url("/Apps/Vestora.txt"));
    Form1 form(base.path(), QString(), services);
    vestora::FolderTree& tree =
        *form.findChild<vestora::FolderTree*>(QStringLiteral("FolderTreeview1"));
    tree.setRootFolder(gdb);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        std::fputs("the window was not shown\n", stderr);
        return 1;
    }
    QTest::qWait(200);

    auto* update = form.findChild<QAction*>(QStringLiteral("Update"));

    struct Case {
        const char* what;
        std::function<double()> run;
    };
    const Case cases[] = {
        {"update check, server answers after 1 s",
         [&] {
             bool finished = false;
             const auto connection = QObject::connect(form.findChild<vestora::UpdateCheck*>(),
                                                      &vestora::UpdateCheck::finished,
                                                      [&finished] { finished = true; });
             const double stall =
                 longestStall([&] { update->trigger(); }, [&] { return finished; });
             QObject::disconnect(connection);
             return stall;
         }},
        {"kit file of 1 MiB", [&] { return selectFolder(form, gdb + QStringLiteral("/large")); }},
        {"kit file of 2 MiB (refused)",
         [&] { return selectFolder(form, gdb + QStringLiteral("/too large")); }},
        {"kit folder of 100,000 files",
         [&] { return selectFolder(form, gdb + QStringLiteral("/crowded")); }},
        {"deep, looping and oddly named folders",
         [&] {
             double worst = 0;
             for (const QString& folder : odd) {
                 worst = std::max(worst, selectFolder(form, folder));
             }
             return worst;
         }},
    };
    for (const Case& c : cases) {
        std::vector<double> stalls;
        for (int i = 0; i < runs; ++i) {
            // Another folder between two runs, so that each selection is a change.
            selectFolder(form, gdb + QStringLiteral("/small"));
            stalls.push_back(c.run());
        }
        report(c.what, stalls);
    }
    vestora::test::removeOddFolders(gdb);
    return 0;
}
