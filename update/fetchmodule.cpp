/*
 * Wraps FetchUrlText in a C entry point that copies the body into the caller's buffer, without a
 * terminating NUL, and returns its length.
 */
#include "update/fetchmodule.h"
#include "update/fetchurltext.h"

#include <algorithm>

#if defined(_WIN32)
#define VESTORA_MODULE_EXPORT __declspec(dllexport)
#else
#define VESTORA_MODULE_EXPORT __attribute__((visibility("default")))
#endif

extern "C" VESTORA_MODULE_EXPORT std::size_t vestoraFetchUrlText(const char* url, char* text,
                                                                 std::size_t capacity) {
    // Building the string from url can throw; the catch turns that into 0, an empty text.
    try {
        const std::string body = vestora::FetchUrlText(url);
        const std::size_t copied = std::min(body.size(), capacity);
        std::copy_n(body.data(), copied, text);
        return copied;
    } catch (...) {
        return 0;
    }
}
