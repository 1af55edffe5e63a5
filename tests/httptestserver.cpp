/*
 * Serves prepared HTTP responses on the loopback address from one background thread. The
 * constructor opens the listening socket and starts the thread, which polls for connections, reads
 * and records each request head, and sends the pieces that the handler returns. The destructor
 * raises a flag, wakes a stalled answer and joins the thread before closing the listener. A mutex
 * guards the recorded requests, which the test's thread reads while the server runs.
 */
#include "httptestserver.h"

#ifdef _WIN32
#include <winsock2.h>
#else
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

#include <chrono>
#include <stdexcept>

namespace vestora::test {
namespace {

#ifdef _WIN32
using socklen_t = int;
constexpr NativeSocket kNoSocket = INVALID_SOCKET;
constexpr int kSendFlags = 0;

void closeSocket(NativeSocket socket) {
    ::closesocket(socket);
}

// Any event makes this true, an error or hang-up too; a time-out and a failed poll both give
// false.
bool waitReadable(NativeSocket socket, int milliseconds) {
    WSAPOLLFD waiting{socket, POLLIN, 0};
    return ::WSAPoll(&waiting, 1, milliseconds) > 0;
}

// Winsock works only between WSAStartup and WSACleanup; the tests keep it for their whole run.
void startSockets() {
    // The static local runs WSAStartup once, even with several threads; after a failure each later
    // call throws without trying again.
    static const bool started = [] {
        WSADATA data;
        return ::WSAStartup(MAKEWORD(2, 2), &data) == 0;
    }();
    if (!started) {
        throw std::runtime_error("WSAStartup failed");
    }
}
#else
constexpr NativeSocket kNoSocket = -1;
// A client that hangs up must not end the test program with SIGPIPE.
constexpr int kSendFlags = MSG_NOSIGNAL;

void closeSocket(NativeSocket socket) {
    ::close(socket);
}

bool waitReadable(NativeSocket socket, int milliseconds) {
    pollfd waiting{socket, POLLIN, 0};
    return ::poll(&waiting, 1, milliseconds) > 0;
}

void startSockets() {}
#endif

NativeSocket listenOnLoopback(int& port) {
    startSockets();
    const NativeSocket fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd == kNoSocket) {
        throw std::runtime_error("socket failed");
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port, which getsockname then reports.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    // The order matters: listen needs the bound socket, and the port is known only after bind. Any
    // failure closes the socket before throwing.
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), length) != 0 || ::listen(fd, 8) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        closeSocket(fd);
        throw std::runtime_error("cannot listen on 127.0.0.1");
    }
    port = ntohs(address.sin_port);
    return fd;
}

// Skips the request line and compares names with case. For "User-Agent: demo/1" the name is 10
// characters long, position 10 is the colon, and the value starts at the first non-blank from 11.
// A missing header gives an empty string.
std::string headerValue(const std::string& request, std::string_view name) {
    std::size_t at = request.find("\r\n");
    while (at != std::string::npos && at + 2 < request.size()) {
        const std::size_t start = at + 2;
        const std::size_t end = request.find("\r\n", start);
        const std::string line = request.substr(start, end - start);
        if (line.size() > name.size() && line.compare(0, name.size(), name) == 0 &&
            line[name.size()] == ':') {
            return line.substr(line.find_first_not_of(' ', name.size() + 1));
        }
        at = end;
    }
    return {};
}

} // namespace

std::string httpResponse(int status, std::string_view body, std::string_view extraHeaders) {
    std::string response = "HTTP/1.1 " + std::to_string(status) + " Status\r\n";
    response += "Content-Length: " + std::to_string(body.size()) + "\r\n";
    response += "Connection: close\r\n";
    // Each extra header must bring its own CRLF, because the blank line that ends the head follows
    // directly.
    response += extraHeaders;
    response += "\r\n";
    response += body;
    return response;
}

// Members are built in the order of their declaration, so the thread, declared last, starts when
// all it uses exists.
HttpTestServer::HttpTestServer(Handler handler)
    : handler_(std::move(handler)), listener_(listenOnLoopback(port_)),
      thread_([this] { serve(); }) {}

HttpTestServer::Handler HttpTestServer::answering(std::string body) {
    return [body = std::move(body)](const std::string&) {
        return CannedResponse{{httpResponse(200, body)}};
    };
}

HttpTestServer::~HttpTestServer() {
    {
        // Setting the flag under the lock keeps a stalling answer from testing it just before the
        // change and then sleeping through the notification.
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    stopped_.notify_all();
    thread_.join();
    closeSocket(listener_);
}

std::string HttpTestServer::url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

std::vector<std::string> HttpTestServer::requests() const {
    const std::lock_guard lock(mutex_);
    return requests_;
}

std::string HttpTestServer::pathOf(const std::string& request) {
    // For "GET /a HTTP/1.1" the path starts at 4 and the next blank is at 6, which gives "/a".
    const std::size_t start = request.find(' ') + 1;
    return request.substr(start, request.find(' ', start) - start);
}

std::string HttpTestServer::userAgentOf(const std::string& request) {
    return headerValue(request, "User-Agent");
}

void HttpTestServer::serve() {
    while (!stopping_) {
        // The short time-out makes the loop look at the stop flag about every 20 ms when no client
        // comes.
        if (!waitReadable(listener_, 20)) {
            continue;
        }
        const NativeSocket connection = ::accept(listener_, nullptr, nullptr);
        if (connection != kNoSocket) {
            answer(connection);
            closeSocket(connection);
        }
    }
}

void HttpTestServer::answer(NativeSocket connection) {
    std::string request;
    char buffer[1024];
    // Searches all that was received, as the blank line may be split between two reads.
    while (request.find("\r\n\r\n") == std::string::npos) {
        const auto got = ::recv(connection, buffer, sizeof buffer, 0);
        if (got <= 0) {
            return;
        }
        request.append(buffer, static_cast<std::size_t>(got));
    }
    {
        const std::lock_guard lock(mutex_);
        // Recorded before anything is sent, so a client that has its response finds the request in
        // the list.
        requests_.push_back(request);
    }
    const CannedResponse response = handler_(request);
    for (std::size_t i = 0; i < response.pieces.size(); ++i) {
        if (i > 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
        }
        const std::string& piece = response.pieces[i];
        // A piece is a few hundred kilobytes at most, well within the int that Winsock takes.
        if (::send(connection, piece.data(), static_cast<int>(piece.size()), kSendFlags) < 0) {
            return;
        }
    }
    if (response.stall) {
        // Waiting releases the mutex, so requests() does not block during a stall.
        std::unique_lock lock(mutex_);
        // Capped, so a fetch that ignores its time-out fails its test instead of hanging it.
        stopped_.wait_for(lock, std::chrono::seconds(15), [this] { return stopping_.load(); });
    }
}

int closedPort() {
    int port = 0;
    // Binding finds a port that was free a moment ago; closing it leaves nothing listening, though
    // the port is not reserved.
    closeSocket(listenOnLoopback(port));
    return port;
}

} // namespace vestora::test
