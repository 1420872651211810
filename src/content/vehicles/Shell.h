#pragma once

#include "content/vehicles/Bodywork.h"
#include "content/vehicles/Region.h"

namespace Railway::Content {

/// The shape of a body, as a stack of horizontal slices.
struct Loft {
    struct Level {
        float y = 0;
        float halfWidth = 0;
        float frontRake = 0;  ///< metres by which the front end stands back at this height
        float rearRake = 0;
    };
    /// An end as seen from above, from the middle outward: (share of the half width, metres that it stands back).
    using Plan = std::vector<Vec2>;

    float rear = 0, front = 0;  ///< z of the farthest points
    std::vector<Level> levels;  ///< from the bottom up
    Plan frontPlan{{1, 0}};
    Plan rearPlan{{1, 0}};
    bool doubleEnded = false;  ///< the rear repeats the front: its shape, and whatever is painted on it or cut into it
};

/// The skin of a vehicle: a loft that is painted and has windows cut into it.
///
/// Paint divides the faces instead of lying on them, so a stripe follows the nose round and never flickers. Three
/// skins are kept in step: the outside, a plainer outside for the distance, and the lining of the rooms within.
class Shell {
public:
    /// How a window is set into the wall.
    struct Frame {
        Color color;
        float width = 0;  ///< metres
        float depth = 0;  ///< metres that it reaches into the room; for windows that the player sits behind
    };

    Shell(Loft loft, Color color);

    /// Gives that part of the body an inside. Do this before cutting its windows.
    void Line(const Region& room, Color color);
    void Paint(const Region& region, Color color);
    /// Paint too fine to be seen from afar.
    void Pinstripe(const Region& region, Color color);
    void Window(const Region& pane, const Frame& frame);
    /// A window into a part that has no inside.
    void BlindWindow(const Region& pane, const Frame& frame);
    /// An opening, which from afar is closed by a door of that colour.
    void Doorway(const Region& opening, Color door);

    void Draw(Bodywork& work) const { Draw(work, work.interior); }
    /// For a body that is open to the sky, whose lining belongs in another layer.
    void Draw(Bodywork& work, LowPolyMesh& liningLayer) const;

    /// The point of the front end that is seen at (x, y) from ahead, or `proud` metres in front of it.
    Vec3 Nose(float x, float y, float proud = 0) const;
    /// The horizontal slice at a height, as far as it lies in the region.
    Outline Deck(float y, const Region& region) const;
    /// The cross-section at z, which must lie between the two noses.
    Outline Bulkhead(float z) const;
    float HalfWidth(float y) const { return LevelAt(y).halfWidth; }

private:
    struct Face {
        Outline outline;
        Vec3 normal;
        Color color;
    };
    using Skin = std::vector<Face>;

    static Skin Take(Skin& skin, const Region& region);
    /// The region, and on a double-ended body its twin.
    std::vector<Region> Occurrences(const Region& region) const;
    void Paint(Skin& skin, const Region& region, Color color) const;
    void AddReveal(const Face& pane, const Region& region, const Frame& frame);
    void AddFace(Outline outline, Color color);
    Loft::Level LevelAt(float y) const;
    Outline Ring(const Loft::Level& level) const;

    Loft loft;
    Skin bare, outside, distant, lining, glazing;
};

}  // namespace Railway::Content
