/*
 * Puts the formula guard in before looking for characters that need quoting, so the apostrophe
 * ends up inside the quotes: =A,B becomes "'=A,B".
 */
#include "check/csvfield.h"

namespace vestora {

std::string csvField(std::string_view text) {
    static constexpr std::string_view kFormulaStarts = "=+-@\t\r";
    std::string cell;
    if (!text.empty() && kFormulaStarts.find(text.front()) != std::string_view::npos) {
        cell += '\'';
    }
    cell += text;
    if (cell.find_first_of(",\"\r\n") == std::string::npos) {
        return cell;
    }
    std::string quoted("\"");
    for (const char c : cell) {
        quoted += c;
        if (c == '"') {
            quoted += '"';
        }
    }
    return quoted + '"';
}

} // namespace vestora
