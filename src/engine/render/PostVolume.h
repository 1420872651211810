#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace Engine {

struct Bloom {
    float threshold = 0.95f;  ///< what is brighter than this glows
    float intensity = 0.8f;
    float clamp = 3;  ///< nothing counts as brighter than this
};

struct ColorAdjustments {
    float postExposure = 0;  ///< stops
    float contrast = 0;      ///< -100..100
    float saturation = 0;    ///< -100..100
    Color colorFilter = Color::White;

    bool operator==(const ColorAdjustments&) const = default;
};

/// The effects that are laid over a finished picture.
struct PostProfile {
    std::string name;
    std::optional<Bloom> bloom;
    std::optional<ColorAdjustments> colorAdjustments;
};

/// Applies a profile, while it is running, to every camera with `postProcessing`. Each effect comes from the volume
/// of the highest priority that has it.
class PostVolume final : public Component {
public:
    float priority = 0;
    std::shared_ptr<PostProfile> profile;

    /// What the running volumes add up to.
    static PostProfile Effective();

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
