#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// A web server on the loopback interface that stays silent unless told to answer. `Http` is online while it lives.
class LoopbackServer {
public:
    std::string url;

    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;

    /// Whether a client is waiting for an answer.
    bool HasRequest() const;
    /// Waits for a request, sends the reply, and returns the request's first line.
    std::string Answer(std::string_view reply) const;

private:
    int listener;
};

}  // namespace Engine
