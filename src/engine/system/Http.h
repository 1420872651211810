#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace Engine {

enum class HttpMethod { Head, Get };

struct HttpResponse {
    int status = 0;                              ///< 0 when no answer came
    std::string error;                           ///< why no answer came
    std::map<std::string, std::string> headers;  ///< names in lower case
    std::string body;

    bool Succeeded() const { return status >= 200 && status < 300; }
    /// Empty when absent; the name's case does not matter.
    std::string Header(std::string_view name) const;
};

/// A request under way on its own thread, to be polled each frame. Dropping it abandons the request.
class HttpRequest {
public:
    bool IsDone() const { return outcome->done; }
    const HttpResponse& Response() const { return outcome->response; }  ///< only once done

private:
    friend class Http;
    struct Outcome {
        HttpResponse response;
        std::atomic<bool> done = false;
    };

    std::unique_ptr<Outcome> outcome = std::make_unique<Outcome>();
    std::jthread worker;
};

/// The web client: http and https only, certificates verified, redirects not followed.
///
/// It starts offline, so that only a program that asks for the network can ever reach it.
class Http {
public:
    /// Answers in the network's place, at once.
    using Responder = std::function<HttpResponse(HttpMethod method, const std::string& url)>;

    /// With `assumeReachable` even a machine that has only its loopback interface counts as connected.
    static void GoOnline(bool assumeReachable = false);
    static void GoOffline();  ///< every request fails at once
    static void AnswerWith(Responder responder);
    /// False when offline, or when the machine has no network interface up.
    static bool IsReachable();

    static std::shared_ptr<HttpRequest> Head(const std::string& url, float timeoutSeconds);
    static std::shared_ptr<HttpRequest> Get(const std::string& url, float timeoutSeconds);

    /// Unix seconds of a "Date" header; one without a zone counts as UTC.
    static std::optional<std::int64_t> ParseDate(const std::string& text);
    static std::string DateText(std::int64_t unixTime);

private:
    static std::shared_ptr<HttpRequest> Send(HttpMethod method, const std::string& url, float timeoutSeconds);
};

}  // namespace Engine
