/*
 * Reads and writes whole test files, builds paths from UTF-8 and compares texts byte by byte.
 * Files go through binary streams, so no line end is translated and a CR counts as a byte like
 * another. A failed read or write is reported to GoogleTest as a non-fatal failure: the calling
 * test goes on, after a failed read with an empty string. sameBytes relies on visible for its
 * message, and fixture on utf8Path and fileBytes.
 */
#include "tests/support.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#endif

namespace vestora::test {

std::string noSuchFileReason() {
#ifdef _WIN32
    return std::system_category().message(ERROR_FILE_NOT_FOUND);
#else
    return std::generic_category().message(ENOENT);
#endif
}

std::string visible(std::string_view text) {
    std::string shown;
    for (const char c : text) {
        switch (c) {
        case '\r':
            shown += "\\r";
            break;
        case '\n':
            shown += "\\n";
            break;
        case '\t':
            shown += "\\t";
            break;
        case '\\':
            shown += "\\\\";
            break;
        default:
            // Where char is signed, the byte E9 is negative and would print as FFFFFFE9; as
            // unsigned char it gives \xE9. The buffer fits exactly that, four characters and the
            // closing null.
            if (const auto byte = static_cast<unsigned char>(c); byte < 0x20 || byte >= 0x7f) {
                char escaped[5];
                std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
                shown += escaped;
            } else {
                shown += c;
            }
        }
    }
    return shown;
}

::testing::AssertionResult sameBytes(std::string_view expected, std::string_view actual) {
    if (expected == actual) {
        return ::testing::AssertionSuccess();
    }
    // With both ends given, the search stops where the shorter text ends: "ab" against "abc" gives
    // offset 2.
    const auto [at, ignored] =
        std::mismatch(expected.begin(), expected.end(), actual.begin(), actual.end());
    const auto offset = static_cast<std::size_t>(at - expected.begin());
    return ::testing::AssertionFailure()
           << "texts differ first at byte " << offset << " (expected " << expected.size()
           << " bytes, got " << actual.size() << ")\n  expected: \"" << visible(expected)
           << "\"\n  actual:   \"" << visible(actual) << '"';
}

std::string fileBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        ADD_FAILURE() << "could not open " << path.string();
        return {};
    }
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void writeBytes(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes what is still buffered, so a write that fails only then is caught by the
    // check below.
    file.close();
    if (!file) {
        ADD_FAILURE() << "could not write " << path.string();
    }
}

std::filesystem::path utf8Path(std::string_view text) {
    return {std::u8string(text.begin(), text.end())};
}

void setEnvironment(const char* name, const char* value) {
#ifdef _WIN32
    // An empty value removes the variable.
    ::_putenv_s(name, value != nullptr ? value : "");
#else
    if (value != nullptr) {
        ::setenv(name, value, 1);
    } else {
        ::unsetenv(name);
    }
#endif
}

std::string fixture(std::string_view name) {
    return fileBytes(utf8Path(VESTORA_SOURCE_DIR "/tests/data/") / utf8Path(name));
}

TemporaryFolder::TemporaryFolder()
    : path_(std::filesystem::temp_directory_path() /
            ("vestora-test-" + std::to_string(std::random_device{}()))) {
    std::filesystem::create_directories(path_);
}

TemporaryFolder::~TemporaryFolder() {
    // With an error_code, remove_all reports a failed removal there; a filesystem_error leaving a
    // destructor would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace vestora::test
