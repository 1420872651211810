#pragma once

#include "game/Prelude.h"

namespace Railway {

/// Marks a depot building whose children, its walls and roof, vanish while the player looks at the train inside.
class DepotHangar final : public Component {
public:
    /// For every hangar, those to come included. Cheap to call every frame.
    static void SetVisible(bool value);

private:
    void OnWake() override { Apply(); }
    void Apply();

    bool shown = true;
};

}  // namespace Railway
