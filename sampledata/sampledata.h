// Made-up data folders for benchmarks and scale tests: teams of kit folders, each kit folder
// with a config.txt written the way people write them by hand (mixed line ends, notes, stray
// lines, the odd malformed value) and a few small pictures. Deterministic for a seed.
#pragma once

#include "kitconfig/fieldtable.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vestora::sampledata {

struct Plan {
    std::size_t teams = 25;
    std::size_t kitsPerTeam = 4;
    std::uint32_t seed = 1;
};

struct GeneratedFile {
    std::string name;
    std::string bytes;
};

// One kit folder as the generator lays it out.
struct GeneratedKit {
    // Relative to the data folder, "uni/<team>/<kit>".
    std::filesystem::path folder;
    // config.txt (now and then under another name, or missing) and the pictures.
    std::vector<GeneratedFile> files;
    // Per kit field in field-table order: the value a well-formed line of config.txt sets,
    // or nothing where the line is missing, malformed, or the folder holds no config.txt.
    std::array<std::optional<std::string>, kKitFieldCount> expected;
};

// The folder of the kit at index, relative to the data folder: "uni/<team>/<kit>".
[[nodiscard]] std::filesystem::path kitFolder(const Plan& plan, std::size_t index);

// The kit at index (0 to teams * kitsPerTeam - 1) of the plan, without touching the disk.
[[nodiscard]] GeneratedKit generatedKit(const Plan& plan, std::size_t index);

// Writes every kit of the plan below dataFolder (created if missing) and returns the kit
// folders' absolute paths in index order. Throws std::filesystem::filesystem_error when a
// folder or file cannot be written.
std::vector<std::filesystem::path> makeDataFolder(const std::filesystem::path& dataFolder,
                                                  const Plan& plan);

} // namespace vestora::sampledata
