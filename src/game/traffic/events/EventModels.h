#pragma once

#include "game/Prelude.h"

#include <string>

namespace Railway::Game {

/// The props of the events on the line. Each call adds one at the parent's origin; it stands on its own origin and
/// faces +z, and a sign is read from -z. None has a collider, so no train brakes for it by itself.
///
/// A mesh is built on first use and shared, so all the cones of a site are one draw call.
class EventModels {
public:
    EventModels() = delete;

    static constexpr float Ground = -0.6f;  ///< metres from the rail head to the ground beside the ballast
    static constexpr int CrownParts = 3;

    /// In a coat chosen by chance.
    static Object& Cow(Object& parent);
    /// One of the road traffic's cars, or two boxes where there is none.
    static Object& Car(Object& parent);

    static Object& Worker(Object& parent);
    static Object& Cone(Object& parent);
    static Object& SpeedSign(Object& parent, const std::string& text);
    static Object& WarningBoard(Object& parent);
    static Object& SleeperPile(Object& parent);
    static Object& RailStack(Object& parent);

    /// Two metres along x, around the origin. Log 0 has the roots, at its right end.
    static Object& Log(Object& parent, int index);
    static Object& Crown(Object& parent, int index);
};

}  // namespace Railway::Game
