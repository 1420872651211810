#pragma once

#include "game/ui/kit/ProductCard.h"

/// Rearrangements of the one card template for the places where it has more to say than in the shop.
namespace Railway::Game::CardLayouts {

/// Larger lettering; a wide card also gets its picture beside its text instead of above it.
void BigCard(ProductCard& card, bool wide);
/// A card that is mostly words, and gives them the room of its buttons when it has none.
void Announcement(ProductCard& card, bool hasButton);

}  // namespace Railway::Game::CardLayouts
