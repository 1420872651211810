#pragma once

#include "game/Prelude.h"

namespace Railway::Game {

/// Marks the mirrors of a locomotive model. The boarding camera takes the pose of a point, so each should look back
/// along the train. Any of them may be missing.
class RearViewMount final : public Component {
public:
    static constexpr bool Cloneable = true;

    Ref<Object> frontLeft, frontRight;  ///< of the cab at the model's +z end; left is -x
    Ref<Object> rearLeft, rearRight;    ///< of the cab at its -z end; left is still -x

    /// A positive `side` is right, a positive `end` the front.
    Object* Point(int side, int end) const {
        if (end > 0) return side > 0 ? frontRight : frontLeft;
        return side > 0 ? rearRight : rearLeft;
    }
};

}  // namespace Railway::Game
