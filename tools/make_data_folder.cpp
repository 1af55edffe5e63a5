// Lays out a made-up data folder for benchmarks and trials:
//   make_data_folder FOLDER [--teams N] [--kits-per-team K] [--seed S]
// FOLDER should end in GDB, as the editor only accepts such folders.
#include "tools/sampledata.h"

#include <charconv>
#include <cstdio>
#include <exception>
#include <string_view>

namespace {

bool parseCount(std::string_view text, std::size_t& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

int usage() {
    std::fputs("usage: make_data_folder FOLDER [--teams N] [--kits-per-team K] [--seed S]\n",
               stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc % 2 != 0) {
        return usage();
    }
    vestora::sampledata::Plan plan;
    for (int i = 2; i + 1 < argc; i += 2) {
        const std::string_view option = argv[i];
        std::size_t value = 0;
        if (!parseCount(argv[i + 1], value)) {
            return usage();
        }
        if (option == "--teams") {
            plan.teams = value;
        } else if (option == "--kits-per-team" && value > 0) {
            plan.kitsPerTeam = value;
        } else if (option == "--seed") {
            plan.seed = static_cast<std::uint32_t>(value);
        } else {
            return usage();
        }
    }
    try {
        const auto folders = vestora::sampledata::makeDataFolder(argv[1], plan);
        std::printf("%zu kit folders in %zu teams under %s\n", folders.size(), plan.teams, argv[1]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "make_data_folder: %s\n", error.what());
        return 1;
    }
    return 0;
}
