#pragma once

#include "engine/render/Primitives.h"
#include "game/Prelude.h"

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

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
    std::shared_ptr<Material> smokeMaterial;  ///< none draws the smoke in a plain pale grey
    std::vector<Vec4> ponds;                  ///< x, water level, z, radius
    std::vector<Vec3> fields;                 ///< their middles, on the ground
    std::vector<int> smokeCount{4, 7, 10};    ///< chimneys that smoke at once, by graphics quality; at least one entry
    float smokeRadius = 380;                  ///< metres from the camera

private:
    static constexpr int Emitters = 10;

    struct Duck {
        Ref<Object> t;
        Vec3 c;           ///< the middle of the circle that it swims, on the water
        float r = 0;      ///< metres
        float a = 0;      ///< radians round the circle
        float speed = 0;  ///< radians a second, signed
        float phase = 0;
        int pond = -1;
    };
    struct Bird {
        Ref<Object> t, wl, wr;  ///< the bird, its left wing and its right
        Vec3 offset;            ///< its place in the flock
        float phase = 0;
    };
    struct Flock {
        std::vector<Bird> birds;
        Vec3 c;           ///< the field's middle that it circles over
        float r = 0;      ///< metres
        float a = 0;      ///< radians round the circle
        float speed = 0;  ///< radians a second, signed
        float h = 0;      ///< metres above the field
        int field = -1;
        Ref<Object> root;
    };

    void OnStart() override;
    void OnUpdate() override;

    /// A primitive without a collider, in a lit material of the colour, that casts no shadow.
    static void Part(Object& parent, std::string name, Primitive shape, Vec3 position, Vec3 scale, Color color);
    static const std::shared_ptr<Material>& Lit(Color color);
    static const std::shared_ptr<Mesh>& WingMesh();

    void MakeSmoke();
    void PlaceSmoke(Vec3 camera, bool on);
    void MakeDuck();
    void PlaceDucks(Vec3 camera, bool on);
    void AnimateDucks();
    void MakeFlock();
    void PlaceFlocks(Vec3 camera, bool on);
    void AnimateFlocks();

    std::vector<Ref<ParticleSystem>> smoke;
    std::vector<Duck> ducks;
    std::vector<Flock> flocks;
    float smokeTimer = 0, lifeTimer = 0;  ///< seconds to the next placing

    /// Kept for the life of the program, whichever component asks.
    static inline std::shared_ptr<Mesh> wingMesh;
    static inline std::map<std::tuple<float, float, float, float>, std::shared_ptr<Material>> mats;
};

}  // namespace Railway::Game
