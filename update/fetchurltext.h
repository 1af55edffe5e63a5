// The editor's only network code: one HTTP GET of a short text, such as the update text.
#pragma once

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

// Fetches url with one GET (user agent "vb wininet", a direct connection that ignores any
// proxy setting, redirects followed, http and https only) and returns the body's bytes as
// they arrived, whatever the status, an error page included. Returns the bytes received
// before a failure: empty text when nothing could be fetched, the first part when the
// transfer broke off or ran out of time, the first maxBodyBytes of a longer body. When
// failure is given, it receives why the fetch failed, in a few words of the network
// library's ("Couldn't connect to server"), or "" when the server's answer arrived (a body
// cut at maxBodyBytes included). Never throws and shows nothing.
[[nodiscard]] std::string FetchUrlText(const std::string& url, const FetchLimits& limits = {},
                                       std::string* failure = nullptr) noexcept;

} // namespace vestora
