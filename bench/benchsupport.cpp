/*
 * Collects benchmark times and prepares what the benchmarks run on. MedianReporter fills its map
 * while the benchmarks run, so printRatio() has something to compare only afterwards.
 * PortableFolder copies the companion files into a temporary directory that lasts as long as the
 * object, and waitForKitLoad() keeps events flowing until a form's loader is idle.
 */
#include "bench/benchsupport.h"

#include "app/form1.h"
#include "kitconfig/ui/kitloader.h"

#include <QApplication>
#include <QDir>
#include <QFile>

#include <cstdio>
#include <stdexcept>
#include <unistd.h>

namespace vestora::bench {
namespace {

double toNanoseconds(double value, benchmark::TimeUnit unit) {
    switch (unit) {
    case benchmark::kSecond:
        return value * 1e9;
    case benchmark::kMillisecond:
        return value * 1e6;
    case benchmark::kMicrosecond:
        return value * 1e3;
    case benchmark::kNanosecond:
        break;
    }
    return value;
}

void copyFile(const QString& from, const QString& to) {
    // QFile::copy() does not overwrite, so an existing target also ends in the exception.
    if (!QFile::copy(from, to)) {
        throw std::runtime_error("could not copy " + from.toStdString() + " to " +
                                 to.toStdString());
    }
}

} // namespace

MedianReporter::MedianReporter()
    : ConsoleReporter(::isatty(::fileno(stdout)) != 0 ? OO_Defaults : OO_Tabular) {}

void MedianReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        const std::string name = run.run_name.function_name;
        // A median replaces whatever is stored, while a plain run is kept only if the name has no
        // entry yet. The key is the function name, without the suffix added for aggregates, so
        // lookups use the name given at registration.
        if (median || (run.run_type == Run::RT_Iteration && !medians_.contains(name))) {
            medians_[name] = toNanoseconds(run.GetAdjustedRealTime(), run.time_unit);
        }
    }
}

double MedianReporter::nanoseconds(const std::string& name) const {
    const auto found = medians_.find(name);
    return found == medians_.end() ? 0.0 : found->second;
}

void printRatio(const MedianReporter& report, const std::string& what, const std::string& measured,
                const std::string& floor, double aim) {
    const double a = report.nanoseconds(measured);
    const double b = report.nanoseconds(floor);
    // A benchmark left out by a filter reads as 0.0; no line is printed then, which also avoids
    // dividing by zero. Otherwise 3,000,000 ns over 2,000,000 ns prints 3000.0 us / 2000.0 us =
    // 1.50.
    if (a <= 0 || b <= 0) {
        return;
    }
    std::printf("%-34s %10.1f us / %10.1f us = %5.2f  (aim <= %.1f)\n", what.c_str(), a / 1e3,
                b / 1e3, a / b, aim);
}

PortableFolder::PortableFolder() {
    const QDir source(QStringLiteral(VESTORA_SOURCE_DIR));
    const QDir target(dir_.path());
    target.mkdir(QStringLiteral("Temp"));
    for (const char* name : {"Temp/Skin.skn", "Temp/config.txt"}) {
        copyFile(source.filePath(QString::fromLatin1(name)),
                 target.filePath(QString::fromLatin1(name)));
    }
    copyFile(source.filePath(QStringLiteral("settings/setting.ini")),
             target.filePath(QStringLiteral("setting.ini")));
}

QString PortableFolder::templateFile() const {
    return QDir(dir_.path()).filePath(QStringLiteral("Temp/config.txt"));
}

void waitForKitLoad(const Form1& form) {
    // Relies on the form having a KitLoader among its children, since findChild() returns null
    // otherwise.
    const auto* loader = form.findChild<KitLoader*>();
    while (loader->isLoading()) {
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
}

} // namespace vestora::bench
