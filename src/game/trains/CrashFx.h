#pragma once

#include "game/Prelude.h"

namespace Railway {

/// The sparks, dust and smoke of a crash. The effect runs on real time and removes itself.
class CrashFx final : public Component {
public:
    /// `power` runs from 0 for a light crash to 1 for a heavy one.
    static CrashFx& Spawn(Vec3 point, float power);
};

}  // namespace Railway
