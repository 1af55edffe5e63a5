// Folder names are bytes on POSIX systems; the window's file listing shows only those that are
// valid UTF-8, so the editor must tell the others apart to say why it cannot show them.
#pragma once

#include <string_view>

namespace vestora {

// Whether text is well-formed UTF-8: no stray continuation byte, no truncated or overlong
// sequence, no surrogate, nothing beyond U+10FFFF.
[[nodiscard]] bool isValidUtf8(std::string_view text);

} // namespace vestora
