// What the fuzz targets share: a check that stops the run with a message, so that libFuzzer
// keeps the input that broke a promise, not only inputs that crash; the template's shape.
#pragma once

#include "kitconfig/fieldtable.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace vestora::fuzz {

inline void require(bool holds, const char* promise) {
    if (!holds) {
        std::fprintf(stderr, "broken promise: %s\n", promise);
        std::abort();
    }
}

// One key alone on each line, in field-table order: the shape of the installed template.
inline std::string installedTemplateShape() {
    std::string file;
    for (const KitField& field : kKitFields) {
        file += field.key;
        file += "\r\n";
    }
    return file;
}

} // namespace vestora::fuzz
