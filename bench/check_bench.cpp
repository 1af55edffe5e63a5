// Checking the generated data folder of 10,000 kit folders, beside the floor of reading
// every config.txt once, in the order the check reads them, on one thread with the same
// read. The check also lists every folder, sorts the names and checks each file, so it
// leans on its reader threads to stay near the floor. Then one kit file checked alone,
// beside the loader's steps on the same bytes.
#include "bench/benchsupport.h"
#include "check/datafoldercheck.h"
#include "files/filesystem.h"
#include "kitconfig/configtext.h"
#include "kitconfig/kitvalues.h"
#include "sampledata/sampledata.h"

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <stdexcept>

namespace vestora::bench {
namespace {

namespace fs = std::filesystem;

// Also part of the folder's name. It is split into teams of 4 kits, here 2,500 teams, so it has to
// stay a multiple of 4.
constexpr std::size_t kKits = 10'000;

// An unset and an empty variable both lead to "bench-data", relative to the working directory.
fs::path dataFolder() {
    const char* root = std::getenv("VESTORA_BENCH_DATA");
    return fs::path(root != nullptr && *root != '\0' ? root : "bench-data") /
           (std::to_string(kKits) + " GDB");
}

// The data folder of the window benchmark, made here unless an earlier run made it.
void ensureDataFolder(const fs::path& folder) {
    // The marker is created last, so a folder without it was left half made and is deleted and
    // built again.
    const fs::path complete = folder / ".complete";
    if (fs::exists(complete)) {
        return;
    }
    std::printf("making %zu kit folders in %s\n", kKits, folder.c_str());
    // Flushed now, since making the folder takes a while and the message should be seen before it.
    std::fflush(stdout);
    fs::remove_all(folder);
    sampledata::makeDataFolder(folder, {.teams = kKits / 4, .kitsPerTeam = 4, .seed = 1});
    std::ofstream{complete};
}

// Handing the findings to DoNotOptimize keeps the compiler from dropping the work. The cancel flag
// is never set, so a run isn't cut short.
DataFolderCheckSummary check(const fs::path& folder, unsigned readers) {
    const std::atomic<bool> cancel{false};
    return checkDataFolder(
        folder, [](const KitFolderFindings& kit) { benchmark::DoNotOptimize(kit.findings.data()); },
        cancel, {.readers = readers});
}

} // namespace
} // namespace vestora::bench

int runBenchmarks(int argc, char** argv) {
    using namespace vestora;
    using namespace vestora::bench;
    // Takes the benchmark library's own options out of argv before anything else runs.
    benchmark::Initialize(&argc, argv);

    const fs::path folder = dataFolder();
    ensureDataFolder(folder);
    std::vector<fs::path> kitFiles;
    const std::atomic<bool> cancel{false};
    // An untimed check first: it supplies the counts printed below and the list of kit files, in
    // the order the check reports them, which the read floor then follows.
    const DataFolderCheckSummary summary = checkDataFolder(
        folder,
        [&](const KitFolderFindings& kit) {
            const fs::path file = folder / kit.folder / kKitFileName;
            // A kit folder without a regular kit file adds nothing to the floor's list.
            if (fs::is_regular_file(file)) {
                kitFiles.push_back(file);
            }
        },
        cancel);
    std::size_t findings = 0;
    for (const std::size_t count : summary.findingsOfKind) {
        findings += count;
    }
    std::printf("%zu kit folders, %zu kit files, %zu with findings, %zu findings\n",
                summary.kitFolders, kitFiles.size(), summary.kitFoldersWithFindings, findings);
    std::string sample;
    std::string reading;
    // The first kit file becomes the sample for the single-file benchmarks, so the list must hold
    // at least one. The limit is 1,048,576 bytes, the same as in the floor.
    std::ignore = readRegularFile(kitFiles.front(), 1 << 20, sample);

    // Real time matters here: the readers work on threads of their own, whose work the calling
    // thread's CPU time would leave out.
    const auto repeat = [](benchmark::internal::Benchmark* b) {
        b->Repetitions(7)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond)->UseRealTime();
    };
    repeat(benchmark::RegisterBenchmark("check/read floor", [&](benchmark::State& state) {
        for (auto _ : state) {
            for (const fs::path& file : kitFiles) {
                // One buffer serves all files, so the floor pays for little besides the reading.
                std::ignore = readRegularFile(file, 1 << 20, reading);
                benchmark::DoNotOptimize(reading.data());
            }
        }
    }));
    // readers is captured by value, because the benchmark runs after this loop has ended. The
    // names built here must match those given to printRatio below.
    for (const unsigned readers : {2U, 1U}) {
        repeat(benchmark::RegisterBenchmark(
            ("check/data folder, " + std::to_string(readers) + " reader(s)").c_str(),
            [&folder, readers](benchmark::State& state) {
                for (auto _ : state) {
                    benchmark::DoNotOptimize(check(folder, readers));
                }
            }));
    }
    const auto once = [](benchmark::internal::Benchmark* b) {
        b->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
    };
    // Works on bytes already in memory, so no file access is timed, and the same holds for the
    // loader's steps below.
    once(benchmark::RegisterBenchmark("check/one kit file", [&](benchmark::State& state) {
        for (auto _ : state) {
            benchmark::DoNotOptimize(checkKitFile(sample));
        }
    }));
    once(benchmark::RegisterBenchmark("load/one kit file", [&](benchmark::State& state) {
        for (auto _ : state) {
            benchmark::DoNotOptimize(
                loadedEditorTexts(configurationTextFromFile(sample).value_or(""), {}));
        }
    }));

    MedianReporter report;
    // The registered functions run only now, so everything they capture by reference must still be
    // alive here.
    benchmark::RunSpecifiedBenchmarks(&report);
    benchmark::Shutdown();
    std::printf("\nMedians, beside the floor:\n");
    // A ratio of 1.5 means, for example, 300 ms for the check against 200 ms for the floor.
    printRatio(report, "check 10,000 kit folders", "check/data folder, 2 reader(s)",
               "check/read floor", 1.5);
    printRatio(report, "  with one reader", "check/data folder, 1 reader(s)", "check/read floor",
               1.5);
    rusage usage{};
    // Linux gives ru_maxrss in kilobytes, so 204,800 prints as 200.0 MB. It is the peak of the
    // whole process, including making the data folder if this run did so.
    getrusage(RUSAGE_SELF, &usage);
    std::printf("peak memory of the benchmark process: %.1f MB\n",
                static_cast<double>(usage.ru_maxrss) / 1024.0);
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
