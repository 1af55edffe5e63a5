// Loading and saving one kit, each beside its floor measured in the same run: reading the
// same bytes, and writing the same bytes through the same temporary-file-and-rename steps.
// First the steps alone (file, field reader, configuration or template text, 25 values),
// then the window's own handlers as a selection and a click run them (offscreen).
#include "app/form1.h"
#include "bench/benchsupport.h"
#include "kitconfig/configtext.h"
#include "kitconfig/fieldreader.h"
#include "kitconfig/kitvalues.h"
#include "sampledata/sampledata.h"
#include "settings/ui/foldertree.h"
#include "shell/files/atomicwrite.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>

#include <chrono>
#include <cstdio>
#include <exception>
#include <stdexcept>

namespace vestora::bench {
namespace {

using Clock = std::chrono::steady_clock;

// Throws instead of returning an empty array, which would otherwise be timed as a very fast load.
QByteArray readAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("could not read " + path.toStdString());
    }
    return file.readAll();
}

// A failed save ends the program through main's handler, so no failed write counts as a measured
// one.
void writeAtomically(const QString& path, const std::string& bytes) {
    if (const Result<FileSaved> saved = saveFileAtomically(path, bytes, QString()); !saved) {
        throw std::runtime_error(saveFailureText(path, saved.failure()).toStdString());
    }
}

// Borrows the bytes without copying them: the array must outlive the view, which is why callers
// keep it in a named variable.
std::string_view view(const QByteArray& bytes) {
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

// The whole load without a window: read the file, split it into fields, form the configuration
// text and take the editor values from it, with current passed along as the values before the
// load.
EditorTexts loadCore(const QString& kitFile, const EditorTexts& current) {
    const QByteArray bytes = readAll(kitFile);
    return loadedEditorTexts(configurationText(readFields(view(bytes))), current);
}

// Reads the template from disk on each call, so "save/kit" includes a read that its write floor
// does not have.
std::string savedBytes(const QString& templateFile, const EditorTexts& texts) {
    const QByteArray bytes = readAll(templateFile);
    return kitFileText(filledTemplate(templateText(readFields(view(bytes))), texts).text);
}

// The kit folders of a small data folder whose kit files set the most fields: typical files.
std::vector<QString> fullKitFolders(const std::filesystem::path& dataFolder) {
    // The same plan goes to both calls below, so that generatedKit(plan, i) describes folders[i].
    // It makes 4 × 4 = 16 kits.
    const sampledata::Plan plan{.teams = 4, .kitsPerTeam = 4, .seed = 1};
    const auto folders = sampledata::makeDataFolder(dataFolder, plan);
    std::vector<QString> chosen;
    for (std::size_t i = 0; i < folders.size(); ++i) {
        const auto kit = sampledata::generatedKit(plan, i);
        // A single missing value rules a kit out.
        if (std::all_of(kit.expected.begin(), kit.expected.end(),
                        [](const auto& value) { return value.has_value(); })) {
            chosen.push_back(QString::fromStdString(folders[i].string()));
        }
    }
    // Two are needed: the window benchmark alternates between kits[0] and kits[1], so that each
    // load brings in a different kit.
    if (chosen.size() < 2) {
        throw std::runtime_error("the sample data folder holds too few complete kits");
    }
    return chosen;
}

} // namespace
} // namespace vestora::bench

