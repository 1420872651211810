#pragma once

#include "game/Prelude.h"

/// Helpers for components that generate geometry.
namespace Railway::RailUtility {

/// Destroys the object, if there is one, at the end of the frame.
void SafeDestroy(Object* object);

/// The one child of that name: made if there is none, and of several the last, the others being destroyed.
Object& GetOrCreateGeneratedChild(Object& parent, const std::string& childName);

}  // namespace Railway::RailUtility
