// Files are read whole, as the 8-bit bytes they hold, and handed to the core as text.
#pragma once

#include <QString>

#include <optional>
#include <string>

namespace vestora {

// The file's bytes, or nothing when it cannot be opened or read; then reason, when given,
// receives the system's reason.
std::optional<std::string> readWholeFile(const QString& path, QString* reason = nullptr);

} // namespace vestora