int runBenchmarks(int argc, char** argv) {
    using namespace vestora;
    using namespace vestora::bench;
    // Must come before QApplication, which picks its platform when constructed. A platform already
    // set in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);

    const PortableFolder portable;
    // Both temporary folders are declared before the window, so they are removed only after it is
    // destroyed.
    const QTemporaryDir work;
    const QString dataFolder = QDir(work.path()).filePath(QStringLiteral("Bench GDB"));
    const std::vector<QString> kits = fullKitFolders(dataFolder.toStdString());
    const QString kitFile = QDir(kits[0]).filePath(QStringLiteral("config.txt"));
    const QString templateFile = portable.templateFile();
    // The second kit is loaded over empty editors, then the first over the second's values, as
    // when a user moves from one kit to another.
    const EditorTexts before = loadCore(QDir(kits[1]).filePath(QStringLiteral("config.txt")), {});
    const EditorTexts loaded = loadCore(kitFile, before);
    // Exactly the bytes "save/kit" produces, so the floor and the full save write the same amount.
    const std::string written = savedBytes(templateFile, loaded);
    // Saving goes to a kit folder of its own, so the kits being loaded stay as generated.
    const QString saveFolder = QDir(dataFolder).filePath(QStringLiteral("uni/saved"));
    QDir().mkpath(saveFolder);
    const QString saveFile = QDir(saveFolder).filePath(QStringLiteral("config.txt"));
    // Written once up front, so the folder is already a kit folder when the tree is given its
    // root, and timed saves replace an existing file.
    writeAtomically(saveFile, written);
    std::printf("kit file %lld bytes, saved kit file %zu bytes\n",
                static_cast<long long>(readAll(kitFile).size()), written.size());

    // Five repetitions, of which only the aggregates are printed; the ratios at the end use the
    // medians.
    const auto repeat = [](benchmark::internal::Benchmark* b) {
        b->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
    };
    repeat(benchmark::RegisterBenchmark("load/read floor", [&](benchmark::State& state) {
        for (auto _ : state) {
            benchmark::DoNotOptimize(readAll(kitFile));
        }
    }));
    repeat(benchmark::RegisterBenchmark("load/kit", [&](benchmark::State& state) {
        for (auto _ : state) {
            benchmark::DoNotOptimize(loadCore(kitFile, before));
        }
    }));
    repeat(benchmark::RegisterBenchmark("save/write floor", [&](benchmark::State& state) {
        for (auto _ : state) {
            writeAtomically(saveFile, written);
        }
    }));
    repeat(benchmark::RegisterBenchmark("save/kit", [&](benchmark::State& state) {
        for (auto _ : state) {
            writeAtomically(saveFile, savedBytes(templateFile, loaded));
        }
    }));

    Form1 form(portable.path());
    // Found by object name and dereferenced at once, so the window has to contain a tree of that
    // name.
    FolderTree& tree = *form.findChild<FolderTree*>(QStringLiteral("FolderTreeview1"));
    tree.setRootFolder(dataFolder);
    tree.show();
    form.show();
    // Lets the work of showing the window finish before any timing starts.
    QApplication::processEvents();
    // Selection handler, until the kit is in the editors: alternating between two kits, so
    // that every editor changes.
    repeat(benchmark::RegisterBenchmark("load/window handler", [&](benchmark::State& state) {
               std::size_t next = 0;
               for (auto _ : state) {
                   // Gives kits 0, 1, 0, 1 and so on, starting from 0 each time the benchmark
                   // function is called.
                   const QString& folder = kits[next++ % 2];
                   const auto start = Clock::now();
                   // Emits the signal directly, so the time covers what follows a selection and
                   // not the tree's own work of selecting.
                   emit tree.folderSelected(folder);
                   // The kit is read on another thread; without this wait only the start of the
                   // load would be timed.
                   waitForKitLoad(form);
                   state.SetIterationTime(
                       std::chrono::duration<double>(Clock::now() - start).count());
                   // Events left over, such as repaints, are handled after the clock is read, so
                   // they are not in the result. This is why the time is set by hand.
                   QApplication::processEvents();
               }
           })->UseManualTime());
    auto* saveButton = form.findChild<QPushButton*>(QStringLiteral("PushButton1"));
    repeat(benchmark::RegisterBenchmark("save/window handler", [&](benchmark::State& state) {
               // Selecting and loading the target is done once, ahead of the timed loop.
               tree.selectFolder(saveFolder);
               waitForKitLoad(form); // Save Changed waits for the kit
               // Without this check the clicks could save into another kit. SkipWithError only
               // marks the run as failed and doesn't leave the function, hence the return.
               if (tree.selectedFolder() != saveFolder) {
                   state.SkipWithError("the save folder could not be selected");
                   return;
               }
               for (auto _ : state) {
                   const auto start = Clock::now();
                   // click() runs directly connected slots before it returns, so the time set next
                   // covers the handler.
                   saveButton->click();
                   state.SetIterationTime(
                       std::chrono::duration<double>(Clock::now() - start).count());
                   QApplication::processEvents();
               }
           })->UseManualTime());

    MedianReporter report;
    // The window, the button and the paths are captured by reference, so they have to live until
    // this returns.
    benchmark::RunSpecifiedBenchmarks(&report);
    benchmark::Shutdown();
    std::printf("\nMedians, each beside its floor:\n");
    // The aim of 2.0 allows twice the floor: with a read of 40 µs, a load of up to 80 µs.
    printRatio(report, "load one kit (steps)", "load/kit", "load/read floor", 2.0);
    printRatio(report, "save one kit (steps)", "save/kit", "save/write floor", 2.0);
    // The window's handlers are held against the same floors as the bare steps, so the two load
    // ratios can be compared directly, and so can the two for saving.
    printRatio(report, "load one kit (window handler)", "load/window handler", "load/read floor",
               2.0);
    printRatio(report, "save one kit (window handler)", "save/window handler", "save/write floor",
               2.0);
    return 0;
}

// Exceptions thrown by the helpers while setting up end here, as a message on stderr and exit code
// 1.
int main(int argc, char** argv) {
    try {
        return runBenchmarks(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
