// The fetch as a module of its own, loaded by the update check on its first use: the network
// library and the two dozen libraries it brings would otherwise be loaded at every start.
// The module's one entry point has a plain C signature, so any build of the program can call
// it; the program builds the fetch's outcome from it on its own side
// (update/ui/modulefetch.h).
#pragma once

#include <cstddef>

namespace vestora {

// Fetches url (8-bit, NUL-terminated) as FetchUrlText does, with its bounds, and copies at
// most capacity bytes of the text to text; returns the number copied. Why the fetch failed
// goes to failure as NUL-terminated text, cut to failureCapacity (at least 1) with its NUL;
// "" when it did not. Never throws: no C++ type crosses between two builds.
using FetchModuleEntry = std::size_t (*)(const char* url, char* text, std::size_t capacity,
                                         char* failure, std::size_t failureCapacity);
// Named anew with each change of the entry's signature, so that a module of another build
// is refused rather than called wrongly.
inline constexpr char kFetchModuleEntry[] = "vestoraFetchUrlTextOrFailure";

} // namespace vestora
