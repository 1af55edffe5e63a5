// Times two commands over the same input, taking turns, and compares them:
//   versus_timer ROUNDS NAME PROGRAM [ARG...] -- NAME PROGRAM [ARG...]
// Both run once to warm the page cache, then ROUNDS times each, alternating, so that a busy
// machine disturbs both alike. Output goes to /dev/null. Prints each one's median wall time,
// processor time (user and system, all threads) and peak resident memory, then the first's
// medians over the second's. A command that does not end with status 0 or 1 stops the run.
#include <sys/resource.h>
#include <sys/wait.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

namespace {

struct Command {
    std::string name;
    std::vector<std::string> arguments; // the program first
};

// The system time is already part of the processor time, so the two must not be added up.
struct Run {
    double wallMilliseconds = 0;
    double processorMilliseconds = 0;
    double systemMilliseconds = 0;
    double peakMegabytes = 0;
};

// The monotonic clock doesn't jump when the system time is set, so the difference of two readings
// is a true duration.
long long monotonicNow() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

// Starts one child, waits for it and turns its resource usage into run. On false, run may be
// partly filled, since the wall time is stored before the exit status is checked; main then ends
// without using it.
bool runOnce(const Command& command, Run& run) {
    std::vector<char*> argv;
    for (const std::string& argument : command.arguments) {
        // execvp wants non-const pointers but leaves the strings alone. They point into command,
        // which must stay unchanged until the fork.
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    // execvp finds the end of the arguments by this null pointer.
    argv.push_back(nullptr);
    // Read before the fork, so the wall time includes creating the process and loading the
    // program.
    const long long start = monotonicNow();
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, STDOUT_FILENO);
        ::dup2(null, STDERR_FILENO);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    rusage usage{};
    // wait4 reports the usage of this one child. RUSAGE_CHILDREN would add up the times of all
    // earlier runs and keep their highest peak.
    if (pid < 0 || ::wait4(pid, &status, 0, &usage) != pid) {
        std::fprintf(stderr, "cannot run %s: %s\n", argv[0], std::strerror(errno));
        return false;
    }
    run.wallMilliseconds = static_cast<double>(monotonicNow() - start) / 1e6;
    // A child killed by a signal fails here, and so does one whose program could not be started,
    // since it exits with 127.
    if (!WIFEXITED(status) || WEXITSTATUS(status) > 1) {
        std::fprintf(stderr, "%s ended with status %d\n", argv[0], status);
        return false;
    }
    const auto ms = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
    };
    run.processorMilliseconds = ms(usage.ru_utime) + ms(usage.ru_stime);
    run.systemMilliseconds = ms(usage.ru_stime);
    // Linux gives ru_maxrss in kilobytes: 20480 becomes 20.0.
    run.peakMegabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;
    return true;
}

// Takes a copy, so sorting leaves the caller's order alone. The values must not be empty, which
// main ensures by asking for at least one round. For 4, 1, 3, 2 the result is (2 + 3) / 2 = 2.5.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Medians {
    double wall;
    double processor;
    double peak;
};

Medians report(const Command& command, const std::vector<Run>& runs) {
    std::vector<double> walls;
    std::vector<double> processors;
    std::vector<double> systems;
    std::vector<double> peaks;
    for (const Run& run : runs) {
        walls.push_back(run.wallMilliseconds);
        processors.push_back(run.processorMilliseconds);
        systems.push_back(run.systemMilliseconds);
        peaks.push_back(run.peakMegabytes);
    }
    // Each median is taken on its own, so the three may come from different runs.
    const Medians medians{median(walls), median(processors), median(peaks)};
    std::printf("%s\n  wall %.1f ms (median of %zu, %.1f to %.1f), processor %.1f ms (%.1f to "
                "%.1f; in the system %.1f), peak memory %.1f MB\n",
                command.name.c_str(), medians.wall, runs.size(),
                *std::min_element(walls.begin(), walls.end()),
                *std::max_element(walls.begin(), walls.end()), medians.processor,
                *std::min_element(processors.begin(), processors.end()),
                *std::max_element(processors.begin(), processors.end()), median(systems),
                medians.peak);
    return medians;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<Command> commands(1);
    for (int i = 2; i < argc; ++i) {
        // Each "--" opens another command, so one among a program's own arguments makes a third
        // and leads to the usage message.
        if (std::strcmp(argv[i], "--") == 0) {
            commands.emplace_back();
        } else if (commands.back().name.empty()) {
            commands.back().name = argv[i];
        } else {
            commands.back().arguments.emplace_back(argv[i]);
        }
    }
    // atoi yields 0 for text that is no number, so that is refused too.
    if (argc < 2 || std::atoi(argv[1]) < 1 || commands.size() != 2 ||
        commands[0].arguments.empty() || commands[1].arguments.empty()) {
        std::fputs("usage: versus_timer ROUNDS NAME PROGRAM [ARG...] -- NAME PROGRAM [ARG...]\n",
                   stderr);
        return 2;
    }
    const int rounds = std::atoi(argv[1]);
    std::vector<std::vector<Run>> runs(2);
    // Overwritten by the second warm-up and never reported.
    Run warmUp;
    for (const Command& command : commands) {
        if (!runOnce(command, warmUp)) {
            return 1;
        }
    }
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t c = 0; c < 2; ++c) {
            Run run;
            if (!runOnce(commands[c], run)) {
                return 1;
            }
            runs[c].push_back(run);
        }
    }
    const Medians first = report(commands[0], runs[0]);
    const Medians second = report(commands[1], runs[1]);
    // A ratio above 1 means the first command needed more: 30 ms against 20 ms prints 1.50.
    std::printf("%s / %s: wall %.2f, processor %.2f, peak memory %.2f\n", commands[0].name.c_str(),
                commands[1].name.c_str(), first.wall / second.wall,
                first.processor / second.processor, first.peak / second.peak);
    return 0;
}
