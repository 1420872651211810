#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/system/Clock.h"
#include "engine/system/Http.h"
#include "engine/system/Links.h"

namespace Engine {
namespace {

/// Listens on the loopback interface, and stays silent unless told to answer.
struct HttpTest : testing::Test {
    int listener = socket(AF_INET, SOCK_STREAM, 0);
    std::string url;

    void SetUp() override {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
        ASSERT_EQ(listen(listener, 4), 0);
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
        url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/time";
        setenv("no_proxy", "*", 1);
        Http::GoOnline();
    }
    void TearDown() override {
        Http::GoOffline();
        close(listener);
    }

    /// Returns the request's first line.
    std::string Answer(std::string_view reply) const {
        const int connection = accept(listener, nullptr, nullptr);
        std::string request(4096, '\0');
        recv(connection, request.data(), request.size(), 0);
        send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
        close(connection);
        return request.substr(0, request.find('\r'));
    }

    static HttpResponse Await(const std::shared_ptr<HttpRequest>& request) {
        while (!request->IsDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return request->Response();
    }
};

TEST_F(HttpTest, HeadGivesHeadersWhateverTheStatusAndGetGivesTheBody) {
    const auto head = Http::Head(url, 30);
    EXPECT_EQ(Answer("HTTP/1.1 404 No\r\ndAte: Sun, 06 Nov 1994 08:49:37 GMT\r\n\r\n"), "HEAD /time HTTP/1.1");
    EXPECT_EQ(Await(head).status, 404);
    EXPECT_EQ(Http::ParseDate(head->Response().Header("Date")), 784111777);
    EXPECT_EQ(Http::DateText(784111777), head->Response().Header("Date"));
    EXPECT_FALSE(Http::ParseDate("soon"));

    const auto get = Http::Get(url, 30);
    Answer("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nhi");
    EXPECT_EQ(Await(get).body, "hi");
}

TEST_F(HttpTest, ASilentServerTimesOutAndHoldsUpNobody) {
    EXPECT_NE(Await(Http::Get(url, 0.05f)).error, "");
    const Stopwatch stopwatch;
    Http::Get(url, 60).reset();
    EXPECT_LT(stopwatch.Seconds(), 20);
}

TEST_F(HttpTest, OnlyTheWebIsReachedAndOnlyWhenOnline) {
    EXPECT_NE(Await(Http::Get("file:///etc/passwd", 5)).error, "");
    Http::GoOffline();
    EXPECT_FALSE(Http::IsReachable());
    EXPECT_EQ(Await(Http::Get(url, 5)).error, "offline");
}

TEST(Links, OpenOnlyWebPages) {
    std::vector<std::string> opened;
    Links::Opener = [&](const std::string& url) { return !opened.emplace_back(url).empty(); };
    for (const char* url : {"", "file:///bin/sh", "--help", "https://example.org"}) Links::Open(url);
    Links::Opener = nullptr;
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org"});
}

}  // namespace
}  // namespace Engine
