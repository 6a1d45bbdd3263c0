/*
 * Runs real downloads against a small HTTP server and checks what reaches the callback. The test
 * thread does both sides: tickUntil ticks the clock to move the download on, then lets the server
 * take one step, until a condition holds. Results collect in a vector that fetch clears, so a test
 * can tell no answer yet from an answer of nullopt, which stands for failure.
 */
#include <chrono>
#include <map>
#include <thread>

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <sys/socket.h>
#include <unistd.h>

#include "base/Clock.h"
#include "base/Format.h"
#include "host/net/CurlDownload.h"

namespace tilvane::test {
namespace {

// A web server on loopback that runs on the test's own thread, so a download that blocked could never be answered.
class LoopbackServer {
public:
    LoopbackServer() {
        // The port stays zero, so the system picks a free one, which getsockname reads back for
        // the url.
        sockaddr_in address = {.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(mListener, reinterpret_cast<sockaddr*>(&address), size), 0);
        listen(mListener, 8);
        getsockname(mListener, reinterpret_cast<sockaddr*>(&address), &size);
        url = format("http://127.0.0.1:{0}", ntohs(address.sin_port));
    }
    LoopbackServer(const LoopbackServer&) = delete;
    ~LoopbackServer() {
        close(mClient);
        close(mListener);
    }

    // Answers a waiting request; one for a path that has no response is left hanging.
    void serve() {
        // The listener does not block either: with nobody waiting this stays -1, the read fails
        // and the request stays empty, matching no path.
        if (mClient < 0) mClient = accept4(mListener, nullptr, nullptr, SOCK_NONBLOCK);
        char request[2048] = {};
        const ssize_t length = read(mClient, request, sizeof request - 1);
        if (length > 0) ++requests;
        // A read of zero means that the other side closed, which is how a cancelled download shows
        // up in hasClient.
        if (length == 0) hangUp();
        for (const auto& [path, response] : responses) {
            // The space after the path keeps a path from matching a longer one that begins with
            // it.
            if (!std::string_view(request).starts_with("GET " + path + " ")) continue;
            // Without MSG_NOSIGNAL, a client that has already gone would end the test process with
            // SIGPIPE.
            send(mClient, response.data(), response.size(), MSG_NOSIGNAL);
            hangUp();
        }
    }

    bool hasClient() const { return mClient >= 0; }

    std::string url;
    std::map<std::string, std::string> responses;
    int requests = 0;

private:
    // Closing also marks the end of a body sent without a length, and the -1 lets the next serve
    // accept another connection, as a redirect needs.
    void hangUp() { close(std::exchange(mClient, -1)); }

    int mListener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    int mClient = -1;
};

class CurlDownloadTest : public testing::Test {
protected:
    // Keeps libcurl from sending loopback requests to a proxy set in the environment.
    CurlDownloadTest() { setenv("no_proxy", "*", 1); }

    Connection fetch(const std::string& url) {
        results.clear();
        Connection request = download.fetch(url, [this](const auto& text) { results.push_back(text); });
        // The answer must come from a later tick, not from within the call.
        EXPECT_THAT(results, testing::IsEmpty());
        return request;
    }

    // The clock ticks but stands still, so nothing here runs into the download's time limit.
    bool tickUntil(const std::function<bool()>& isDone) {
        // With a sleep of 1 ms a tick, this gives up after 20 seconds or more of real time.
        for (int tick = 0; tick < 20000 && !isDone(); ++tick) {
            clock.advance(0);
            server.serve();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return isDone();
    }

    Clock clock;
    LoopbackServer server;
    CurlDownload download{{.maxBytes = 100, .maxSeconds = 10}};
    std::vector<std::optional<std::string>> results;
};

TEST_F(CurlDownloadTest, GivesOnlyAWholeTextOfBoundedSizeFromTheWeb) {
    const std::string ok = "HTTP/1.1 200 OK\r\nConnection: close\r\n";
    const std::string moved = "HTTP/1.1 302 Found\r\nConnection: close\r\nLocation: ";
    // The limit is 100 bytes, so /full just fits and /long is one over. The /cut response promises
    // 9 bytes and sends 5, /loop redirects to itself without end, and /escape tries to leave the
    // web for a local file.
    server.responses = {{"/text", ok + "\r\nAdMob\n麻雀"},
                        {"/full", ok + "\r\n" + std::string(100, 'x')},
                        {"/long", ok + "\r\n" + std::string(101, 'x')},
                        {"/cut", ok + "Content-Length: 9\r\n\r\nAdMob"},
                        {"/gone", "HTTP/1.1 404 Not Found\r\n\r\nsorry"},
                        {"/moved", moved + "/text\r\n\r\n"},
                        {"/loop", moved + "/loop\r\n\r\n"},
                        {"/escape", moved + "file:///dev/null\r\n\r\n"}};
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {server.url + "/text", "AdMob\n麻雀"},
        {server.url + "/moved", "AdMob\n麻雀"},
        {server.url + "/full", std::string(100, 'x')},
        {server.url + "/long", {}},
        {server.url + "/cut", {}},
        {server.url + "/gone", {}},
        {server.url + "/loop", {}},
        {server.url + "/escape", {}},
        {"file:///dev/null", {}},
        {"", {}},
    };
    for (const auto& [url, text] : cases) {
        const Connection request = fetch(url);
        tickUntil([&] { return !results.empty(); });
        EXPECT_THAT(results, testing::ElementsAre(text)) << url;
    }
}

TEST_F(CurlDownloadTest, GivesUpOnAServerThatNeverAnswers) {
    const Connection request = fetch(server.url + "/silent");
    // Waits until the server has read the request, so that the time limit runs out on an open
    // connection.
    ASSERT_TRUE(tickUntil([&] { return server.requests == 1; }));
    clock.advance(9);
    EXPECT_THAT(results, testing::IsEmpty());
    // Nine seconds were within the limit of ten; this one reaches it.
    clock.advance(1);
    EXPECT_THAT(results, testing::ElementsAre(std::nullopt));
}

TEST_F(CurlDownloadTest, DropsADownloadThatIsCancelled) {
    Connection request = fetch(server.url + "/silent");
    ASSERT_TRUE(tickUntil([&] { return server.requests == 1; }));
    request.cancel();
    // The server never answered, so its client can go away here just because the download closed
    // the connection.
    EXPECT_TRUE(tickUntil([&] { return !server.hasClient(); }));
    EXPECT_THAT(results, testing::IsEmpty());
}

}  // namespace
}  // namespace tilvane::test
