#pragma once

namespace Railway::Content {

/// Creates the game's one scene. Call it from `Scene::Load`, so that nothing wakes until all of it stands.
///
/// Throws FileError for a missing or malformed data file.
void BuildScene();

/// The part of it that drives: the player with their controls, camera and autopilot.
void BuildPlayer();
/// The part that serves their train at stations and industries, and its window.
void BuildStationService();

}  // namespace Railway::Content
