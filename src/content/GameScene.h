#pragma once

namespace Railway::Content {

/// Creates the game's one scene. Call it from `Scene::Load`, so that nothing wakes until all of it stands.
///
/// Throws FileError for a missing or malformed data file.
void BuildScene();

/// The part of it that drives: the player with their controls, camera and autopilot.
void BuildPlayer();

}  // namespace Railway::Content
