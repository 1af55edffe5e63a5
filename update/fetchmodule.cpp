#include "update/fetchmodule.h"
#include "update/fetchurltext.h"

#include <algorithm>
#include <string>

#if defined(_WIN32)
#define VESTORA_MODULE_EXPORT __declspec(dllexport)
#else
#define VESTORA_MODULE_EXPORT __attribute__((visibility("default")))
#endif

extern "C" VESTORA_MODULE_EXPORT std::size_t
vestoraFetchUrlTextOrFailure(const char* url, char* text, std::size_t capacity, char* failure,
                             std::size_t failureCapacity) {
    const auto tell = [failure, failureCapacity](const std::string& reason) {
        const std::size_t copied = std::min(reason.size(), failureCapacity - 1);
        std::copy_n(reason.data(), copied, failure);
        failure[copied] = '\0';
    };
    try {
        const vestora::FetchedText fetched = vestora::FetchUrlText(url);
        const std::size_t copied = std::min(fetched.text.size(), capacity);
        std::copy_n(fetched.text.data(), copied, text);
        tell(fetched.outcome ? std::string() : fetched.outcome.failure().reason);
        return copied;
    } catch (...) {
        tell("out of memory");
        return 0;
    }
}
