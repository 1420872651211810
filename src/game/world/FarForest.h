#pragma once

#include "game/Prelude.h"

#include <vector>

namespace Engine {
class LodGroup;
}

namespace Railway::Game {

/// Cheap patches of crowns that stand in for forests beyond the tree distance, while trees are not instanced.
///
/// A patch's first level of detail is empty and its second holds the crowns, so it appears as the camera leaves.
class FarForest final : public Component {
public:
    static inline Ref<FarForest> Instance;

    std::vector<Ref<LodGroup>> groups;

    void SetVisible(bool on);
    /// Shows the patches between two distances, in metres.
    void Apply(float near, float far);

private:
    void OnWake() override { Instance = this; }

    float appliedNear = -1, appliedFar = -1, appliedBias = -1;
    bool visible = true;
};

}  // namespace Railway::Game
