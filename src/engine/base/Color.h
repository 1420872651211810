/*
 * Keeps colours as four floats for calculation and as four bytes for storage, and converts both
 * ways. Arithmetic on floats works channel by channel and clamps nothing, so sums and products may
 * leave 0..1. A byte taken to Color and back to Color32 keeps its value.
 */
#pragma once

#include "engine/base/Math.h"

namespace Engine {

/// A colour as an artist picks it: sRGB, 0..1, straight alpha. Values above 1 glow.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        // The shifts bind tighter than the masks. 0xFF8000 gives 255, 128 and 0, hence about (1,
        // 0.5, 0).
        return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, alpha};
    }
    /// Hue, saturation and value in 0..1.
    static Color Hsv(float hue, float saturation, float value) {
        // Each channel is the same trapezoid over the six sectors of the hue, moved by its shift.
        // At hue 0 red gets |0 - 3| - 1 = 2, clamped to 1, while green and blue get 0: pure red at
        // full saturation.
        const auto channel = [&](float shift) {
            return value * Lerp(1, Clamp01(std::abs(Repeat(hue * 6 + shift, 6) - 3) - 1), saturation);
        };
        return {channel(0), channel(4), channel(2)};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Lighter or darker, with the same alpha.
    constexpr Color Shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }

    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Scales alpha as well, unlike Shaded.
    constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    bool operator==(const Color&) const = default;

    static const Color White, Black, Gray, Clear;
};

// Defined out here because Color is still incomplete within its own braces.
inline constexpr Color Color::White{1, 1, 1}, Color::Black{0, 0, 0}, Color::Gray{0.5f, 0.5f, 0.5f},
    Color::Clear{0, 0, 0, 0};

constexpr Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

/// A colour as pixels and vertices store it.
struct Color32 {
    // Defaults to fully transparent, where a default Color is opaque.
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) : r(r), g(g), b(b), a(a) {}
    constexpr Color32(Color c) : r(Byte(c.r)), g(Byte(c.g)), b(Byte(c.b)), a(Byte(c.a)) {}

    constexpr Color ToColor() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
    bool operator==(const Color32&) const = default;

private:
    // The half turns truncation into rounding: 0.5 becomes 127.5 + 0.5 = 128.
    static constexpr std::uint8_t Byte(float channel) { return TruncateToInt<std::uint8_t>(channel * 255 + 0.5f); }
};

}  // namespace Engine
