#pragma once

#include "game/stations/PlatformCrowd.h"
#include "game/stations/Street.h"
#include "game/traffic/Pedestrian.h"
#include "game/traffic/Polyline.h"

#include <array>

namespace Railway::Game {

/// Pedestrians on the streets near the camera, who stroll to a street's end and back. Station passengers come from
/// these streets and return to them.
class CityWalkers final : public Component {
public:
    using Street = Game::Street;
    struct NearStreet {
        Street street;
        float distance = Infinity;  ///< stays infinite when there is none
    };

    std::vector<Vec3> points;                               ///< of all streets, one after another
    std::vector<int> starts;                                ///< the index of each street's first point
    std::array<int, 3> count{10, 18, 28};                   ///< people, by graphics quality
    float density = 3;                                      ///< multiplies `count`
    std::array<float, 4> timeFactor{1.1f, 1, 0.8f, 0.22f};  ///< multiplies it too, by the time of day
    float radius = 220;                                     ///< metres from the camera within which they appear

    /// A `side` of +1 or -1 counts only what lies at least a metre to that side of the platform.
    NearStreet NearestStreet(Vec3 from, const Object& platform, int side) const;
    /// Continues a way that ends on the street for a random stretch along it.
    void ExtendAlongStreet(const Street& street, std::vector<Vec3>& way) const;
    /// Takes over a passenger who has reached the street.
    void JoinStreet(const Street& street, const PlatformCrowd::Person& person);

private:
    struct Walker {
        Pedestrian figure;
        int path = 0;
        float along = 0;  ///< metres from the street's first point
        float dir = 1;
        bool passenger = false;
        float timeOutsideStation = 0;  ///< seconds
    };

    void OnStart() override;
    void OnUpdate() override;

    int LastPoint(int path) const;
    void Rescan(Vec3 camera);
    int Wanted(Vec3 camera) const;
    bool Activate(int path, Vec3 camera);
    void Step(Walker& walker, float dt) const;
    void DismissIfUnseen(Walker& walker, const Object& eye) const;

    std::vector<Polyline> streets;
    std::vector<Walker> pool;
    float scan = 0;  ///< real seconds to the next count
};

}  // namespace Railway::Game
