// Helpers shared by the tests of the core: whole files in and out, the environment, and byte
// texts shown so that a failure can be read (CR and LF visible, the first differing byte named).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vestora::test {

// text with CR, LF, tab, backslash and bytes outside printable ASCII written as escapes.
std::string visible(std::string_view text);

// Passes when the texts are equal; otherwise says where they first differ and shows both.
::testing::AssertionResult sameBytes(std::string_view expected, std::string_view actual);

// The file's bytes; a file that cannot be opened fails the test that asked and gives "".
std::string fileBytes(const std::filesystem::path& path);

// Writes bytes to path, creating or replacing it; a failure fails the calling test.
void writeBytes(const std::filesystem::path& path, std::string_view bytes);

// A path from UTF-8 text, the same on every platform.
std::filesystem::path utf8Path(std::string_view text);

// Sets an environment variable of this process, or removes it when value is null; the same
// on Windows, which has no setenv.
void setEnvironment(const char* name, const char* value);

// The system's own words for a missing file, as the data folder check passes them on.
std::string noSuchFileReason();

// The bytes of the fixture tests/data/<name>; a missing fixture fails the test.
std::string fixture(std::string_view name);

// Runs program with arguments (UTF-8), its output going to the files out and err, and
// returns its exit status (-1 when it did not end normally or could not start).
int runProgram(const std::string& program, const std::vector<std::string>& arguments,
               const std::filesystem::path& out, const std::filesystem::path& err);

// A folder of its own under the system's temporary folder, removed with all it holds.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    [[nodiscard]] const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace vestora::test
