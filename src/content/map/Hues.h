/*
 * Gives the colours names as compile-time constants that headers can use as defaults, as `Hall`
 * does for its walls, roof and trim. Changing one repaints whatever names it. Plain surfaces take
 * a colour as it is, while panes and lamps that shine pass theirs through `Glowing`.
 */
#pragma once

#include "content/map/Scenery.h"

/// The paint box of the scenery. Few colours, used everywhere, keep the country of one piece.
namespace Railway::Content::Hue {

// Inline, so that all sources including this header share one definition of each colour.
inline constexpr Color White = Color::Hex(0xf4f1e8), Cream = Color::Hex(0xf2dfb0), Black = Color::Hex(0x23262b);
inline constexpr Color Red = Color::Hex(0xd0402f), Orange = Color::Hex(0xee8429), Yellow = Color::Hex(0xf4c430);
inline constexpr Color Green = Color::Hex(0x2f8a57), Teal = Color::Hex(0x2f9490), Blue = Color::Hex(0x2f74c0);
inline constexpr Color Navy = Color::Hex(0x1d3f78), Pink = Color::Hex(0xec7fa6), Gold = Color::Hex(0xf5bd2e);

inline constexpr Color Brick = Color::Hex(0xb4573c), Tile = Color::Hex(0xc85a38), Slate = Color::Hex(0x56657a);
inline constexpr Color Stone = Color::Hex(0x9c968a), Concrete = Color::Hex(0xbdb9ae), Flagstone = Color::Hex(0xcfc3ab);
inline constexpr Color Asphalt = Color::Hex(0x5f6269), Gravel = Color::Hex(0xc4ae84);
inline constexpr Color Steel = Color::Hex(0x8794a0), Iron = Color::Hex(0x3e4852), Silver = Color::Hex(0xcfd6dc);
inline constexpr Color Rust = Color::Hex(0x94502f), Copper = Color::Hex(0xd07a3c), Ore = Color::Hex(0x9a5a40);
inline constexpr Color Bark = Color::Hex(0x75502f), Timber = Color::Hex(0xa9743f), Sawn = Color::Hex(0xe6c085);
inline constexpr Color BarnRed = Color::Hex(0xb0432f);
inline constexpr Color Straw = Color::Hex(0xe0bd55), Leaf = Color::Hex(0x4c9440), Water = Color::Hex(0x58b4dc);

/// How much a wall glows when lamps shine on it.
inline constexpr float Floodlit = 0.14f;
// `LitGlass` is made from `Glass` and has to follow it. Windows with glass of another colour
// borrow only its alpha.
inline constexpr Color Glass = Color::Hex(0x4a7096), LitGlass = Glowing(Glass, 0.85f);
inline constexpr Color Lamplight = Glowing(Color::Hex(0xfff3cf));

}  // namespace Railway::Content::Hue
