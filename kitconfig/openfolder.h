// The file system calls of the data folder check, one implementation for each system
// (openfolder_posix.cpp, openfolder_windows.cpp): a folder opened without following a link
// in its place, its entries listed as they are, and a file in it read only when it is a
// regular file, never beyond a limit. Paths are UTF-8 on Windows; elsewhere the bytes the
// system takes. The data folder check and the kit loader list folders through it.
#pragma once

#include "kitconfig/datafoldercheck.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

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
    // gives them; false, with the system's reason, when listing fails part way.
    bool list(const std::function<void(std::string_view, EntryType)>& each, std::string& reason);

    // What the entry name is once links are followed; false, with the system's reason, when
    // that cannot be told (a link to nothing, or in a loop). Opens nothing for reading.
    bool typeBehindLink(const std::string& name, EntryType& type, std::string& reason);

    // Reads the entry name as readKitFile reads a path.
    KitFileReadResult readFile(const std::string& name, std::uint64_t limit, std::string& bytes);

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

// The path as OpenFolder takes it and messages show it: UTF-8 on Windows.
std::string folderPathText(const std::filesystem::path& path);

} // namespace vestora
