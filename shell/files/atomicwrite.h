// Writing a whole file so that it is either replaced by the complete new text or left exactly
// as it was: every file the editor writes goes through here, to the core's
// replaceFileAtomically (files/atomicwrite.h), with Qt's paths and the editor's messages.
#pragma once

#include "core/result.h"

#include <QString>

#include <string_view>

namespace vestora {

// What a save could not keep of the old file: on Unix the new file keeps the old one's owner
// and group where this process may give them (as root, or a group it belongs to); where it
// may not, the file now belongs to the saver, and notice says so: "Saved <path>, but it now
// belongs to <user> (group <group>) instead of <owner> (group <group>), ...". Empty when all
// was kept, as always when one saves one's own file.
struct FileSaved {
    QString notice;
};

// Replaces the file at path with bytes. The text goes to a temporary file of the editor's own
// naming (".<name>.vestora-", the process id, "-" and six letters or digits) beside the file;
// every write, the sync to disk and the close are checked, and only then is it renamed over
// the file; then the folder is synced, so that the rename survives a power cut. On any failure
// before the rename the temporary file is removed and the old file keeps every byte; the
// failure's reason is the system's ("the disk is full" when it is), and saveFailureText words
// it for the user. When only the folder's sync fails (NotDurable), the new file is in place
// but may not survive a power cut, and the reason says so.
//
// Only a regular file is written over, or a new one made. A symbolic link is written through
// when it leads to a regular file inside linkFolder (so the link stays a link); a link leading
// elsewhere, a folder, a device, a FIFO or a socket is refused unopened. On Unix, where a
// rename replaces a read-only file, a file its owner made read-only is refused as well. The
// new file keeps the old one's permissions, and its owner and group where this process may
// give them. After a successful save, temporary files of this naming left beside the file by
// an earlier save that was killed are removed; those of a process still running (another
// editor saving the same file) stay.
[[nodiscard]] Result<FileSaved> saveFileAtomically(const QString& path, std::string_view bytes,
                                                   const QString& linkFolder);

// "Could not save <path>: <reason>", the message for a save of path that failed.
[[nodiscard]] QString saveFailureText(const QString& path, const Failure& failure);

} // namespace vestora
