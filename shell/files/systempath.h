// Paths and names between Qt's text and the core's file system calls, which take and give
// UTF-8 on Windows (wide paths there) and the bytes the system takes elsewhere.
#pragma once

#include <QString>

#include <filesystem>
#include <string_view>

namespace vestora {

[[nodiscard]] std::filesystem::path systemPath(const QString& path);

// A name or a reason the core gives, paths in it included.
[[nodiscard]] QString fromSystemText(std::string_view text);

} // namespace vestora
