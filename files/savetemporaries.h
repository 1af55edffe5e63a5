// The temporary files a write puts beside the file it replaces: their names, which carry the
// id of the process writing them, and the clean-up of those whose writer has ended.
#pragma once

#include <cstdint>
#include <filesystem>

namespace vestora {

// A fresh name beside target for a temporary file of this process: for config.txt,
// ".config.txt.vestora-", the process id, "-" and six letters or digits.
[[nodiscard]] std::filesystem::path temporaryPathFor(const std::filesystem::path& target);

// Removes the temporary files of target that a write killed before its rename left behind:
// those whose process has ended, and those of the older naming without a process id. A file
// whose process still runs may be another editor's write in flight and stays. At most 100 go
// each call, so that a folder full of them never holds up a write for long.
void removeStaleTemporaries(const std::filesystem::path& target);

// This process's id, and whether a process of that id runs (as any user); one implementation
// for each system, beside the atomic write's.
[[nodiscard]] std::int64_t currentProcessId();
[[nodiscard]] bool processIsRunning(std::int64_t process);

} // namespace vestora
