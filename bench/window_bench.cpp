// Selecting a kit folder in the window (offscreen) in data folders of 100, 10,000 and 50,000
// kit folders. "handler" is the selection handler alone (the kit loader run by the tree's
// folderSelected, until the kit is in the editors: the folder is read on a thread of its own
// meanwhile); "click" is the whole selection as a click makes it: the tree finds the folder,
// opens its parents, scrolls to it, selects it and loads the kit. Between two selections the
// event loop runs, untimed, as it would between two clicks, until it has been idle for 20 ms.
//
// The data folders are made once by the sample data generator and kept in
// $VESTORA_BENCH_DATA (default: bench-data/ in the current folder); 50,000 kit folders take
// about a gigabyte and a quarter of a minute to make. $VESTORA_BENCH_SIZES (say "100 10000")
// makes and opens only those.
//
// Besides each run's mean, the median and 90th percentile of every single selection are
// printed: a selection is what a user waits for, and its median is not swayed by the odd
// slow one (a folder listed for the first time, another process on the processor) the way a
// run's mean is. So is how often the window's thread waited for another thread during the
// selections: on two cores each such wait costs more than most work handed off, and Qt's
// raster engine makes one whenever it shares a large fill with its thread pool.
#include "app/form1.h"
#include "bench/benchsupport.h"
#include "sampledata/sampledata.h"
#include "settings/ui/foldertree.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileSystemModel>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <map>
#include <memory>
#include <random>

#include <sys/resource.h>

namespace vestora::bench {
namespace {

using Clock = std::chrono::steady_clock;
constexpr std::size_t kKitsPerTeam = 4;
constexpr std::size_t kSizes[] = {100, 10'000, 50'000};

QString dataFolderOf(std::size_t kits) {
    const QString root = qEnvironmentVariableIsEmpty("VESTORA_BENCH_DATA")
                             ? QDir::current().filePath(QStringLiteral("bench-data"))
                             : qEnvironmentVariable("VESTORA_BENCH_DATA");
    return QDir(root).filePath(QStringLiteral("%1 GDB").arg(kits));
}

sampledata::Plan planOf(std::size_t kits) {
    return {.teams = kits / kKitsPerTeam, .kitsPerTeam = kKitsPerTeam, .seed = 1};
}

// The kit folders of a data folder of kits kit folders, made unless an earlier run made them.
std::vector<QString> ensureDataFolder(std::size_t kits) {
    const QString folder = dataFolderOf(kits);
    const QString complete = QDir(folder).filePath(QStringLiteral(".complete"));
    const sampledata::Plan plan = planOf(kits);
    if (!QFile::exists(complete)) {
        std::printf("making %zu kit folders in %s\n", kits, qPrintable(folder));
        std::fflush(stdout);
        QDir(folder).removeRecursively();
        sampledata::makeDataFolder(folder.toStdString(), plan);
        QFile marker(complete);
        marker.open(QIODevice::WriteOnly);
    }
    std::vector<QString> folders;
    for (std::size_t i = 0; i < kits; ++i) {
        folders.push_back(
            QDir(folder).filePath(QString::fromStdString(sampledata::kitFolder(plan, i).string())));
    }
    return folders;
}

// The same number of kit folders at every size, spread evenly over the data folder, in a
// fixed random order: each is visited as often whatever the data folder's size, so the file
// system's caches favour no size.
std::vector<QString> spreadSample(const std::vector<QString>& folders, std::size_t distinct,
                                  std::size_t count) {
    std::vector<QString> spread;
    for (std::size_t i = 0; i < distinct; ++i) {
        spread.push_back(folders[i * folders.size() / distinct]);
    }
    std::mt19937 random(12345);
    std::vector<QString> sample;
    for (std::size_t i = 0; i < count; ++i) {
        sample.push_back(spread[random() % spread.size()]);
    }
    return sample;
}

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// How often the calling thread has given up the processor of its own accord so far.
long threadWaits() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_nvcsw;
}

std::vector<std::size_t> sizesToRun() {
    if (qEnvironmentVariableIsEmpty("VESTORA_BENCH_SIZES")) {
        return {std::begin(kSizes), std::end(kSizes)};
    }
    std::vector<std::size_t> sizes;
    for (const QString& size :
         qEnvironmentVariable("VESTORA_BENCH_SIZES").split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        sizes.push_back(size.toULongLong());
    }
    return sizes;
}

// Every selection's time, and the window thread's waits during them, by benchmark name.
class SelectionTimes {
public:
    void add(const std::string& name, double seconds, long waits) {
        times_[name].push_back(seconds);
        waits_[name] += waits;
    }

    void print() {
        std::printf("\nEach selection over all runs, median / 90th percentile, and the times the "
                    "window's thread waited:\n");
        for (auto& [name, times] : times_) {
            std::sort(times.begin(), times.end());
            std::printf("  %-24s %8.1f / %8.1f us  (%zu selections, %ld waits)\n", name.c_str(),
                        times[times.size() / 2] * 1e6, times[times.size() * 9 / 10] * 1e6,
                        times.size(), waits_[name]);
        }
    }

private:
    std::map<std::string, std::vector<double>> times_;
    std::map<std::string, long> waits_;
};

class WindowOnDataFolder {
public:
    explicit WindowOnDataFolder(const QString& dataFolder) : form_(portable_.path()) {
        form_.show();
        FolderTree& folderTree = *form_.findChild<FolderTree*>(QStringLiteral("FolderTreeview1"));
        // The tree makes its model when first rooted; the listing is reported through the
        // event loop, so it cannot come before the connection.
        folderTree.setRootFolder(dataFolder);
        auto* model = folderTree.fileSystemModel();
        bool loaded = false;
        const auto connection = QObject::connect(model, &QFileSystemModel::directoryLoaded, &form_,
                                                 [&loaded](const QString&) { loaded = true; });
        folderTree.show();
        QElapsedTimer waited;
        waited.start();
        while (!loaded && waited.elapsed() < 10'000) {
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        }
        QObject::disconnect(connection);
        settle();
    }

