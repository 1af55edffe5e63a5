// FetchUrlText on Windows, through WinHTTP, which comes with the system.
#include "update/fetchurltext.h"

#include <windows.h>
#include <winhttp.h>

#include <algorithm>
#include <climits>
#include <memory>

namespace vestora {
namespace {

struct HandleCloser {
    void operator()(HINTERNET handle) const { WinHttpCloseHandle(handle); }
};
using Handle = std::unique_ptr<void, HandleCloser>;

// The address as WinHTTP takes it; empty when it is not UTF-8.
std::wstring wideText(const std::string& text) {
    if (text.empty() || text.size() > INT_MAX) {
        return {};
    }
    const int size = static_cast<int>(text.size());
    const int length =
        MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), size, nullptr, 0);
    if (length <= 0) {
        return {};
    }
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), size, wide.data(), length);
    return wide;
}

// WinHTTP bounds each step of a request, not the whole of it, so each blocking step is given
// what is left of the total. False once nothing is left.
bool boundNextStep(HINTERNET request, std::chrono::steady_clock::time_point end,
                   std::chrono::milliseconds connect) {
    using std::chrono::milliseconds;
    const auto left =
        std::chrono::duration_cast<milliseconds>(end - std::chrono::steady_clock::now());
    // Zero would mean no bound at all to WinHTTP.
    if (left.count() < 1) {
        return false;
    }
    const int leftMs = static_cast<int>(std::min<long long>(left.count(), INT_MAX));
    const int connectMs = static_cast<int>(std::clamp<long long>(connect.count(), 1, leftMs));
    return WinHttpSetTimeouts(request, leftMs, connectMs, leftMs, leftMs) != FALSE;
}

// Why the last WinHTTP call failed, in words; the system's messages for WinHTTP's codes
// live in winhttp.dll, which is not always asked for them.
const char* lastFailure() {
    switch (GetLastError()) {
    case ERROR_WINHTTP_CANNOT_CONNECT:
        return "could not connect to the server";
    case ERROR_WINHTTP_TIMEOUT:
        return "the server did not answer in time";
    case ERROR_WINHTTP_NAME_NOT_RESOLVED:
        return "the server's name could not be resolved";
    case ERROR_WINHTTP_CONNECTION_ERROR:
        return "the connection was broken off";
    case ERROR_WINHTTP_SECURE_FAILURE:
        return "the secure connection failed";
    case ERROR_WINHTTP_INVALID_URL:
    case ERROR_WINHTTP_UNRECOGNIZED_SCHEME:
        return "the address is not one WinHTTP can fetch";
    default:
        return "WinHTTP could not fetch it";
    }
}

} // namespace

FetchedText FetchUrlText(const std::string& url, const FetchLimits& limits) {
    const auto end = std::chrono::steady_clock::now() + limits.total;
    FetchedText fetched;
    std::string& received = fetched.text;
    const auto fail = [&fetched](const char* reason) {
        fetched.outcome = Failure{FailureKind::Network, reason};
    };
    try {
        const std::wstring address = wideText(url);
        URL_COMPONENTS parts{};
        parts.dwStructSize = sizeof parts;
        parts.dwSchemeLength = static_cast<DWORD>(-1);
        parts.dwHostNameLength = static_cast<DWORD>(-1);
        parts.dwUrlPathLength = static_cast<DWORD>(-1);
        parts.dwExtraInfoLength = static_cast<DWORD>(-1);
        if (address.empty() ||
            !WinHttpCrackUrl(address.c_str(), static_cast<DWORD>(address.size()), 0, &parts) ||
            (parts.nScheme != INTERNET_SCHEME_HTTP && parts.nScheme != INTERNET_SCHEME_HTTPS)) {
            fail("the address is not an http or https address");
            return fetched;
        }
        const std::wstring host(parts.lpszHostName, parts.dwHostNameLength);
        std::wstring object(parts.lpszUrlPath, parts.dwUrlPathLength);
        object.append(parts.lpszExtraInfo, parts.dwExtraInfoLength);
        if (object.empty()) {
            object = L"/";
        }

        // No proxy at all, whatever the system's or the user's proxy settings say.
        const Handle session(WinHttpOpen(L"vb wininet", WINHTTP_ACCESS_TYPE_NO_PROXY,
                                         WINHTTP_NO_PROXY_NAME, WINHTTP_NO_PROXY_BYPASS, 0));
        if (!session) {
            fail(lastFailure());
            return fetched;
        }
        // As many redirects as libcurl follows elsewhere, between http and https either way.
        DWORD policy = WINHTTP_OPTION_REDIRECT_POLICY_ALWAYS;
        DWORD redirects = 10;
        WinHttpSetOption(session.get(), WINHTTP_OPTION_REDIRECT_POLICY, &policy, sizeof policy);
        WinHttpSetOption(session.get(), WINHTTP_OPTION_MAX_HTTP_AUTOMATIC_REDIRECTS, &redirects,
                         sizeof redirects);
        const Handle connection(WinHttpConnect(session.get(), host.c_str(), parts.nPort, 0));
        if (!connection) {
            fail(lastFailure());
            return fetched;
        }
        const DWORD secure = parts.nScheme == INTERNET_SCHEME_HTTPS ? WINHTTP_FLAG_SECURE : 0;
        const Handle request(WinHttpOpenRequest(connection.get(), L"GET", object.c_str(), nullptr,
                                                WINHTTP_NO_REFERER, WINHTTP_DEFAULT_ACCEPT_TYPES,
                                                secure));
        if (!request || !boundNextStep(request.get(), end, limits.connect) ||
            !WinHttpSendRequest(request.get(), WINHTTP_NO_ADDITIONAL_HEADERS, 0,
                                WINHTTP_NO_REQUEST_DATA, 0, 0, 0) ||
            !boundNextStep(request.get(), end, limits.connect) ||
            !WinHttpReceiveResponse(request.get(), nullptr)) {
            fail(lastFailure());
            return fetched;
        }
        // The body as it comes, whatever the status; a failure keeps what arrived before it.
        while (received.size() < limits.maxBodyBytes &&
               boundNextStep(request.get(), end, limits.connect)) {
            DWORD available = 0;
            if (!WinHttpQueryDataAvailable(request.get(), &available)) {
                fail(lastFailure());
                break;
            }
            if (available == 0) {
                break;
            }
            const std::size_t wanted =
                std::min<std::size_t>(available, limits.maxBodyBytes - received.size());
            const std::size_t before = received.size();
            received.resize(before + wanted);
            DWORD read = 0;
            if (!WinHttpReadData(request.get(), received.data() + before,
                                 static_cast<DWORD>(wanted), &read)) {
                fail(lastFailure());
                read = 0;
            }
            received.resize(before + read);
            if (read == 0) {
                break;
            }
        }
        if (received.size() < limits.maxBodyBytes && std::chrono::steady_clock::now() >= end) {
            fail("the server did not answer in time");
        }
        return fetched;
    } catch (...) {
        fail("out of memory");
        return fetched;
    }
}

} // namespace vestora
