#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Engine {

using Sha256Digest = std::array<std::uint8_t, 32>;

/// Throws std::runtime_error when the system's cryptography is unusable.
Sha256Digest HmacSha256(std::span<const std::uint8_t> key, std::string_view message);

std::string ToHex(std::span<const std::uint8_t> bytes);  ///< lower case

/// Compares in a time that does not tell where the two differ.
bool SecretsEqual(std::string_view a, std::string_view b);

}  // namespace Engine
