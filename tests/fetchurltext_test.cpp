/*
 * Runs FetchUrlText against small HTTP servers that each test starts for itself, and compares the
 * text it returns, its outcome and the requests that reached the server with what is expected. A
 * handler or a fixed answer supplies the reply, and server.url turns a path into an address on
 * that server. Requests are read back after the fetch has returned. Text and outcome are separate
 * results, because a fetch that fails can still hand over the part that arrived.
 */
#include "update/fetchurltext.h"

#include "httptestserver.h"
#include "tests/support.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

namespace vestora {
namespace {

using test::CannedResponse;
using test::httpResponse;
using test::HttpTestServer;
using namespace std::chrono_literals;
using namespace std::string_literals;

// Repeats the alphabet instead of one letter, so that a lost or doubled piece shifts the letters
// after it, unless its length is a multiple of 26. A count of 28 ends in zab, and 0 gives an empty
// string.
std::string bytes(std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        text += static_cast<char>('a' + i % 26);
    }
    return text;
}

TEST(FetchUrlText, ReturnsTheBodyAsItArrived) {
    struct Case {
        const char* what;
        CannedResponse response;
        std::string text;
    };
    // The cuts at 150 and 450 below count from the status line, headers included, so the pieces
    // are 150 bytes, 300 bytes and whatever is left of the reply.
    const std::string reply600 = httpResponse(200, bytes(600));
    // The s suffix builds the string with its length, four bytes here. As a plain literal it would
    // end at the NUL and hold only the first byte.
    const std::string eightBit = "\xE9\x00\xFF!"s;
    const Case cases[] = {
        {"version", {{httpResponse(200, "0.3")}}, "0.3"},
        {"line end kept", {{httpResponse(200, "0.3\r\n")}}, "0.3\r\n"},
        {"256 bytes", {{httpResponse(200, bytes(256))}}, bytes(256)},
        {"600 bytes in pieces",
         {{reply600.substr(0, 150), reply600.substr(150, 300), reply600.substr(450)}},
         bytes(600)},
        {"empty body", {{httpResponse(200, "")}}, ""},
        {"error status with a page",
         {{httpResponse(404, "<h1>Not Found</h1>")}},
         "<h1>Not Found</h1>"},
        {"8-bit bytes and NUL untouched", {{httpResponse(200, eightBit)}}, eightBit},
        {"no length, ends at close", {{"HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n0.3"}}, "0.3"},
        {"chunked",
         {{"HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\n0.\r\n",
           "1\r\n3\r\n0\r\n\r\n"}},
         "0.3"},
        {"broken off part-way",
         {{"HTTP/1.1 200 OK\r\nContent-Length: 100\r\nConnection: close\r\n\r\n0.3"}},
         "0.3"},
    };
    for (const Case& c : cases) {
        HttpTestServer server([&](const std::string&) { return c.response; });
        EXPECT_EQ(FetchUrlText(server.url("/Apps/Vestora.txt")).text, c.text) << c.what;
    }
}

TEST(FetchUrlText, SendsOneGetWithItsUserAgentAndPath) {
    HttpTestServer server(HttpTestServer::answering("0.3"));
    ASSERT_EQ(FetchUrlText(server.url("/Apps/Vestora.txt")).text, "0.3");
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].substr(0, 4), "GET ");
    EXPECT_EQ(HttpTestServer::pathOf(requests[0]), "/Apps/Vestora.txt");
    EXPECT_EQ(HttpTestServer::userAgentOf(requests[0]), "vb wininet");
}

TEST(FetchUrlText, FollowsRedirects) {
    // Only the first path is redirected and every other one gets 0.4, so a fetch that stopped at
    // the 302 would return moved instead.
    HttpTestServer server([](const std::string& request) {
        if (HttpTestServer::pathOf(request) == "/Apps/Vestora.txt") {
            return CannedResponse{{httpResponse(302, "moved", "Location: /moved/Vestora.txt\r\n")}};
        }
        return CannedResponse{{httpResponse(200, "0.4")}};
    });
    EXPECT_EQ(FetchUrlText(server.url("/Apps/Vestora.txt")).text, "0.4");
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(HttpTestServer::pathOf(requests[1]), "/moved/Vestora.txt");
    EXPECT_EQ(HttpTestServer::userAgentOf(requests[1]), "vb wininet");
}

