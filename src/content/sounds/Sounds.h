#pragma once

namespace Railway::Content {

/// Registers the sounds that the game asks for by name, and sets a worker to synthesising every clip. Call it before
/// the slow part of building a scene, so that they are ready when that is.
void RegisterSounds();

}  // namespace Railway::Content
