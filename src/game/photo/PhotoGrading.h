#pragma once

#include "engine/render/PostVolume.h"
#include "game/Prelude.h"

namespace Engine {
class Camera;
}

namespace Railway::Game {

/// The player's adjustments to the picture, all on top of how the game looks anyway.
struct Grade {
    float brightness = 0;  ///< the share by which the colour filter is raised
    float contrast = 0;    ///< -100..100
    float saturation = 0;  ///< -100..100
    float exposure = 0;    ///< stops
    float distance = 0;    ///< metres to which the world is drawn; 0 for the player's setting

    /// Whether the colours are left as they are.
    bool IsNeutral() const;
    ColorAdjustments Over(const ColorAdjustments& base) const;
};

/// Shows a `Grade` through the photo camera, by a volume that outranks the game's own.
class PhotoGrading {
public:
    Grade grade;  ///< kept from visit to visit, never saved; call `Apply` after a change

    explicit PhotoGrading(Object& parent);

    void GradingEnter(Camera& camera);
    void GradingExit();
    void Apply();

    /// Metres.
    float CurrentPhotoDistance() const;

private:
    Ref<PostVolume> volume;
    ColorAdjustments base;
};

}  // namespace Railway::Game
