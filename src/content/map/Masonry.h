#pragma once

#include "content/map/Sweep.h"

/// The parts that the bridges of the railway and of the roads have in common.
namespace Railway::Content::Masonry {

inline constexpr Color Stone = Color::Hex(0xC9B79A), DarkStone = Color::Hex(0x9C8B73), Coping = Color::Hex(0xE6DCC8);

/// A slab whose top lies `top` below the path, with a parapet along each edge.
void Deck(LowPolyMesh& mesh, std::span<const Place> path, float halfWidth, float top, float parapet);
/// One arch over the whole path, with its crown `crown` below it and its springings `rise` lower still.
void Arch(LowPolyMesh& mesh, std::span<const Place> path, float halfWidth, float crown, float rise);
/// From `top` below the place down into the ground or the river bed.
void Pier(LowPolyMesh& mesh, const Place& place, float halfWidth, float thickness, float top);

}  // namespace Railway::Content::Masonry
