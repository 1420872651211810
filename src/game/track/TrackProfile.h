#pragma once

#include "game/Prelude.h"

#include <memory>
#include <vector>

namespace Engine {
class Material;
}

namespace Railway {

/// The cross-section, the materials and the mesh density of procedural track.
///
/// Lengths are in metres. Heights count from the top of the rails, which lies on the segment's curve.
struct TrackProfile {
    std::shared_ptr<Material> railMaterial;
    std::shared_ptr<Material> sleeperMaterial;
    std::shared_ptr<Material> ballastMaterial;

    float gauge = 1.52f;  ///< between the inner faces of the rail heads
    float railHeight = 0.18f;
    float railHeadWidth = 0.075f;
    float railHeadHeight = 0.045f;
    float railWebWidth = 0.018f;
    float railFootWidth = 0.15f;
    float railFootHeight = 0.03f;
    bool simpleBoxRail = false;  ///< one plain box instead of head, web and foot

    float sleeperLength = 2.75f;  ///< across the track
    float sleeperWidth = 0.25f;   ///< along the track
    float sleeperHeight = 0.18f;
    float sleeperSpacing = 0.55f;  ///< wished for; fitted to each segment so that joins show no gap

    float ballastTopWidth = 3.4f;
    float ballastBottomWidth = 5.2f;
    float ballastHeight = 0.4f;
    float sleeperEmbed = 0.1f;  ///< how deep the sleepers sit in the ballast

    float railUvLength = 2;         ///< one texture repeat along the rails
    float ballastUvLength = 2;      ///< one texture repeat along and across the ballast
    float maxBendAngle = 2;         ///< degrees between neighbouring cross-sections
    float maxStepLength = 4;        ///< between cross-sections on a straight
    float fineSamplesPerMeter = 4;  ///< of the walk that measures a curve
    float switchSleeperSkip = 6;    ///< left bare on all but a switch's first branch, so that sleepers do not overlap

    /// Raised by `Validate`; a network then rebuilds all its track.
    Event<> Changed;

    /// The game's own track, with its materials.
    static std::shared_ptr<TrackProfile> CreateDefault();

    /// From the track's axis to the middle of each rail.
    float RailOffset() const { return gauge / 2 + railHeadWidth / 2; }
    /// Where the feet of the rails stand.
    float SleeperTopY() const { return -railHeight; }
    float BallastTopY() const { return -railHeight - sleeperHeight + sleeperEmbed; }
    /// In sub-mesh order: rail, sleeper, ballast.
    std::vector<std::shared_ptr<Material>> GetMaterials() const {
        return {railMaterial, sleeperMaterial, ballastMaterial};
    }

    /// Call after an edit: brings the sizes into a shape that can be built, and raises `Changed`.
    void Validate();
};

}  // namespace Railway
