// Lays out a made-up data folder for benchmarks, trials and a first look at the editor:
//   make_data_folder FOLDER [--teams N] [--kits-per-team K] [--seed S]
//   make_data_folder --help
// FOLDER should end in GDB, as the editor only accepts such folders.
#include "sampledata/sampledata.h"

#include <charconv>
#include <cstdio>
#include <exception>
#include <optional>
#include <string_view>

namespace {

constexpr char kUsage[] =
    "usage: make_data_folder FOLDER [--teams N] [--kits-per-team K] [--seed S]\n"
    "       make_data_folder --help\n"
    "Lays out a made-up data folder at FOLDER (made if missing; its name should end in GDB):\n"
    "uni/<team>/<kit> folders with config.txt files, some of them untidy, and pictures.\n"
    "  --teams N          how many teams (25)\n"
    "  --kits-per-team K  how many kits each team has, at least 1 (4)\n"
    "  --seed S           another seed gives other names and values (1)\n"
    "  -h, --help         print this and make nothing\n";

bool parseCount(std::string_view text, std::size_t& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

// Says what is wrong, then how the tool is used; the status of a usage error.
int usageError(const char* format, std::string_view detail) {
    std::fprintf(stderr, format, static_cast<int>(detail.size()), detail.data());
    std::fputs(kUsage, stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    vestora::sampledata::Plan plan;
    std::optional<std::string_view> folder;
    // --help anywhere wins: nothing is made, whatever else is given.
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--help" || argument == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        }
    }
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        const bool takesCount =
            argument == "--teams" || argument == "--kits-per-team" || argument == "--seed";
        if (takesCount) {
            std::size_t value = 0;
            if (i + 1 >= argc || !parseCount(argv[i + 1], value) ||
                (argument == "--kits-per-team" && value == 0)) {
                return usageError("make_data_folder: %.*s needs a count\n", argument);
            }
            ++i;
            if (argument == "--teams") {
                plan.teams = value;
            } else if (argument == "--kits-per-team") {
                plan.kitsPerTeam = value;
            } else {
                plan.seed = static_cast<std::uint32_t>(value);
            }
        } else if (argument.starts_with('-')) {
            return usageError("make_data_folder: unknown option %.*s\n", argument);
        } else if (folder) {
            return usageError("make_data_folder: one folder only, not also %.*s\n", argument);
        } else {
            folder = argument;
        }
    }
    if (!folder) {
        return usageError("make_data_folder: no folder given%.*s\n", "");
    }
    try {
        const auto folders = vestora::sampledata::makeDataFolder(*folder, plan);
        std::printf("%zu kit folders in %zu teams under %.*s\n", folders.size(), plan.teams,
                    static_cast<int>(folder->size()), folder->data());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "make_data_folder: %s\n", error.what());
        return 1;
    }
    return 0;
}