    // Opens the folder under the root that holds the teams, as a user's first click on its
    // arrow does, and waits until the tree has listed and sorted them all. Returns the time
    // the window was busy (handling events) and the time until it was idle, in seconds.
    std::pair<double, double> openTeams(const QString& teamsFolder) {
        FolderTree& folderTree = *form_.findChild<FolderTree*>(QStringLiteral("FolderTreeview1"));
        auto* model = folderTree.fileSystemModel();
        bool loaded = false;
        const auto connection = QObject::connect(
            model, &QFileSystemModel::directoryLoaded, &form_,
            [&loaded, teamsFolder](const QString& path) { loaded |= path == teamsFolder; });
        const auto start = Clock::now();
        double busy = 0;
        folderTree.expand(folderTree.indexOf(teamsFolder));
        busy += secondsSince(start);
        QElapsedTimer quiet;
        quiet.start();
        while (!loaded || quiet.elapsed() < 200) {
            const auto slice = Clock::now();
            QApplication::processEvents(QEventLoop::AllEvents, 5);
            const double spent = secondsSince(slice);
            if (spent > 0.0005) {
                busy += spent;
                quiet.restart();
            }
        }
        QObject::disconnect(connection);
        return {busy, secondsSince(start) - static_cast<double>(quiet.elapsed()) / 1000.0};
    }

    [[nodiscard]] FolderTree& tree() {
        return *form_.findChild<FolderTree*>(QStringLiteral("FolderTreeview1"));
    }
    [[nodiscard]] const Form1& form() const { return form_; }

    // Runs the event loop until it has had nothing to do for a while. Between two events it
    // sleeps, as a window's event loop does between two clicks: spinning would keep a core
    // busy that the window's worker threads and the next selection share.
    static void settle() {
        QElapsedTimer quiet;
        quiet.start();
        while (quiet.elapsed() < 20) {
            const auto start = Clock::now();
            QApplication::processEvents(QEventLoop::AllEvents, 5);
            if (secondsSince(start) > 0.0005) {
                quiet.restart();
            } else {
                QThread::msleep(1);
            }
        }
    }

private:
    PortableFolder portable_;
    Form1 form_;
};

} // namespace
} // namespace vestora::bench

int runBenchmarks(int argc, char** argv) {
    using namespace vestora::bench;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);

    MedianReporter report;
    SelectionTimes selections;
    const std::vector<std::size_t> sizes = sizesToRun();
    for (const std::size_t kits : sizes) {
        const std::vector<QString> sample = spreadSample(ensureDataFolder(kits), kSizes[0], 256);
        auto window = std::make_unique<WindowOnDataFolder>(dataFolderOf(kits));
        const auto [busy, idle] =
            window->openTeams(QDir(dataFolderOf(kits)).filePath(QStringLiteral("uni")));
        std::printf("opening the %zu teams: window busy %.1f ms, idle after %.1f ms\n",
                    kits / kKitsPerTeam, busy * 1e3, idle * 1e3);
        const std::string size = std::to_string(kits);
        const auto repeat = [](benchmark::internal::Benchmark* b) {
            b->Repetitions(3)
                ->ReportAggregatesOnly(true)
                ->Unit(benchmark::kMicrosecond)
                ->UseManualTime()
                ->Iterations(256);
        };
        repeat(benchmark::RegisterBenchmark(
            ("select/handler/" + size).c_str(), [&](benchmark::State& state) {
                std::size_t next = 0;
                for (auto _ : state) {
                    const QString& folder = sample[next++ % sample.size()];
                    const long waits = threadWaits();
                    const auto start = Clock::now();
                    emit window->tree().folderSelected(folder);
                    waitForKitLoad(window->form());
                    const double seconds = secondsSince(start);
                    state.SetIterationTime(seconds);
                    selections.add("select/handler/" + size, seconds, threadWaits() - waits);
                    QApplication::processEvents();
                }
            }));
        repeat(benchmark::RegisterBenchmark(
            ("select/click/" + size).c_str(), [&](benchmark::State& state) {
                std::size_t next = 0;
                for (auto _ : state) {
                    const QString& folder = sample[next++ % sample.size()];
                    const long waits = threadWaits();
                    const auto start = Clock::now();
                    window->tree().selectFolder(folder);
                    waitForKitLoad(window->form());
                    const double seconds = secondsSince(start);
                    state.SetIterationTime(seconds);
                    selections.add("select/click/" + size, seconds, threadWaits() - waits);
                    WindowOnDataFolder::settle();
                }
            }));
        benchmark::RunSpecifiedBenchmarks(&report);
        benchmark::ClearRegisteredBenchmarks();
        window.reset();
    }
    benchmark::Shutdown();

    std::printf("\nMedian selection times (aim: under 2 ms, not growing with the data folder):\n");
    for (const char* what : {"handler", "click"}) {
        std::printf("  %-8s", what);
        for (const std::size_t kits : sizes) {
            const std::string name = std::string("select/") + what + "/" + std::to_string(kits);
            std::printf("  %6zu kits: %8.1f us", kits, report.nanoseconds(name) / 1e3);
        }
        std::printf("\n");
    }
    selections.print();
    return 0;
}

int main(int argc, char** argv) {
    try {
        return runBenchmarks(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
