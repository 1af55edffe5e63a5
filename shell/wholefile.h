// Files are read whole, as the 8-bit bytes they hold, and handed to the core as text. Only
// regular files of a bounded size are read: a pipe, device, socket or folder in a file's place
// would block the window or fill memory, so it is refused without being opened for reading.
#pragma once

#include <QString>

#include <cstddef>
#include <optional>
#include <string>

namespace vestora {

// The bytes of the regular file at path (a link is followed), or nothing when it is missing,
// is something other than a regular file, holds more than maxBytes, or cannot be opened or
// read; then reason, when given, receives why: the system's reason, the kind of thing found
// ("it is a named pipe (FIFO), not a file") or the file's size. Never blocks on what it
// finds and never holds more than maxBytes + 1 bytes.
std::optional<std::string> readWholeFile(const QString& path, std::size_t maxBytes,
                                         QString* reason = nullptr);

} // namespace vestora
