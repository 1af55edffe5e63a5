// One CSV cell, as vestora-check --csv and the report window's "Export CSV…" write it.
#pragma once

#include <string>
#include <string_view>

namespace vestora {

// The cell for text (UTF-8): quoted, with quotes doubled, when it holds a comma, a quote or a
// line break. Text that a spreadsheet would run as a formula (beginning with =, +, -, @, a tab
// or a carriage return) gets a leading apostrophe, so a kit file's text is shown, never run.
[[nodiscard]] std::string csvField(std::string_view text);

} // namespace vestora
