/*
 * Carries bytes between the tests and the disk unchanged, and runs other programs with their
 * output caught in files. Files that cannot be opened or written are reported as GoogleTest
 * failures at the helper, so callers need no checks of their own. The helpers build on each other:
 * sameBytes prints through visible, fixture reads through fileBytes, and UTF-8 names become paths
 * through utf8Path. Where Windows and POSIX differ, each helper holds both variants behind one
 * signature.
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
#include <sys/wait.h>

#include <cerrno>
#endif

namespace vestora::test {

// Asked of the system at run time, because the wording differs between platforms. The Windows
// error number belongs to the system category, ENOENT to the generic one.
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
            // char may be signed; without the cast the byte 0xE9 could reach snprintf as a
            // negative int and print as FFFFFFE9.
            if (const auto byte = static_cast<unsigned char>(c); byte < 0x20 || byte >= 0x7f) {
                // Room for the backslash, the x, two hex digits and the closing null.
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
    // With both ends given, mismatch stops at the end of the shorter text, so "ab" against "abc"
    // differs first at byte 2, where the shorter one ends.
    const auto [at, ignored] =
        std::mismatch(expected.begin(), expected.end(), actual.begin(), actual.end());
    const auto offset = static_cast<std::size_t>(at - expected.begin());
    return ::testing::AssertionFailure()
           << "texts differ first at byte " << offset << " (expected " << expected.size()
           << " bytes, got " << actual.size() << ")\n  expected: \"" << visible(expected)
           << "\"\n  actual:   \"" << visible(actual) << '"';
}

std::string fileBytes(const std::filesystem::path& path) {
    // Binary, so that Windows does not turn CR LF into LF on the way in.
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
    // Closed before the check, because buffered bytes may reach the disk only now; a failed flush
    // sets the state tested below, as a failed open or write does.
    file.close();
    if (!file) {
        ADD_FAILURE() << "could not write " << path.string();
    }
}

std::filesystem::path utf8Path(std::string_view text) {
    // A path made from plain char text is read in the active code page on Windows; char8_t text is
    // taken as UTF-8 everywhere.
    return {std::u8string(text.begin(), text.end())};
}

void setEnvironment(const char* name, const char* value) {
#ifdef _WIN32
    // An empty value removes the variable.
    ::_putenv_s(name, value != nullptr ? value : "");
#else
    // Here null and "" differ: null removes the variable, while "" leaves it set with an empty
    // value.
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

int runProgram(const std::string& program, const std::vector<std::string>& arguments,
               const std::filesystem::path& out, const std::filesystem::path& err) {
#ifdef _WIN32
    // Quoted as the C runtime splits a command line; no argument here holds a quote or ends
    // in a backslash.
    std::wstring commandLine = L'"' + utf8Path(program).wstring() + L'"';
    for (const std::string& argument : arguments) {
        commandLine += L" \"" + utf8Path(argument).wstring() + L'"';
    }
    // The files reach the child only if their handles are inheritable and CreateProcessW is also
    // told to pass handles on, which its TRUE does.
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    const auto create = [&inherited](const std::filesystem::path& path) {
        return CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherited, CREATE_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    };
    HANDLE outFile = create(out);
    HANDLE errFile = create(err);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = outFile;
    startup.hStdError = errFile;
    PROCESS_INFORMATION process{};
    // Stays -1 when the program cannot be started, as GetExitCodeProcess is then not reached.
    DWORD status = static_cast<DWORD>(-1);
    // CreateProcessW may write into the command line, so it gets the string's own buffer. With no
    // separate program name given, it takes the first quoted part as the program.
    if (CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                       &startup, &process)) {
        // Without the wait the exit code could be read while the program still runs, and its
        // output files might be incomplete.
        WaitForSingleObject(process.hProcess, INFINITE);
        GetExitCodeProcess(process.hProcess, &status);
        CloseHandle(process.hProcess);
        CloseHandle(process.hThread);
    } else {
        ADD_FAILURE() << "could not start " << program << ": " << GetLastError();
    }
    CloseHandle(outFile);
    CloseHandle(errFile);
    return static_cast<int>(status);
#else
    const auto quoted = [](const std::string& argument) {
        std::string text = "'";
        for (const char c : argument) {
            // Within single quotes the shell takes everything literally but the quote itself, so
            // that one closes the text, adds an escaped quote and opens it again: it's becomes
            // 'it'\''s'.
            text += c == '\'' ? std::string("'\\''") : std::string(1, c);
        }
        return text + "'";
    };
    std::string command = quoted(program);
    for (const std::string& argument : arguments) {
        command += ' ' + quoted(argument);
    }
    command += " >" + quoted(out.string()) + " 2>" + quoted(err.string());
    const int status = std::system(command.c_str());
    // system() returns an encoded wait status, from which the exit code has to be extracted.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
#endif
}

// The random number keeps test programs that run at the same time out of each other's folders.
TemporaryFolder::TemporaryFolder()
    : path_(std::filesystem::temp_directory_path() /
            ("vestora-test-" + std::to_string(std::random_device{}()))) {
    std::filesystem::create_directories(path_);
}

TemporaryFolder::~TemporaryFolder() {
    // Passing an error code keeps remove_all from throwing, which in a destructor would end the
    // whole test program; whatever cannot be removed stays behind.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace vestora::test