TEST(FetchUrlText, IsEmptyWhenNothingCanBeFetched) {
    // The file is there with text in it, so an empty result for its file address cannot be put
    // down to an absent file.
    const auto local = std::filesystem::temp_directory_path() / "vestora-fetch-local.txt";
    test::writeBytes(local, "local file");
    const std::string urls[] = {
        "http://127.0.0.1:" + std::to_string(test::closedPort()) + "/Apps/Vestora.txt",
        "not a url",
        "",
        "file://" + local.generic_string(),
    };
    for (const std::string& url : urls) {
        EXPECT_EQ(FetchUrlText(url).text, "") << url;
    }
    std::filesystem::remove(local);
}

// What the update window says when the check fails: a reason where nothing came, none where
// the server answered, a body cut at the cap included.
TEST(FetchUrlText, SaysWhyNothingCouldBeFetched) {
    HttpTestServer server(HttpTestServer::answering("0123456789"));
    struct Case {
        const char* what;
        std::string url;
        FetchLimits limits;
        bool fails;
    };
    const Case cases[] = {
        {"closed port",
         "http://127.0.0.1:" + std::to_string(test::closedPort()) + "/Apps/Vestora.txt",
         {},
         true},
        {"not a url", "not a url", {}, true},
        {"answered", server.url("/Apps/Vestora.txt"), {}, false},
        {"cut at the cap", server.url("/Apps/Vestora.txt"), {.maxBodyBytes = 4}, false},
    };
    for (const Case& c : cases) {
        const FetchedText fetched = FetchUrlText(c.url, c.limits);
        ASSERT_EQ(!fetched.outcome.ok(), c.fails) << c.what;
        if (c.fails) {
            EXPECT_EQ(fetched.outcome.failure().kind, FailureKind::Network) << c.what;
            EXPECT_FALSE(fetched.outcome.failure().reason.empty()) << c.what;
        }
    }
}

TEST(FetchUrlText, IgnoresProxySettings) {
    // The two servers answer differently, so the text tells which one was reached, and the empty
    // request list shows that the proxy was not even asked.
    HttpTestServer proxy(HttpTestServer::answering("from the proxy"));
    HttpTestServer server(HttpTestServer::answering("0.3"));
    const std::string proxyUrl = proxy.url("");
    test::setEnvironment("http_proxy", proxyUrl.c_str());
    test::setEnvironment("ALL_PROXY", proxyUrl.c_str());
    const std::string text = FetchUrlText(server.url("/Apps/Vestora.txt")).text;
    // The environment belongs to the whole process, so settings left here would reach the tests
    // that run after this one.
    test::setEnvironment("http_proxy", nullptr);
    test::setEnvironment("ALL_PROXY", nullptr);
    EXPECT_EQ(text, "0.3");
    EXPECT_TRUE(proxy.requests().empty());
}

TEST(FetchUrlText, KeepsAtMostTheCapOfALongBody) {
    // The body is 204800 bytes and the default cap 65536, so the text must be the first 65536
    // bytes, ending in p (65535 mod 26 is 15).
    const std::string body = bytes(200 * 1024);
    HttpTestServer server(HttpTestServer::answering(body));
    const std::string text = FetchUrlText(server.url("/Apps/Vestora.txt")).text;
    EXPECT_EQ(text, body.substr(0, 64 * 1024));

    HttpTestServer small(HttpTestServer::answering("0123456789"));
    EXPECT_EQ(FetchUrlText(small.url("/"), {.maxBodyBytes = 4}).text, "0123");
    // A cap equal to the body's length cuts nothing.
    EXPECT_EQ(FetchUrlText(small.url("/"), {.maxBodyBytes = 10}).text, "0123456789");
}

TEST(FetchUrlText, GivesUpOnAStalledServerKeepingWhatArrived) {
    HttpTestServer server([](const std::string&) {
        // The header promises 100 bytes and 3 are sent, so the client waits for 97 that do not
        // come; the 300 ms total is what ends the fetch.
        return CannedResponse{{"HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n0.3"}, true};
    });
    const auto start = std::chrono::steady_clock::now();
    const FetchedText fetched = FetchUrlText(server.url("/Apps/Vestora.txt"), {.total = 300ms});
    EXPECT_EQ(fetched.text, "0.3");
    EXPECT_FALSE(fetched.outcome.ok());
    // A bound, not a speed claim: the stall lasts until the server is destroyed.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
}

} // namespace
} // namespace vestora
