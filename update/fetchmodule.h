// The fetch as a module of its own, loaded by the update check on its first use: the network
// library and the two dozen libraries it brings would otherwise be loaded at every start.
// The module's one entry point has a plain C signature, so any build of the program can call
// it.
#pragma once

#include <cstddef>

namespace vestora {

// Fetches url (8-bit, NUL-terminated) as FetchUrlText does, with its bounds, and copies at
// most capacity bytes of the text to text; returns the number copied. Never throws.
using FetchModuleEntry = std::size_t (*)(const char* url, char* text, std::size_t capacity);
inline constexpr char kFetchModuleEntry[] = "vestoraFetchUrlText";

} // namespace vestora
