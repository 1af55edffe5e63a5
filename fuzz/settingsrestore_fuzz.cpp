// Any bytes as setting.ini, then "Open GDB" on any folder name: the settings text, the
// recorded folder, the replaced entry and the file written back. Whatever the file held,
// the next start restores the folder just chosen, and a start adds no empty line.
#include "fuzz/fuzzcheck.h"
#include "settings/settingstext.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>

using namespace vestora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    std::string folder = input.ConsumeRandomLengthString(64);
    std::erase_if(folder, [](char c) { return c == '\r' || c == '\n'; });
    folder += "GDB";
    const char separator = input.ConsumeBool() ? '/' : '\\';
    const std::string fileBytes = input.ConsumeRemainingBytesAsString();

    const std::string text = settingsTextFromFile(fileBytes);
    fuzz::require(text.empty() || text.starts_with("\r\n"), "a settings text starts with CR LF");
    (void)recordedDataFolder(text);
    fuzz::require(isAcceptedDataFolder(folder), "a folder ending in GDB is accepted");

    const std::string chosen = withDataFolder(text, folder, separator);
    const std::string written = settingsFileBytes(chosen);
    const std::string restored = settingsTextFromFile(written);
    fuzz::require(recordedDataFolder(restored) == folder, "the chosen folder is restored");
    fuzz::require(!restored.starts_with("\r\n\r\n"), "a start adds no empty line");
    return 0;
}
