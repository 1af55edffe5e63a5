/*
 * Copies the views forEachField yields into strings that no longer depend on the text.
 */
#include "kitconfig/fieldreader.h"

namespace vestora {

std::vector<std::string> readFields(std::string_view text) {
    std::vector<std::string> fields;
    forEachField(text, [&fields](std::string_view field) { fields.emplace_back(field); });
    return fields;
}

} // namespace vestora
