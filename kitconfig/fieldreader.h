// The field reader through which kit files, the save template and setting.ini are read.
// A field ends at a comma or a line end; blanks before a field are skipped; a field that
// starts with a double quote runs to the next double quote, commas and blanks included.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vestora {

// Splits 8-bit text into its fields, in order. CR LF, a lone LF and a lone CR each end a
// line. An empty line gives an empty field; a line end right before the end of the text
// gives no further field, so an empty text gives no field at all. Blanks at the end of an
// unquoted field stay in it; characters after a closing quote up to the next comma or line
// end are dropped; an unclosed quote runs to the end of the text. Never fails.
[[nodiscard]] std::vector<std::string> readFields(std::string_view text);

} // namespace vestora
