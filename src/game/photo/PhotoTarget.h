#pragma once

#include "game/Prelude.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Railway::Game {

/// Marks a landmark that a photo task asks for; its object stands at the landmark's centre. Several may share an id,
/// and a shot of any one of them counts.
class PhotoTarget final : public Component {
public:
    static constexpr float MinRadius = 1, MinMaxDistance = 10;

    std::string id;
    float radius = 10;        ///< metres that the landmark reaches round its centre; at least `MinRadius`
    float maxDistance = 300;  ///< metres beyond the radius from which a shot still counts; at least `MinMaxDistance`

    /// The two settings as a shot is judged by them, within their limits whatever was set.
    float Radius() const { return std::max(radius, MinRadius); }
    float MaxDistance() const { return std::max(maxDistance, MinMaxDistance); }

    /// Those that are enabled, in the order in which they were.
    static const std::vector<PhotoTarget*>& All();
    /// Forgets every target, for a start afresh.
    static void ResetStatics();

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Railway::Game
