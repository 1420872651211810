#include "engine/system/Http.h"

#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <chrono>

#include "engine/base/Calendar.h"
#include "engine/base/Format.h"
#include "engine/base/Math.h"
#include "engine/base/Utf8.h"

namespace Engine {
namespace {

// 8 << 20 is 8,388,608 bytes, or 8 MiB.
constexpr std::size_t MaxBodyBytes = 8 << 20;

bool online = false;
bool reachableAnyway = false;
Http::Responder standIn;

std::size_t OnHeader(char* bytes, std::size_t, std::size_t count, HttpResponse* response) {
    const std::string_view line(bytes, count);
    if (const std::size_t colon = line.find(':'); colon != line.npos) {
        // Names are kept in lower case, which Header relies on to find them. Only the first colon
        // splits, so a value such as a time keeps its own. A repeated header replaces the earlier
        // one.
        response->headers[Utf8::ToLower(line.substr(0, colon))] = Utf8::Trim(line.substr(colon + 1));
    }
    return count;
}

std::size_t OnBody(char* bytes, std::size_t, std::size_t count, HttpResponse* response) {
    // Taking fewer bytes than offered makes curl abort the transfer, so a body over the limit ends
    // as a failure, not as a shortened response.
    if (response->body.size() + count > MaxBodyBytes) return 0;
    response->body.append(bytes, count);
    return count;
}

void Configure(CURL* transfer, HttpMethod method, const std::string& url, float timeout, HttpResponse& response) {
    curl_easy_setopt(transfer, CURLOPT_URL, url.c_str());
    curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(transfer, CURLOPT_NOBODY, method == HttpMethod::Head ? 1L : 0L);
    // Curl takes 0 as no time limit at all, so a timeout of 0.0004 s, which rounds to 0 ms,
    // becomes 1 ms.
    curl_easy_setopt(transfer, CURLOPT_TIMEOUT_MS, std::max<long>(RoundToInt(timeout * 1000), 1));
    // Transfers run on worker threads, where curl must not use signals for its timeouts.
    curl_easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(transfer, CURLOPT_QUICK_EXIT, 1L);  // Or a hung name look-up would hold up quitting.
    curl_easy_setopt(transfer, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(transfer, CURLOPT_HEADERDATA, &response);
    curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(transfer, CURLOPT_WRITEDATA, &response);
}

/// Runs the transfer on a multi handle, the only kind that another thread can wake to abandon it.
CURLcode Run(CURL* transfer, const std::stop_token& stop) {
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(), curl_multi_cleanup);
    // Declared after the multi handle and so destroyed before it: a wake-up under way finishes
    // before the handle is freed.
    const std::stop_callback wake(stop, [&] { curl_multi_wakeup(multi.get()); });
    curl_multi_add_handle(multi.get(), transfer);
    int running = 0;
    while (curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0 && !stop.stop_requested()) {
        // Sleeps until there is traffic, a wake-up or a second has passed. A wake-up that comes
        // just before the poll still ends it at once.
        curl_multi_poll(multi.get(), nullptr, 0, 1000, nullptr);
    }
    int queued = 0;
    const CURLMsg* message = curl_multi_info_read(multi.get(), &queued);
    // A transfer that was stopped midway leaves no message and counts as aborted. The result is
    // copied here because removing the handle invalidates the message.
    const CURLcode result = message ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(multi.get(), transfer);
    return result;
}

HttpResponse Failure(std::string reason) {
    HttpResponse response;
    response.error = std::move(reason);
    return response;
}

HttpResponse Fetch(HttpMethod method, const std::string& url, float timeout, const std::stop_token& stop) {
    HttpResponse response;
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> transfer(curl_easy_init(), curl_easy_cleanup);
    if (!transfer) return Failure(curl_easy_strerror(CURLE_FAILED_INIT));
    Configure(transfer.get(), method, url, timeout, response);
    if (const CURLcode result = Run(transfer.get(), stop); result != CURLE_OK) {
        // A new response, so headers and body that arrived before the error are dropped. A status
        // such as 404 is no curl error and is returned with its body.
        return Failure(curl_easy_strerror(result));
    }
    long status = 0;
    curl_easy_getinfo(transfer.get(), CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    return response;
}

bool AnyInterfaceUp() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return true;  // Not knowing is no reason not to try.
    bool up = false;
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
        // Loopback is left out, as it runs even on a machine without a network.
        up |= (entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK);
    }
    freeifaddrs(interfaces);
    return up;
}

}  // namespace

std::string HttpResponse::Header(std::string_view name) const {
    const auto found = headers.find(Utf8::ToLower(name));
    return found == headers.end() ? "" : found->second;
}

void Http::GoOnline(bool assumeReachable) {
    reachableAnyway = assumeReachable;
    // Curl is set up once per process; if that fails, every later call leaves the game offline
    // too.
    static const bool usable = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    online = usable;
    standIn = nullptr;
}

void Http::GoOffline() {
    AnswerWith(nullptr);
}

void Http::AnswerWith(Responder responder) {
    online = false;
    standIn = std::move(responder);
}

bool Http::IsReachable() {
    return standIn || (online && (reachableAnyway || AnyInterfaceUp()));
}

std::shared_ptr<HttpRequest> Http::Head(const std::string& url, float timeoutSeconds) {
    return Send(HttpMethod::Head, url, timeoutSeconds);
}

std::shared_ptr<HttpRequest> Http::Get(const std::string& url, float timeoutSeconds) {
    return Send(HttpMethod::Get, url, timeoutSeconds);
}

std::shared_ptr<HttpRequest> Http::Send(HttpMethod method, const std::string& url, float timeoutSeconds) {
    auto request = std::make_shared<HttpRequest>();
    // The worker gets a plain pointer to the outcome, not the shared request, so a running
    // transfer does not keep its own request alive.
    HttpRequest::Outcome* outcome = request->outcome.get();
    if (online) {
        request->worker = std::jthread([=](const std::stop_token& stop) {
            outcome->response = Fetch(method, url, timeoutSeconds, stop);
            // Set last, after the response is complete.
            outcome->done = true;
        });
    } else {
        // Runs on the caller's thread, and the timeout plays no part.
        outcome->response = standIn ? standIn(method, url) : Failure("offline");
        outcome->done = true;
    }
    return request;
}

std::optional<std::int64_t> Http::ParseDate(const std::string& text) {
    const std::time_t time = curl_getdate(text.c_str(), nullptr);
    if (time == -1) return std::nullopt;
    return time;
}

std::string Http::DateText(std::int64_t unixTime) {
    using namespace std::chrono;
    constexpr const char* Days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    constexpr const char* Months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const DateTime date = Calendar::Utc(unixTime);
    const weekday day(year(date.year) / date.month / date.day);
    // Day numbers start at 0 for Sunday, months at 1. For 0 this gives "Thu, 01 Jan 1970 00:00:00
    // GMT".
    return Format("{0}, {1:dd} {2} {1:yyyy HH:mm:ss} GMT", Days[day.c_encoding()], date, Months[date.month - 1]);
}

}  // namespace Engine
