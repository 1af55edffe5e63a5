// The atomic write on Windows: CreateFileW, WriteFile, FlushFileBuffers and CloseHandle, each
// checked, then MoveFileExW written through.
#include "files/atomicwrite.h"

#include "core/words.h"
#include "files/savetemporaries.h"

#include <windows.h>

#include <algorithm>
#include <cstddef>
#include <cwctype>
#include <optional>
#include <system_error>
#include <utility>

namespace vestora {
namespace {

namespace fs = std::filesystem;

// GetLastError(); 0 for success.
using SystemError = DWORD;

// Large texts are written in pieces a single write call can take.
constexpr std::size_t kLargestWrite = std::size_t{1} << 30;

std::string utf8(std::wstring_view text) {
    if (text.empty()) {
        return {};
    }
    const int size = static_cast<int>(text.size());
    const int length =
        WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
    std::string converted(static_cast<std::size_t>(std::max(length, 0)), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), size, converted.data(), length, nullptr, nullptr);
    return converted;
}

// The system's words, as Qt gives them: without the line end the system ends them with.
std::string systemWords(SystemError error) {
    wchar_t* message = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&message), 0, nullptr);
    std::wstring_view text(message, message != nullptr ? length : 0);
    if (text.ends_with(L"\r\n")) {
        text.remove_suffix(2);
    }
    std::string said = utf8(text);
    LocalFree(message);
    return said.empty() ? withArguments(utf8Words("vestora::FileFailure", "Unknown error %1"),
                                        {std::to_string(error)})
                        : said;
}

std::string reasonFor(SystemError error) {
    const bool full = error == ERROR_DISK_FULL || error == ERROR_HANDLE_DISK_FULL;
    return full ? withArguments(utf8Words("vestora::FileFailure", "the disk is full (%1)"),
                                {systemWords(error)})
                : systemWords(error);
}

// Why the file at path is refused when it is not a regular file; empty otherwise.
std::string nonRegularReason(const fs::path& path) {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (error || !fs::exists(status) || fs::is_regular_file(status)) {
        return {};
    }
    return fs::is_directory(status)
               ? utf8Words("vestora::FileFailure", "it is a folder, not a regular file")
               : utf8Words("vestora::FileFailure", "it is not a regular file");
}

// Windows gives a new file the owner of the process that makes it, as the rename keeps it;
// only Unix file systems are asked to keep the old owner.
SystemError replaceWith(const fs::path& target, std::string_view bytes) {
    fs::path temporary;
    HANDLE file = INVALID_HANDLE_VALUE;
    for (int attempt = 0; file == INVALID_HANDLE_VALUE; ++attempt) {
        temporary = temporaryPathFor(target);
        file = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file == INVALID_HANDLE_VALUE &&
            (GetLastError() != ERROR_FILE_EXISTS || attempt == 100)) {
            return GetLastError();
        }
    }
    SystemError error = 0;
    while (error == 0 && !bytes.empty()) {
        DWORD written = 0;
        const auto piece = static_cast<DWORD>(std::min(bytes.size(), kLargestWrite));
        if (!WriteFile(file, bytes.data(), piece, &written, nullptr)) {
            error = GetLastError();
        } else if (written == 0) {
            error = ERROR_WRITE_FAULT;
        } else {
            bytes.remove_prefix(written);
        }
    }
    if (error == 0 && !FlushFileBuffers(file)) {
        error = GetLastError();
    }
    if (!CloseHandle(file) && error == 0) {
        error = GetLastError();
    }
    // Refused over a read-only file, which keeps its owner's protection.
    if (error == 0 && !MoveFileExW(temporary.c_str(), target.c_str(),
                                   MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        error = GetLastError();
    }
    if (error != 0) {
        DeleteFileW(temporary.c_str());
    }
    return error;
}

bool sameName(const fs::path& a, const fs::path& b) {
    const std::wstring& x = a.native();
    const std::wstring& y = b.native();
    return x.size() == y.size() &&
           std::equal(x.begin(), x.end(), y.begin(), [](wchar_t p, wchar_t q) {
               return std::towlower(static_cast<std::wint_t>(p)) ==
                      std::towlower(static_cast<std::wint_t>(q));
           });
}

// Whether path lies inside folder, below it; both are canonical. Names compare as Windows
// compares them, ignoring case.
bool isBelow(const fs::path& path, const fs::path& folder) {
    const auto [inFolder, inPath] =
        std::mismatch(folder.begin(), folder.end(), path.begin(), path.end(), sameName);
    return inFolder == folder.end() && inPath != path.end();
}

fs::path linkTarget(const fs::path& link, const std::optional<fs::path>& resolved) {
    if (resolved) {
        return *resolved;
    }
    std::error_code error;
    const fs::path target = fs::read_symlink(link, error);
    return target.is_absolute()
               ? target
               : (fs::absolute(link, error).parent_path() / target).lexically_normal();
}

Failure failure(FailureKind kind, std::string reason) {
    return {kind, std::move(reason)};
}

} // namespace

std::int64_t currentProcessId() {
    return static_cast<std::int64_t>(GetCurrentProcessId());
}

bool processIsRunning(std::int64_t process) {
    if (process <= 0 || process > static_cast<std::int64_t>(MAXDWORD)) {
        return false;
    }
    HANDLE handle =
        OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(process));
    if (handle == nullptr) {
        // A process of another user is still one.
        return GetLastError() == ERROR_ACCESS_DENIED;
    }
    DWORD exitCode = 0;
    const bool running = !GetExitCodeProcess(handle, &exitCode) || exitCode == STILL_ACTIVE;
    CloseHandle(handle);
    return running;
}

std::string pathForMessage(const fs::path& path) {
    fs::path shown = path;
    shown.make_preferred();
    return utf8(shown.native());
}

Result<FileWritten> replaceFileAtomically(const fs::path& path, std::string_view bytes,
                                          const fs::path& linkFolder) {
    fs::path target = path;
    std::error_code lookup;
    if (fs::is_symlink(fs::symlink_status(path, lookup))) {
        std::optional<fs::path> resolved = fs::canonical(path, lookup);
        if (lookup) {
            resolved.reset();
        }
        const fs::path root = fs::canonical(linkFolder, lookup);
        const bool inside = resolved && !lookup && isBelow(*resolved, root) &&
                            fs::is_regular_file(*resolved, lookup);
        if (!inside) {
            return failure(
                FailureKind::NotRegularFile,
                withArguments(
                    utf8Words("vestora::FileFailure", "it is a symbolic link to %1, which is not a "
                                                      "regular file inside %2"),
                    {pathForMessage(linkTarget(path, resolved)), pathForMessage(linkFolder)}));
        }
        target = *resolved;
    }
    if (std::string reason = nonRegularReason(target); !reason.empty()) {
        return failure(FailureKind::NotRegularFile, std::move(reason));
    }
    if (const SystemError error = replaceWith(target, bytes); error != 0) {
        return failure(FailureKind::System, reasonFor(error));
    }
    // MOVEFILE_WRITE_THROUGH has returned only once the rename was on the disk.
    removeStaleTemporaries(target);
    return FileWritten{};
}

} // namespace vestora
