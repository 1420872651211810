#pragma once

#include "game/track/TrackCursor.h"

#include <optional>
#include <string_view>

/// What the lesson needs to know of the world and does to it, whichever step it is at. Stops are named by site id.
namespace Railway::Game::LessonRoute {

/// The best place at a stop from which to drive to the next: on a free track, facing the way there, on the right line.
std::optional<TrackCursor> StartCursor(std::string_view stop, std::string_view next);

/// Kilometres in a straight line from the player to the site's nearest zone; none when it has no zone.
std::optional<float> DistanceTo(std::string_view site);

/// Whether the player's train stands at the stop with passengers who could leave it there.
bool ReadyToAlight(std::string_view stop);

/// Sees to it that at least so many passengers wait.
void TopUp(std::string_view stop, int passengers);

}  // namespace Railway::Game::LessonRoute
