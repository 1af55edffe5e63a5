// The file system calls of the editor, the command lines and the check, one implementation
// for each system (filesystem_posix.cpp, filesystem_windows.cpp; the atomic write has its
// own pair, atomicwrite.h): a regular file read whole within a bound without waiting on
// what stands in its place, a folder opened without following a link in its place and
// listed by one rule, and the files in it read the same way. Paths are UTF-8 on Windows;
// elsewhere the bytes the system takes.
#pragma once

#include "core/result.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vestora {

// Which folder an open folder is: the same pair is the same folder, wherever it stands now.
struct FolderIdentity {
    std::uint64_t device = 0;
    std::uint64_t file = 0;
    friend bool operator==(const FolderIdentity&, const FolderIdentity&) = default;
};

// What a folder entry is, as listing it tells; a link is not followed.
enum class EntryType : std::uint8_t { RegularFile, Folder, Link, Fifo, Device, Socket, Other };

class OpenFolder {
public:
    // Opens the folder at path for listing and for reading the files in it. A link in the
    // folder's place is followed only with followLink; error() then says why it is not open.
    OpenFolder(const std::string& path, bool followLink);
    // Opens the folder name in parent (not ".." or a path) the same way, never following a
    // link in its place. Cheaper than by path: the path is not looked up again from its start.
    OpenFolder(const OpenFolder& parent, const std::string& name);
    ~OpenFolder();
    OpenFolder(const OpenFolder&) = delete;
    OpenFolder& operator=(const OpenFolder&) = delete;

    // Why the folder could not be opened, in the system's words; empty when it is open.
    [[nodiscard]] const std::string& error() const { return error_; }

    // Which folder is open; nothing when none is or the system does not tell.
    [[nodiscard]] std::optional<FolderIdentity> identity() const;

    // Calls each(name, type) for every entry but "." and "..", in the order the system
    // gives them, hidden and system files included (Windows and the game open them by name
    // like any other); fails, with the system's reason, when listing fails part way.
    Result<Done> list(const std::function<void(std::string_view, EntryType)>& each);

    // What the entry name is once links are followed; fails, with the system's reason, when
    // that cannot be told (a link to nothing, or in a loop). Opens nothing for reading.
    Result<EntryType> typeBehindLink(const std::string& name);

    // Reads the entry name, which the caller found to be a regular file (or a link to one),
    // whole into bytes when it is at most limit bytes long; bytes keeps its capacity from
    // call to call. Should something else have taken the file's place meanwhile, opening it
    // does not wait and nothing is read from it (NotRegularFile). TooLarge gives the size
    // found; never more than limit + 1 bytes are held.
    Result<Done> readFile(const std::string& name, std::uint64_t limit, std::string& bytes);

private:
#ifdef _WIN32
    void open(bool followLink);

    void* handle_ = nullptr; // the folder's HANDLE
    std::wstring prefix_;    // the folder's path and a separator, for the names in it
#else
    int fd_ = -1;
#endif
    std::string error_;
};

// A folder as the loader, the saver and the check see it, in one listing by one rule.
struct FolderListing {
    // Regular files, and links to them when links are resolved, as the system lists them.
    std::vector<std::string> files;
    // Folders, not links to them, but for one named as the name asked for, which stands in a
    // file's place; sorted byte by byte.
    std::vector<std::string> folders;
    // Any folder, or link to one when links are resolved.
    bool holdsFolders = false;
    // The entry named exactly as the name asked for, as listed (a link not followed).
    std::optional<EntryType> named;
    // The first entry, byte by byte, other than a folder, named as the name asked for in other
    // ASCII case ("CONFIG.TXT" for "config.txt"), which Windows and the game would open by
    // that name; whether the exact name is there too or not.
    std::optional<std::string> caseVariant;
};

struct ListingOptions {
    // Whether files holds the file names (the check has no use for them).
    bool fileNames = true;
    // Whether links are followed to tell files and folders behind them (a link to nothing is
    // then neither); without, a link is neither a file nor a folder.
    bool resolveLinks = true;
};

// Lists folder as FolderListing says, looking for the entry name and its case variants.
Result<FolderListing> listFolder(OpenFolder& folder, std::string_view name,
                                 const ListingOptions& options = {});

// Whether a equals b without regard to ASCII case.
[[nodiscard]] bool equalIgnoringAsciiCase(std::string_view a, std::string_view b);

// The bytes of the regular file at path (a link is followed) when it holds at most limit
// bytes. Fails with Missing when nothing is there, NotRegularFile when a folder, FIFO, device
// or socket is ("it is a named pipe (FIFO), not a file"), found before it is opened, so
// nothing waits on it or acts on it; TooLarge with the size ("it is 2000 bytes long, more
// than the 1000 bytes a file of its kind holds"), also when it grows past the bound while
// read; System with the system's reason. Never holds more than limit + 1 bytes. bytes keeps
// its capacity from call to call.
Result<Done> readRegularFile(const std::filesystem::path& path, std::uint64_t limit,
                             std::string& bytes);

// The same, the bytes returned.
inline Result<std::string> readRegularFile(const std::filesystem::path& path, std::uint64_t limit) {
    std::string bytes;
    if (Result<Done> read = readRegularFile(path, limit, bytes); !read) {
        return read.failure();
    }
    return bytes;
}

// The path as OpenFolder takes it and messages show it: UTF-8 on Windows.
std::string folderPathText(const std::filesystem::path& path);

} // namespace vestora
