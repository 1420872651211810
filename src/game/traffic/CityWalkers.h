#pragma once
// PROVISIONAL

#include "engine/base/Random.h"
#include "game/stations/PlatformCrowd.h"
#include "game/stations/Street.h"

namespace Railway::Game {

/// Pedestrians on the streets of the towns. Station passengers come from these streets and return to them.
class CityWalkers final : public Component {
public:
    using Street = Game::Street;
    struct NearStreet {
        Street street;
        float distance = Infinity;  ///< stays infinite when there is none
    };

    std::vector<Vec3> points;  ///< of all streets, one after another
    std::vector<int> starts;   ///< the index of each street's first point

    /// A `side` of +1 or -1 counts only what lies at least a metre to that side of the platform.
    NearStreet NearestStreet(Vec3 from, const Object& platform, int side) const {
        NearStreet nearest;
        for (int path = 0; path < std::ssize(starts); ++path) {
            for (int segment = starts[path]; segment < LastPoint(path); ++segment) {
                const Vec3 start = points[segment], span = points[segment + 1] - start;
                if (LengthSquared(span) < 0.001f) continue;
                const Vec3 point = start + span * Clamp01(Dot(from - start, span) / LengthSquared(span));
                const float distance = Distance(from, point);
                if (distance >= nearest.distance) continue;
                if (side == 0 || platform.InverseTransformPoint(point).x * side >= 1)
                    nearest = {{path, segment, point}, distance};
            }
        }
        return nearest;
    }

    /// Continues a way that ends on the street for a random stretch along it.
    void ExtendAlongStreet(const Street& street, std::vector<Vec3>& way) const {
        const int first = starts[street.path], last = LastPoint(street.path);
        int step = Random::Chance(0.5f) ? -1 : 1;
        int target = street.segment + (step > 0);
        if ((target == first || target == last) && Distance(points[target], street.point) < 8) {
            step = -step;
            target += step;
        }
        for (float left = Random::Range(12.f, 42.f); left > 0 && target >= first && target <= last; target += step) {
            const Vec3 from = way.back();
            way.push_back(MoveTowards(from, points[target], left));
            left -= Distance(from, points[target]);
        }
    }

    /// Takes over a passenger who has reached the street.
    void JoinStreet(const Street&, const PlatformCrowd::Person& person) { person.t->Destroy(); }

private:
    int LastPoint(int path) const {
        return (path + 1 < std::ssize(starts) ? starts[path + 1] : static_cast<int>(points.size())) - 1;
    }
};

}  // namespace Railway::Game
