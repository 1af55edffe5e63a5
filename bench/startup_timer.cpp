// Times programs from process start to their main window shown, and reads their peak memory
// up to that moment:
//   startup_timer RUNS [NAME=]PROGRAM... [-- [NAME=]FLOOR...]
// Each program runs RUNS times, all taking turns, with the start-up probe preloaded (it ends
// a program once its first window has painted). Prints each one's median time, processor
// time (user and system, which other work on a busy machine disturbs less than the time) and
// peak resident memory and its widgets by kind, then the ratios of each program's median
// time and peak memory to each floor's (to the last program's when no floor is named).
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <exception>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// What one launch yields: the time and the widget kinds come from the probe's report, the other
// two from the kernel's accounting of the ended process.
struct Run {
    double milliseconds = 0;
    double processorMilliseconds = 0;
    double peakMegabytes = 0;
    std::string kinds;
};

// The monotonic clock is common to all processes of the machine, so the probe's reading can be
// subtracted from one taken here. 3 s and 5 ns become 3000000005.
long long monotonicNow() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

// Starts the program with a pipe for the probe's report, reads that to its end, then collects the
// process. On false, run is left untouched.
bool runOnce(const std::string& program, Run& run) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) {
        return false;
    }
    // Taken before the fork, so creating the process and loading the program count as start-up
    // time.
    const long long start = monotonicNow();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(pipeEnds[0]);
        ::setenv("LD_PRELOAD", VESTORA_STARTUP_PROBE, 1);
        ::setenv("VESTORA_STARTUP_FD", std::to_string(pipeEnds[1]).c_str(), 1);
        ::execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        // Reached only when execl fails, as success replaces this process. The non-zero exit code
        // then makes the parent reject the run.
        std::fprintf(stderr, "cannot start %s: %s\n", program.c_str(), std::strerror(errno));
        ::_exit(127);
    }
    ::close(pipeEnds[1]);
    // Reading ends when no write end is open any more, which is why the parent closes its own
    // first. Reading before waiting also keeps the child from blocking on a full pipe.
    std::string report;
    char buffer[4096];
    for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;) {
        report.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(pipeEnds[0]);
    int status = 0;
    // wait4 gives the usage of this one child, whereas the total over all children would carry the
    // largest peak of earlier runs along.
    rusage usage{};
    ::wait4(pid, &status, 0, &usage);
    const auto shownAt = report.find("shown ");
    const auto kindsAt = report.find("kinds");
    // Exit code 0 is not enough: a program that ends without painting a window sends no report. A
    // failed fork ends here too.
    if (pid < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || shownAt == std::string::npos ||
        kindsAt == std::string::npos) {
        std::fprintf(stderr, "%s did not show a window (status %d)\n", program.c_str(), status);
        return false;
    }
    // Skips the six characters of "shown ", and stoll stops at the line's end. A report of
    // 5000000000 with a start of 4750000000 gives 250 ms.
    run.milliseconds = static_cast<double>(std::stoll(report.substr(shownAt + 6)) - start) / 1e6;
    const auto ms = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
    };
    run.processorMilliseconds = ms(usage.ru_utime) + ms(usage.ru_stime);
    // Linux counts ru_maxrss in units of 1024 bytes, so 51200 becomes 50.0.
    run.peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;
    run.kinds = report.substr(kindsAt + 6);
    // Drops the closing line break, so that the kinds fit into one printed line.
    run.kinds.erase(run.kinds.find_last_not_of('\n') + 1);
    return true;
}

// Sorts its own copy and needs at least one value. An even count takes the mean of the middle two:
// 1, 2, 3 and 10 give 2.5.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int timePrograms(int argc, char** argv) {
    // atoi turns text that is no number into 0, so that is refused here as well.
    if (argc < 3 || std::atoi(argv[1]) < 1) {
        std::fputs("usage: startup_timer RUNS [NAME=]PROGRAM... [-- [NAME=]FLOOR...]\n", stderr);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    std::vector<std::string> names;
    std::vector<std::string> programs;
    std::size_t firstFloor = 0;
    for (int i = 2; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--") {
            // Index of the first program after the separator: for "a b -- c" it is 2.
            firstFloor = programs.size();
            continue;
        }
        const auto equals = argument.find('=');
        // Splits at the first equals sign. Without one, substr copies the whole argument, so the
        // path serves as the name.
        names.push_back(argument.substr(0, equals));
        programs.push_back(equals == std::string::npos ? argument : argument.substr(equals + 1));
    }
    std::vector<std::vector<Run>> results(programs.size());
    // Runs form the outer loop, so a slow spell of the machine is spread over the programs instead
    // of hitting one.
    for (int i = 0; i < runs; ++i) {
        for (std::size_t p = 0; p < programs.size(); ++p) {
            Run run;
            // One failed launch ends everything, so each program has exactly runs results when the
            // medians are taken.
            if (!runOnce(programs[p], run)) {
                return 1;
            }
            results[p].push_back(run);
        }
    }
    // 0 stands for no separator, or one placed first. A separator with nothing after it is treated
    // alike: the last program becomes the floor.
    if (firstFloor == 0 || firstFloor >= programs.size()) {
        firstFloor = programs.size() - 1;
    }
    std::vector<double> medians;
    std::vector<double> peakMedians;
    for (std::size_t p = 0; p < programs.size(); ++p) {
        std::vector<double> times;
        std::vector<double> processorTimes;
        std::vector<double> peaks;
        for (const Run& run : results[p]) {
            times.push_back(run.milliseconds);
            processorTimes.push_back(run.processorMilliseconds);
            peaks.push_back(run.peakMegabytes);
        }
        medians.push_back(median(times));
        peakMedians.push_back(median(peaks));
        std::printf("%s\n  shown after %.1f ms (median of %d, %.1f to %.1f), processor time "
                    "%.1f ms, peak memory %.1f MB\n  widgets: %s\n",
                    names[p].c_str(), medians.back(), runs,
                    *std::min_element(times.begin(), times.end()),
                    *std::max_element(times.begin(), times.end()), median(processorTimes),
                    median(peaks), results[p].front().kinds.c_str());
    }
    // For "a b -- c d" this prints a/c, a/d, b/c and b/d. A single program is its own floor and
    // gets no ratio. The aim is only printed and does not change the exit code.
    for (std::size_t p = 0; p < firstFloor; ++p) {
        for (std::size_t floor = firstFloor; floor < programs.size(); ++floor) {
            std::printf("%s / %s: time %.2f, peak memory %.2f (aim <= 1.15)\n", names[p].c_str(),
                        names[floor].c_str(), medians[p] / medians[floor],
                        peakMedians[p] / peakMedians[floor]);
        }
    }
    return 0;
}

int main(int argc, char** argv) {
    try {
        return timePrograms(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
