// The editor's only network code: one HTTP GET of a short text, such as the update text.
#pragma once

#include "core/result.h"

#include <chrono>
#include <cstddef>
#include <string>

namespace vestora {

// Bounds that keep a stalled or hostile server from freezing the editor or filling memory.
struct FetchLimits {
    std::chrono::milliseconds total{30'000};   // the whole fetch, connecting included
    std::chrono::milliseconds connect{10'000}; // reaching the server
    std::size_t maxBodyBytes = 64 * 1024;      // bytes kept; the rest is not downloaded
};

// What one fetch brought.
struct FetchedText {
    // The body's bytes as they arrived, whatever the status, an error page included: empty
    // when nothing could be fetched, the first part when the transfer broke off or ran out of
    // time, the first maxBodyBytes of a longer body.
    std::string text;
    // Done when the server's answer arrived (a body cut at maxBodyBytes included); else a
    // Network failure saying why, in a few words of the network library's ("Couldn't connect
    // to server"). A failure part-way keeps the text that came before it.
    Result<Done> outcome = Done{};
};

// Fetches url with one GET (user agent "vb wininet", a direct connection that ignores any
// proxy setting, redirects followed, http and https only). Shows nothing and throws nothing:
// every failure, running out of memory included, comes back in the outcome.
[[nodiscard]] FetchedText FetchUrlText(const std::string& url, const FetchLimits& limits = {});

} // namespace vestora
