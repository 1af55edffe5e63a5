// What the fuzz targets share: a check that stops the run with a message, so that libFuzzer
// keeps the input that broke a promise, not only inputs that crash.
#pragma once

#include <cstdio>
#include <cstdlib>

namespace vestora::fuzz {

inline void require(bool holds, const char* promise) {
    if (!holds) {
        std::fprintf(stderr, "broken promise: %s\n", promise);
        std::abort();
    }
}

} // namespace vestora::fuzz
