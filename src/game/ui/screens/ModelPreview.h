#pragma once

#include "engine/render/Environment.h"
#include "game/Prelude.h"

#include <deque>
#include <map>
#include <optional>

namespace Engine {
class Camera;
class RenderTexture;
class Texture;
}  // namespace Engine

namespace Railway {
enum class RailCarType;
}

namespace Railway::Game {

struct LocomotiveDefinition;
struct VehicleDefinition;
struct WagonDefinition;

/// A photo studio far below the map that takes the pictures of vehicles for the menus.
///
/// A caller gets its texture at once, and the picture appears in it a few frames later: the studio shoots one model a
/// frame, so that a screen full of cards does not stall. Pictures are kept for the run.
class ModelPreview final : public Component {
public:
    Vec3 studioPosition{0, -20000, 0};
    int width = 320;  ///< pixels of every picture, at least 64
    int height = 220;
    Color background = Color::Clear;
    /// From the model to the camera. The vehicles face +z, so this sees one from its right and rear.
    Vec3 viewDirection{1, 0.45f, -1.5f};

    /// Made on first use.
    static ModelPreview& Instance();
    /// Pictures are still being taken, and their models must stay loaded.
    static bool Busy();

    /// None for no definition.
    static std::shared_ptr<Texture> For(const std::shared_ptr<const LocomotiveDefinition>& definition);
    static std::shared_ptr<Texture> For(const std::shared_ptr<const WagonDefinition>& definition);

private:
    struct Sitting {
        std::shared_ptr<const VehicleDefinition> definition;
        bool loco = false;
        RailCarType type{};  ///< of the box that stands in for a missing model
        std::shared_ptr<RenderTexture> picture{};
    };

    /// The scene's own lighting, put aside while the studio's camera draws.
    struct SceneLighting {
        AmbientLight ambient;
        bool fog = false;
        Ref<Light> sun;
        float sunIntensity = 0;
        Color sunColor;
    };

    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    std::shared_ptr<Texture> Get(const std::string& key, Sitting sitting);
    void Shoot(const Sitting& sitting);
    void Develop();
    Object& BuildModel(const Sitting& sitting) const;
    void PlaceStudioLights(Vec3 centre, float radius, Vec3 eye) const;
    void OnBeginCamera(Camera& camera);
    void OnEndCamera(Camera& camera);

    static inline Ref<ModelPreview> instance;

    std::map<std::string, std::shared_ptr<RenderTexture>> cache;
    std::deque<Sitting> queue;
    std::shared_ptr<RenderTexture> work;           ///< multisampled, and shared by all the shots
    std::shared_ptr<RenderTexture> currentTarget;  ///< waits for the picture of `current`
    Ref<Object> current;
    Ref<Camera> cam;
    Ref<Light> keyLight, fillLight;
    std::optional<SceneLighting> saved;
};

}  // namespace Railway::Game
