// A tiny HTTP server on 127.0.0.1 for the fetch and update window tests: it answers each
// connection with bytes the test chooses and records the requests it received.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace vestora::test {

#ifdef _WIN32
using NativeSocket = std::uintptr_t; // Winsock's SOCKET
#else
using NativeSocket = int;
#endif

struct CannedResponse {
    std::vector<std::string> pieces; // written in order, with a short pause between pieces
    bool stall = false; // after the pieces, hold the connection open until the server ends
};

// A complete response with a Content-Length and "Connection: close".
std::string httpResponse(int status, std::string_view body, std::string_view extraHeaders = {});

class HttpTestServer {
public:
    using Handler = std::function<CannedResponse(const std::string& request)>;

    // Listens on an ephemeral port of 127.0.0.1 and answers connections one after another.
    explicit HttpTestServer(Handler handler);
    // A server whose every answer is status 200 with body.
    static Handler answering(std::string body);
    ~HttpTestServer();

    HttpTestServer(const HttpTestServer&) = delete;
    HttpTestServer& operator=(const HttpTestServer&) = delete;

    [[nodiscard]] int port() const { return port_; }
    [[nodiscard]] std::string url(std::string_view path) const;
    // The request heads received so far, each up to and including its blank line.
    [[nodiscard]] std::vector<std::string> requests() const;

    // The request line's path and the User-Agent header's value of a request head.
    static std::string pathOf(const std::string& request);
    static std::string userAgentOf(const std::string& request);

private:
    void serve();
    void answer(NativeSocket connection);

    Handler handler_;
    int port_ = 0; // before listener_, which sets it
    NativeSocket listener_;
    std::atomic<bool> stopping_{false};
    mutable std::mutex mutex_;
    std::condition_variable stopped_;
    std::vector<std::string> requests_;
    std::thread thread_;
};

// A port of 127.0.0.1 on which nothing listens.
int closedPort();

} // namespace vestora::test
