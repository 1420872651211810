#pragma once

#include "game/Prelude.h"

/// The colours that all vehicles share. Liveries are named beside the class that wears them.
namespace Railway::Content::Paints {

inline constexpr Color Soot = Color::Hex(0x1d2026);
inline constexpr Color Rubber = Color::Hex(0x262a31);
inline constexpr Color Underframe = Color::Hex(0x3a3f48);
inline constexpr Color Iron = Color::Hex(0x565d68);
inline constexpr Color Roof = Color::Hex(0x8f98a3);
inline constexpr Color Steel = Color::Hex(0xc2c9d1);
inline constexpr Color Ivory = Color::Hex(0xf4f1e8);
inline constexpr Color Cream = Color::Hex(0xf2e2b4);
inline constexpr Color Yellow = Color::Hex(0xfac52d);
inline constexpr Color Orange = Color::Hex(0xf4661f);
inline constexpr Color Red = Color::Hex(0xd5302a);
inline constexpr Color Porcelain = Color::Hex(0x8a4a30);
inline constexpr Color DarkGlass = Color::Hex(0x2c4257);  ///< a window with nothing modelled behind it
inline constexpr Color Lens = Color::Hex(0xe9eee9);
inline constexpr Color RedLens = Color::Hex(0x8e1a1a);

}  // namespace Railway::Content::Paints
