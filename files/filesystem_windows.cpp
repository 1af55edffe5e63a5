// The file system calls on Windows: folders opened as handles without following reparse
// points and listed through the handle, files opened by their wide path and read only when
// the handle is a file on disk. Paths cross as UTF-8.
#include "files/filesystem.h"

#include "files/readfailures.h"

#include "core/words.h"

#include <windows.h>

#include <algorithm>
#include <array>
#include <climits>

namespace vestora {
namespace {

// Paths this long need the \\?\ form, which Windows takes up to 32,767 characters; the
// shorter ones keep what the user gave (a relative path, forward slashes).
constexpr std::size_t kLongPath = MAX_PATH - 12;

// The largest single ReadFile; a larger limit is read in pieces.
constexpr DWORD kLargestRead = DWORD{1} << 30;

std::wstring wideText(std::string_view text) {
    if (text.empty() || text.size() > INT_MAX) {
        return {};
    }
    const int size = static_cast<int>(text.size());
    const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(std::max(length, 0)), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), length);
    return wide;
}

void appendUtf8(std::wstring_view text, std::string& utf8) {
    if (text.empty() || text.size() > INT_MAX) {
        return;
    }
    const int size = static_cast<int>(text.size());
    const int length =
        WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
    const std::size_t start = utf8.size();
    utf8.resize(start + static_cast<std::size_t>(std::max(length, 0)));
    WideCharToMultiByte(CP_UTF8, 0, text.data(), size, utf8.data() + start, length, nullptr,
                        nullptr);
}

std::string systemReason(DWORD error) {
    wchar_t* message = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&message), 0, nullptr);
    std::string reason;
    if (length > 0) {
        std::wstring_view text(message, length);
        // Joined into a sentence of the check's own, as the POSIX reasons are.
        while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' ||
                                 text.back() == L' ' || text.back() == L'.')) {
            text.remove_suffix(1);
        }
        appendUtf8(text, reason);
    }
    LocalFree(message);
    return reason.empty() ? withArguments(utf8Words("vestora::FileFailure", "system error %1"),
                                          {std::to_string(error)})
                          : reason;
}

Failure systemFailure(DWORD error) {
    return {error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? FailureKind::Missing
                                                                           : FailureKind::System,
            systemReason(error)};
}

// The wide path as the wide calls take it: the \\?\ form when it is long.
std::wstring longPathForm(std::wstring wide) {
    if (wide.size() < kLongPath || wide.starts_with(L"\\\\?\\")) {
        return wide;
    }
    const DWORD length = GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
    std::wstring full(length, L'\0');
    const DWORD written = GetFullPathNameW(wide.c_str(), length, full.data(), nullptr);
    if (written == 0 || written >= length) {
        return wide;
    }
    full.resize(written);
    return full.starts_with(L"\\\\") ? L"\\\\?\\UNC\\" + full.substr(2) : L"\\\\?\\" + full;
}

// The path as the wide calls take it: backslashes, and the \\?\ form when it is long.
std::wstring widePath(std::string_view path) {
    std::wstring wide = wideText(path);
    std::replace(wide.begin(), wide.end(), L'/', L'\\');
    return longPathForm(std::move(wide));
}

