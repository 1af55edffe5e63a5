// The kit file's name as people write it: "CONFIG.TXT" or "Config.txt" is the kit file to
// Windows and to the game, but not to the editor, which reads only config.txt.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vestora {

// When fileNames (a kit folder's file names) holds no "config.txt", the first name in
// fileNames that equals "config.txt" without regard to ASCII case ("CONFIG.TXT"); nothing
// when config.txt itself is there or no name is such a variant.
[[nodiscard]] std::optional<std::string>
kitFileNameCaseVariant(const std::vector<std::string>& fileNames);

} // namespace vestora
