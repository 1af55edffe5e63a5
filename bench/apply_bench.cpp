// Setting one field in every kit of generated data folders of 1,000 and 10,000 kits, as
// vestora-set and "Apply to Kits" do: the kit folders listed, then each kit file read,
// edited, checked unchanged and written, one at a time. Beside it the floor: the same number
// of kit files written through the same atomic write, from bytes held in memory. Each run
// sets collar to the other of two values, so every kit file is written each time. The data
// folders are this benchmark's own, since it changes them.
//   apply_bench [--benchmark_filter=...]    peak memory: /usr/bin/time -v apply_bench ...
#include "apply/kitbatch.h"
#include "bench/benchsupport.h"
#include "check/datafoldercheck.h"
#include "files/atomicwrite.h"
#include "files/filesystem.h"
#include "kitconfig/configtext.h"
#include "sampledata/sampledata.h"

#include <sys/resource.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <stdexcept>

namespace vestora::bench {
namespace {

namespace fs = std::filesystem;

fs::path dataFolder(std::size_t kits) {
    const char* root = std::getenv("VESTORA_BENCH_DATA");
    return fs::path(root != nullptr && *root != '\0' ? root : "bench-data") /
           ("apply " + std::to_string(kits) + " GDB");
}

void ensureDataFolder(const fs::path& folder, std::size_t kits) {
    const fs::path complete = folder / ".complete";
    if (fs::exists(complete)) {
        return;
    }
    std::printf("making %zu kit folders in %s\n", kits, folder.c_str());
    std::fflush(stdout);
    fs::remove_all(folder);
    sampledata::makeDataFolder(folder, {.teams = kits / 4, .kitsPerTeam = 4, .seed = 5});
    std::ofstream{complete};
}

// 1 or 2, the other of the two than the last run set in folder, which it keeps in a file.
int nextCollar(const fs::path& folder) {
    const fs::path last = folder / ".collar";
    int collar = 1;
    std::ifstream{last} >> collar;
    collar = 3 - collar;
    std::ofstream{last} << collar;
    return collar;
}

struct BatchCount {
    std::size_t written = 0;
    std::size_t refused = 0;
};

// Sets collar in every kit of folder, streaming: one kit file held at a time.
BatchCount applyCollar(const fs::path& folder, int collar) {
    const std::atomic<bool> cancel{false};
    const FieldAssignment assignments[] = {
        {fieldIndex(kitField("collar")), std::to_string(collar)}};
    BatchCount count;
    for (const std::string& kit : listKitFolders(folder, cancel).folders) {
        const KitPlan plan = planKit(folder, kit, assignments);
        if (plan.action == KitPlan::Action::Write && writePlannedKit(folder, plan).written) {
            ++count.written;
        } else if (plan.action == KitPlan::Action::Refused) {
            ++count.refused;
        }
    }
    return count;
}

// The kit files of folder that the batch writes, with their bytes.
std::vector<std::pair<fs::path, std::string>> kitFiles(const fs::path& folder) {
    const std::atomic<bool> cancel{false};
    std::vector<std::pair<fs::path, std::string>> files;
    std::string bytes;
    for (const std::string& kit : listKitFolders(folder, cancel).folders) {
        const fs::path file = folder / kit / kKitFileName;
        if (fs::is_regular_file(file) && readRegularFile(file, kKitFileMaxBytes, bytes)) {
            files.emplace_back(file, bytes);
        }
    }
    return files;
}

} // namespace
} // namespace vestora::bench

int runBenchmarks(int argc, char** argv) {
    using namespace vestora;
    using namespace vestora::bench;
    benchmark::Initialize(&argc, argv);

    for (const std::size_t kits : {std::size_t{1000}, std::size_t{10000}}) {
        const fs::path folder = dataFolder(kits);
        ensureDataFolder(folder, kits);
        const auto once = [kits](benchmark::internal::Benchmark* b) {
            // The 10,000 kits take seconds a run on a shared machine: once is enough.
            b->Iterations(1)->Repetitions(kits > 1000 ? 1 : 3)->ReportAggregatesOnly(true);
            b->Unit(benchmark::kMillisecond)->UseRealTime();
        };
        const std::string name = std::to_string(kits) + " kits";
        once(benchmark::RegisterBenchmark(
            ("apply/one field, " + name).c_str(), [folder](benchmark::State& state) {
                BatchCount count;
                for (auto _ : state) {
                    count = applyCollar(folder, nextCollar(folder));
                }
                state.counters["written"] = static_cast<double>(count.written);
                state.counters["refused"] = static_cast<double>(count.refused);
            }));
        once(benchmark::RegisterBenchmark(
            ("apply/write floor, " + name).c_str(), [folder](benchmark::State& state) {
                const auto files = kitFiles(folder);
                for (auto _ : state) {
                    for (const auto& [file, bytes] : files) {
                        if (!replaceFileAtomically(file, bytes, folder)) {
                            state.SkipWithError("a kit file could not be written");
                        }
                    }
                }
                state.counters["written"] = static_cast<double>(files.size());
            }));
    }

    MedianReporter report;
    benchmark::RunSpecifiedBenchmarks(&report);
    benchmark::Shutdown();
    std::printf("\nMedians, beside the floor:\n");
    for (const char* kits : {"1000 kits", "10000 kits"}) {
        printRatio(report, std::string("set one field in ") + kits,
                   std::string("apply/one field, ") + kits,
                   std::string("apply/write floor, ") + kits, 1.5);
    }
    rusage usage{};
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
