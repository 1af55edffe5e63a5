// Files are read whole, as the 8-bit bytes they hold, and handed to the core as text, through
// the core's bounded read (files/filesystem.h) with Qt's paths. Only regular files of a
// bounded size are read: a pipe, device, socket or folder in a file's place would block the
// window or fill memory, so it is refused without being opened for reading.
#pragma once

#include "core/result.h"

#include <QString>

#include <cstddef>
#include <string>

namespace vestora {

// The bytes of the regular file at path (a link is followed), or why not: it is missing, is
// something other than a regular file ("it is a named pipe (FIFO), not a file"), holds more
// than maxBytes (its size), or cannot be opened or read (the system's reason); words it with
// failureReason (shell/words/failuretext.h). Never blocks on what it finds and never holds more
// than maxBytes + 1 bytes.
Result<std::string> readWholeFile(const QString& path, std::size_t maxBytes);

} // namespace vestora