class Handle {
public:
    explicit Handle(HANDLE handle) : handle_(handle) {}
    ~Handle() {
        if (handle_ != INVALID_HANDLE_VALUE) {
            CloseHandle(handle_);
        }
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    [[nodiscard]] HANDLE get() const { return handle_; }

private:
    HANDLE handle_;
};

// Opens path as it stands, following links, for access; a folder opens too, so that it can
// be told from a file rather than failing to open. Others may read, write, rename and delete
// it meanwhile.
HANDLE openPath(const std::wstring& path, DWORD access, DWORD flags = 0) {
    return CreateFileW(path.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                       nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | flags, nullptr);
}

// A reparse point standing for another name (a symbolic link, a junction, a mount point) is
// a link; others (cloud placeholders, deduplicated files) are their files. Listings leave
// the tag out on some systems: an unknown one counts as a link, which is never followed.
bool isLink(DWORD attributes, DWORD tag) {
    return (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0 &&
           (tag == 0 || IsReparseTagNameSurrogate(tag));
}

// What the open handle is; Other with the reason when that cannot be told.
EntryType typeOfHandle(HANDLE handle, std::string& reason) {
    switch (GetFileType(handle)) {
    case FILE_TYPE_DISK:
        break;
    case FILE_TYPE_CHAR:
        return EntryType::Device;
    case FILE_TYPE_PIPE:
        return EntryType::Fifo;
    default:
        return EntryType::Other;
    }
    BY_HANDLE_FILE_INFORMATION information{};
    if (!GetFileInformationByHandle(handle, &information)) {
        reason = systemReason(GetLastError());
        return EntryType::Other;
    }
    return (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? EntryType::Folder
                                                                          : EntryType::RegularFile;
}

// Reads the open file whole into bytes, within limit.
Result<Done> readOpenFile(HANDLE file, std::uint64_t limit, std::string& bytes) {
    std::string reason;
    const EntryType type = typeOfHandle(file, reason);
    if (!reason.empty()) {
        return Failure{FailureKind::System, reason};
    }
    if (type != EntryType::RegularFile) {
        return notRegularFile(type);
    }
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file, &size)) {
        return systemFailure(GetLastError());
    }
    const auto expected = static_cast<std::uint64_t>(size.QuadPart);
    if (expected > limit) {
        return tooLarge(expected, limit);
    }
    // One byte more than the file holds, so that the read that fills it tells a file that
    // grew since; it may grow up to the limit.
    bytes.resize(expected + 1);
    std::size_t filled = 0;
    for (;;) {
        const auto wanted =
            static_cast<DWORD>(std::min<std::size_t>(bytes.size() - filled, kLargestRead));
        DWORD got = 0;
        if (!ReadFile(file, bytes.data() + filled, wanted, &got, nullptr)) {
            return systemFailure(GetLastError());
        }
        if (got == 0) {
            break;
        }
        filled += got;
        if (filled > limit) {
            return grewTooLarge(filled, limit);
        }
        // A file reads short at its end: no further call to hear so, when the end is where
        // its size put it.
        if (got < wanted && filled == expected) {
            break;
        }
        if (filled == bytes.size()) {
            bytes.resize(std::min<std::uint64_t>(limit, filled * 2) + 1);
        }
    }
    bytes.resize(filled);
    return Done{};
}

} // namespace

OpenFolder::OpenFolder(const std::string& path, bool followLink) : prefix_(widePath(path)) {
    open(followLink);
}

// Windows looks a path up quickly enough: the name goes after the parent's path.
OpenFolder::OpenFolder(const OpenFolder& parent, const std::string& name)
    : prefix_(longPathForm(parent.prefix_ + wideText(name))) {
    open(false);
}

