#pragma once

#include "game/Prelude.h"

namespace Railway {

/// Marks an unpowered copy of a locomotive that has a driving cab of its own.
class RearCab final : public Component {
public:
    static constexpr bool Cloneable = true;

    Ref<Object> seat;         ///< where the driver sits
    Ref<Object> cameraPoint;  ///< where the cab camera stands; may be none
    bool isTail = true;       ///< it closes the train; otherwise it is a second section right behind the locomotive

    /// Makes a cab of an inactive copy of a locomotive's model, which loses its controller.
    static RearCab& ConvertLocomotive(Object& model, bool tail);

private:
    void OnWake() override;
};

}  // namespace Railway
