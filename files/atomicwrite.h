// Writing a whole file so that it is either replaced by the complete new text or left exactly
// as it was: every file the editor and the command lines write goes through here. One
// implementation for each system (atomicwrite_posix.cpp, atomicwrite_windows.cpp).
#pragma once

#include "core/result.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vestora {

// What a successful write could not keep of the old file.
struct FileWritten {
    // On Unix, what the new file could not keep of the old one's owner and group: "it now
    // belongs to <user> (group <group>) instead of <owner> (group <group>), which may no
    // longer be able to write it; the system would not give it back (<reason>)". Empty when
    // all was kept, as always when one writes one's own file.
    std::string ownerNotice;
};

// Replaces the file at path with bytes. The text goes to a temporary file of the editor's own
// naming (".<name>.vestora-", the process id, "-" and six letters or digits) beside the file;
// every write, the sync to disk (fdatasync; FlushFileBuffers on Windows) and the close are
// checked, and only then is it renamed over the file; then the folder is synced (on Windows
// the rename is written through), so that the rename survives a power cut. On any failure
// before the rename the temporary file is removed and the old file keeps every byte. A full
// disk or a used-up quota is said as "the disk is full (<the system's words>)".
//
// Only a regular file is written over, or a new one made. A symbolic link is written through
// when it leads to a regular file inside linkFolder (so the link stays a link); a link leading
// elsewhere or to nothing, a folder, a device, a FIFO or a socket is refused unopened. On
// Unix, where a rename replaces a read-only file, a file its owner made read-only is refused
// as well. The new file keeps the old one's permissions, and its owner and group where this
// process may give them. After a successful write, temporary files of this naming left beside
// the file by a write that was killed are removed, at most 100 each time; those of a process
// still running (another editor saving the same file) stay.
//
// Fails with NotRegularFile when something other than a regular file stands at the path (a
// folder, FIFO, socket or device, or a link that does not lead to a regular file inside
// linkFolder; nothing was opened), System when the system refused a step before the rename
// (the old file is whole, no temporary left), and NotDurable when the rename happened but
// the folder could not be synced (the new file is in place). The reason follows "Could not
// save <file>: ": "the disk is full (No space left on device)", "Permission denied", "it is a
// FIFO (named pipe), not a regular file"; UTF-8 on Windows, where paths in it are written
// with backslashes.
[[nodiscard]] Result<FileWritten> replaceFileAtomically(const std::filesystem::path& path,
                                                        std::string_view bytes,
                                                        const std::filesystem::path& linkFolder);

// path as messages show it: UTF-8 with backslashes on Windows, the system's bytes elsewhere.
[[nodiscard]] std::string pathForMessage(const std::filesystem::path& path);

} // namespace vestora