void OpenFolder::open(bool followLink) {
    handle_ = openPath(prefix_, FILE_LIST_DIRECTORY | FILE_READ_ATTRIBUTES,
                       followLink ? 0 : FILE_FLAG_OPEN_REPARSE_POINT);
    if (handle_ == INVALID_HANDLE_VALUE) {
        error_ = systemReason(GetLastError());
        return;
    }
    FILE_ATTRIBUTE_TAG_INFO information{};
    if (!GetFileInformationByHandleEx(handle_, FileAttributeTagInfo, &information,
                                      sizeof information)) {
        error_ = systemReason(GetLastError());
    } else if ((information.FileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
        error_ = systemReason(ERROR_DIRECTORY);
    } else if (!followLink && isLink(information.FileAttributes, information.ReparseTag)) {
        // A link that took a listed folder's place since.
        error_ = utf8Words("vestora::FileFailure", "it is a link, which the check does not follow");
    }
    if (!prefix_.ends_with(L'\\')) {
        prefix_ += L'\\';
    }
}

std::optional<FolderIdentity> OpenFolder::identity() const {
    BY_HANDLE_FILE_INFORMATION information{};
    if (handle_ == INVALID_HANDLE_VALUE || handle_ == nullptr ||
        !GetFileInformationByHandle(handle_, &information)) {
        return std::nullopt;
    }
    return FolderIdentity{information.dwVolumeSerialNumber,
                          static_cast<std::uint64_t>(information.nFileIndexHigh) << 32 |
                              information.nFileIndexLow};
}

OpenFolder::~OpenFolder() {
    if (handle_ != INVALID_HANDLE_VALUE) {
        CloseHandle(handle_);
    }
}

Result<Done> OpenFolder::list(const std::function<void(std::string_view, EntryType)>& each) {
    alignas(LONGLONG) std::array<char, 64 * 1024> buffer;
    std::string name;
    for (bool first = true;; first = false) {
        if (!GetFileInformationByHandleEx(handle_, FileFullDirectoryInfo, buffer.data(),
                                          static_cast<DWORD>(buffer.size()))) {
            const DWORD code = GetLastError();
            // A folder without even "." and ".." (a drive's empty root) has no file at all.
            if (code == ERROR_NO_MORE_FILES || (first && code == ERROR_FILE_NOT_FOUND)) {
                return Done{};
            }
            return systemFailure(code);
        }
        for (std::size_t pos = 0;;) {
            const auto* entry = reinterpret_cast<const FILE_FULL_DIR_INFO*>(buffer.data() + pos);
            const std::wstring_view wide(entry->FileName, entry->FileNameLength / sizeof(wchar_t));
            if (wide != L"." && wide != L"..") {
                name.clear();
                appendUtf8(wide, name);
                // For a reparse point the listing gives its tag in place of the size of the
                // extended attributes.
                const DWORD attributes = entry->FileAttributes;
                each(name, isLink(attributes, entry->EaSize)              ? EntryType::Link
                           : (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? EntryType::Folder
                           : (attributes & FILE_ATTRIBUTE_DEVICE) != 0    ? EntryType::Device
                                                                          : EntryType::RegularFile);
            }
            if (entry->NextEntryOffset == 0) {
                break;
            }
            pos += entry->NextEntryOffset;
        }
    }
}

Result<EntryType> OpenFolder::typeBehindLink(const std::string& name) {
    const Handle target(openPath(prefix_ + wideText(name), FILE_READ_ATTRIBUTES));
    if (target.get() == INVALID_HANDLE_VALUE) {
        return systemFailure(GetLastError());
    }
    std::string reason;
    const EntryType type = typeOfHandle(target.get(), reason);
    if (!reason.empty()) {
        return Failure{FailureKind::System, reason};
    }
    return type;
}

Result<Done> OpenFolder::readFile(const std::string& name, std::uint64_t limit,
                                  std::string& bytes) {
    const Handle file(openPath(prefix_ + wideText(name), GENERIC_READ, FILE_FLAG_SEQUENTIAL_SCAN));
    if (file.get() == INVALID_HANDLE_VALUE) {
        return systemFailure(GetLastError());
    }
    return readOpenFile(file.get(), limit, bytes);
}

std::string folderPathText(const std::filesystem::path& path) {
    std::string text;
    appendUtf8(path.native(), text);
    return text;
}

Result<Done> readRegularFile(const std::filesystem::path& path, std::uint64_t limit,
                             std::string& bytes) {
    const std::wstring wide = widePath(folderPathText(path));
    // Looked at before opening for reading: a folder or a device is told by its attributes,
    // and a pipe's handle, opened for its attributes alone, reads nothing.
    {
        const Handle look(openPath(wide, FILE_READ_ATTRIBUTES));
        if (look.get() == INVALID_HANDLE_VALUE) {
            return systemFailure(GetLastError());
        }
        std::string reason;
        const EntryType type = typeOfHandle(look.get(), reason);
        if (!reason.empty()) {
            return Failure{FailureKind::System, reason};
        }
        if (type != EntryType::RegularFile) {
            return notRegularFile(type);
        }
    }
    const Handle file(openPath(wide, GENERIC_READ, FILE_FLAG_SEQUENTIAL_SCAN));
    if (file.get() == INVALID_HANDLE_VALUE) {
        return systemFailure(GetLastError());
    }
    return readOpenFile(file.get(), limit, bytes);
}

} // namespace vestora
