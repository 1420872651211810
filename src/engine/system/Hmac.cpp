/*
 * Computes keyed SHA-256 digests through OpenSSL, and turns bytes into hex text.
 */
#include "engine/system/Hmac.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <stdexcept>

namespace Engine {

Sha256Digest HmacSha256(std::span<const std::uint8_t> key, std::string_view message) {
    Sha256Digest digest;
    const auto* bytes = reinterpret_cast<const unsigned char*>(message.data());
    if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), bytes, message.size(), digest.data(), nullptr)) {
        throw std::runtime_error("HMAC-SHA256 is not available");
    }
    return digest;
}

std::string ToHex(std::span<const std::uint8_t> bytes) {
    // Two digits a byte, zero padded: 0x0a gives "0a", and a 32-byte digest gives 64 characters.
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

bool SecretsEqual(std::string_view a, std::string_view b) {
    // Sizes go first, since CRYPTO_memcmp reads the same count from both.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace Engine
