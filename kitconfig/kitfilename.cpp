/*
 * Looks through a folder's file names for one that differs from the kit file's name in ASCII case
 * alone. The exact name is searched for first, so a folder holding both spellings yields nothing.
 */
#include "kitconfig/kitfilename.h"

#include "kitconfig/configtext.h"

#include <algorithm>
#include <string_view>

namespace vestora {
namespace {

bool isKitFileNameIgnoringCase(std::string_view name) {
    const std::string_view kitFileName = kKitFileName;
    return name.size() == kitFileName.size() &&
           std::equal(name.begin(), name.end(), kitFileName.begin(), [](char a, char b) {
               // Only the candidate's letters are folded, so kKitFileName itself has to be lower
               // case.
               return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
           });
}

} // namespace

std::optional<std::string> kitFileNameCaseVariant(const std::vector<std::string>& fileNames) {
    if (std::find(fileNames.begin(), fileNames.end(), kKitFileName) != fileNames.end()) {
        return std::nullopt;
    }
    const auto variant =
        std::find_if(fileNames.begin(), fileNames.end(),
                     [](const std::string& name) { return isKitFileNameIgnoringCase(name); });
    if (variant == fileNames.end()) {
        return std::nullopt;
    }
    return *variant;
}

} // namespace vestora
