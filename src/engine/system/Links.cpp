/*
 * Hands web addresses to whatever opener is set and escapes text byte by byte; the scheme check is
 * case-sensitive.
 */
#include "engine/system/Links.h"

namespace Engine {

bool Links::Open(const std::string& url) {
    const bool webPage = url.starts_with("https://") || url.starts_with("http://");
    return webPage && Opener && Opener(url);
}

std::string Links::Escape(std::string_view text) {
    constexpr std::string_view Unreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    constexpr std::string_view Hex = "0123456789ABCDEF";
    std::string escaped;
    for (const char sign : text) {
        // Unsigned, because a negative char would give a wrong index into Hex. A space, 32,
        // becomes "%20".
        const auto byte = static_cast<unsigned char>(sign);
        if (Unreserved.find(sign) != std::string_view::npos)
            escaped += sign;
        else
            escaped += {'%', Hex[byte / 16], Hex[byte % 16]};
    }
    return escaped;
}

}  // namespace Engine
