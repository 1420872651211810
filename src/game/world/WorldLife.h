#pragma once

#include "game/world/Wildlife.h"

#include <array>
#include <memory>

namespace Engine {
class Material;
class ParticleSystem;
}  // namespace Engine

namespace Railway::Game {

/// The small signs of life round the camera: smoke from the nearest chimneys except by day, and, except at night,
/// ducks on the nearest pond and flocks over the fields. All of it comes from small pools that follow the camera.
class WorldLife final : public Component {
public:
    std::vector<Vec3> chimneys;               ///< their tops
    std::shared_ptr<Material> smokeMaterial;  ///< none is `RuntimeMaterials::SoftParticles`
    std::vector<Vec4> ponds;                  ///< x, water level, z, radius
    std::vector<Vec3> fields;                 ///< their middles, on the ground
    std::array<int, 3> smokeCount{4, 7, 10};  ///< chimneys that smoke at once, by graphics quality; at most 10
    float smokeRadius = 380;                  ///< metres from the camera

private:
    void OnStart() override;
    void OnUpdate() override;

    std::vector<Vec3> NearestChimneys(Vec3 camera, size_t count) const;
    void PlaceSmoke(Vec3 camera, bool on);
    void PlaceDucks(Vec3 camera, bool on);
    void PlaceFlocks(Vec3 camera, bool on);

    std::array<Ref<ParticleSystem>, 10> smoke;
    std::vector<Duck> ducks;
    std::vector<Flock> flocks;
    float smokeTimer = 0, lifeTimer = 0;  ///< seconds to the next placing
};

}  // namespace Railway::Game
