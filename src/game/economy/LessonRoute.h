#pragma once

#include "game/track/TrackCursor.h"

#include <optional>
#include <string>
#include <string_view>

namespace Railway::Game {
enum class FactoryKind;
}

/// What the lesson needs to know of the world and does to it, whichever step it is at. Stops are named by site id.
namespace Railway::Game::LessonRoute {

/// The best place at a stop from which to drive to the next: on a free track, facing the way there, on the right line.
std::optional<TrackCursor> StartCursor(std::string_view stop, std::string_view next);

/// Kilometres in a straight line from the player to the site's nearest zone; none when it has no zone.
std::optional<float> DistanceTo(std::string_view site);

/// The passenger station whose zone lies nearest to the player, leaving out `except`; empty when there is none.
std::string NearestStation(std::string_view except = {});

/// Whether the station service serves that site, with the player's train barely moving or not out at all.
bool StoppedAt(std::string_view site);

/// Whether the station service serves a site of that kind.
bool AtKind(FactoryKind kind);

/// Whether the player's train stands at the stop with passengers who could leave it there.
bool ReadyToAlight(std::string_view stop);

/// Whether the player owns a boxcar.
bool OwnsBoxcar();

/// Sees to it that at least so many passengers wait.
void TopUp(std::string_view stop, int passengers);

}  // namespace Railway::Game::LessonRoute
