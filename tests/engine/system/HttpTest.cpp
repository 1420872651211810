/*
 * Checks requests against a server that answers when the test tells it to, and which addresses may
 * be fetched or opened. Client and server share the test's thread: a request is started first,
 * then answered, then awaited.
 */
#include <gtest/gtest.h>

#include "engine/support/LoopbackServer.h"
#include "engine/system/Clock.h"
#include "engine/system/Http.h"
#include "engine/system/Links.h"

namespace Engine {
namespace {

struct HttpTest : testing::Test, LoopbackServer {
    // Has no time limit of its own and relies on the request's timeout to end the wait.
    static HttpResponse Await(const std::shared_ptr<HttpRequest>& request) {
        while (!request->IsDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return request->Response();
    }
};

TEST_F(HttpTest, HeadGivesHeadersWhateverTheStatusAndGetGivesTheBody) {
    const auto head = Http::Head(url, 30);
    // The header's odd capitals check that `Header("Date")` finds it whatever the case.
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
    // Dropping a request that may run for 60 seconds must not wait for it.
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
    // The opener refers to the local list, so it must go before the list does.
    Links::Opener = nullptr;
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org"});
}

}  // namespace
}  // namespace Engine
