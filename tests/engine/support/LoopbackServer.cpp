/*
 * Runs a small web server inside the test process. The constructor listens on the loopback
 * interface and brings `Http` online; a connection is taken only in `Answer`, so until a test
 * calls it the client is left waiting.
 */
#include "engine/support/LoopbackServer.h"

#include "engine/system/Http.h"

#include <arpa/inet.h>
#include <poll.h>
#include <unistd.h>

#include <system_error>

namespace Engine {

LoopbackServer::LoopbackServer() : listener(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    if (bind(listener, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(listener, 4) != 0)
        throw std::system_error(errno, std::generic_category(), "listening on the loopback interface");
    // The address was bound with port 0, so the system chose a free one, and the socket has to be
    // asked which.
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
    url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/time";
    setenv("no_proxy", "*", 1);
    Http::GoOnline(true);
}

LoopbackServer::~LoopbackServer() {
    Http::GoOffline();
    close(listener);
}

bool LoopbackServer::HasRequest() const {
    pollfd waiting{.fd = listener, .events = POLLIN};
    // A timeout of 0 makes this a look, not a wait.
    return poll(&waiting, 1, 0) > 0;
}

std::string LoopbackServer::Answer(std::string_view reply) const {
    const int connection = accept(listener, nullptr, nullptr);
    std::string request(4096, '\0');
    recv(connection, request.data(), request.size(), 0);
    send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
    close(connection);
    return request.substr(0, request.find('\r'));
}

}  // namespace Engine
