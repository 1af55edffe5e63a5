// What the benchmark programs share: the medians they report, ratios between them, and the
// temporary folders they work in.
#pragma once

#include <benchmark/benchmark.h>

#include <QString>
#include <QTemporaryDir>

#include <map>
#include <string>
#include <vector>

namespace vestora {
class Form1;
}

namespace vestora::bench {

// The console report, remembering each benchmark's median real time per iteration (or its
// only run's time when it was not repeated), in nanoseconds.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    MedianReporter(); // colours only on a terminal
    void ReportRuns(const std::vector<Run>& runs) override;
    [[nodiscard]] double nanoseconds(const std::string& name) const;

private:
    std::map<std::string, double> medians_;
};

// Prints "what: a / b = ratio (aim)" for two benchmarks of the report.
void printRatio(const MedianReporter& report, const std::string& what, const std::string& measured,
                const std::string& floor, double aim);

// Turns the event loop until the window has applied the kit folder selected last: the
// folder is listed and read on a thread of its own.
void waitForKitLoad(const Form1& form);

// A portable folder for a window: Temp/ (skin, save template) and setting.ini copied from the
// sources, as the build lays them beside the executable.
class PortableFolder {
public:
    PortableFolder();
    [[nodiscard]] QString path() const { return dir_.path(); }
    [[nodiscard]] QString templateFile() const;

private:
    QTemporaryDir dir_;
};

} // namespace vestora::bench
