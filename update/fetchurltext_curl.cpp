// FetchUrlText through libcurl, everywhere but on Windows.
#include "update/fetchurltext.h"

#include <curl/curl.h>

#include <memory>

namespace vestora {
namespace {

struct Received {
    std::string bytes;
    std::size_t cap;
};

// Keeps what fits under the cap; answering short of size makes libcurl stop the transfer,
// so an endless body is cut instead of read to the end.
std::size_t keepBytes(char* data, std::size_t, std::size_t size, void* target) {
    auto* received = static_cast<Received*>(target);
    const std::size_t room = received->cap - received->bytes.size();
    const std::size_t kept = size < room ? size : room;
    try {
        received->bytes.append(data, kept);
    } catch (...) {
        return 0;
    }
    return kept;
}

bool libcurlReady() {
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return ready;
}

struct EasyDeleter {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};

} // namespace

FetchedText FetchUrlText(const std::string& url, const FetchLimits& limits) {
    FetchedText fetched;
    const auto fail = [&fetched](const char* reason) {
        fetched.outcome = Failure{FailureKind::Network, reason};
    };
    try {
        if (!libcurlReady()) {
            fail("the network library could not be started");
            return fetched;
        }
        const std::unique_ptr<CURL, EasyDeleter> easy(curl_easy_init());
        if (!easy) {
            fail("the network library could not be started");
            return fetched;
        }
        Received received{{}, limits.maxBodyBytes};
        CURL* handle = easy.get();
        curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
        curl_easy_setopt(handle, CURLOPT_HTTPGET, 1L);
        curl_easy_setopt(handle, CURLOPT_USERAGENT, "vb wininet");
        // An empty proxy means a direct connection, whatever http_proxy and friends say.
        curl_easy_setopt(handle, CURLOPT_PROXY, "");
        curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 10L);
        curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.total.count()));
        curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS,
                         static_cast<long>(limits.connect.count()));
        // Time-outs by signal would disturb the caller's process; the resolver has its own.
        curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &keepBytes);
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, &received);
        // A failure leaves exactly the bytes received before it.
        const CURLcode result = curl_easy_perform(handle);
        // Stopping at the cap is the bound doing its work, not a failure.
        const bool capped = result == CURLE_WRITE_ERROR && received.bytes.size() == received.cap;
        if (result != CURLE_OK && !capped) {
            fail(curl_easy_strerror(result));
        }
        fetched.text = std::move(received.bytes);
        return fetched;
    } catch (...) {
        fail("out of memory");
        return fetched;
    }
}

} // namespace vestora
