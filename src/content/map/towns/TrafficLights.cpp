/*
 * Puts signal posts at the junctions of main streets and gives them lamps that switch together.
 * The posts are sorted into two groups by the axis of the traffic they stop. For each group and
 * colour, a single mesh holds the lamps of all its posts, so a change of phase touches a few
 * renderers and not one per post.
 */
#include "content/map/Hues.h"
#include "content/map/Shapes.h"
#include "content/map/towns/StreetGrid.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/traffic/CityTrafficLights.h"

namespace Railway::Content {

namespace {

constexpr std::array Lights{Color::Hex(0xff3020), Color::Hex(0xffc020), Color::Hex(0x30f070)};
constexpr float TopLamp = 4.3f, LampPitch = 0.52f;  ///< metres

/// Faces -z, toward the cars that it stops.
void DrawSignalPost(LowPolyMesh& m) {
    // The pole ends at 3.3 m, inside the box, which spans about 2.9 to 4.65 m and so backs all
    // three lamps.
    m.Cylinder({}, {0, TopLamp - 1, 0}, 0.09f, Hue::Iron, 4, false);
    m.Box({0, TopLamp - LampPitch, 0}, {0.62f, 1.75f, 0.36f}, Hue::Black);
}

/// The posts of each axis, on the right of the traffic that comes into a junction.
std::array<std::vector<Place>, 2> PlacePosts(const Lot& lot, const StreetGrid& grid) {
    std::array<std::vector<Place>, 2> posts;
    const Rect outline = grid.Outline();
    for (const StreetGrid::Line& avenue : grid.avenues) {
        for (const StreetGrid::Line& street : grid.streets) {
            if (!avenue.IsMain() && !street.IsMain()) continue;
            for (int arm = 0; arm < 4; ++arm) {
                // Even arms follow the avenue, odd ones the street. With half widths of 7 and 4 m,
                // the post of arm 0 stands 7.6 m to the side and 8.5 m before the middle.
                const auto [own, other] = arm % 2 == 0 ? std::pair(avenue, street) : std::pair(street, avenue);
                const Place post = lot.At(avenue.at, street.at, 90 * static_cast<float>(arm))
                                       .At(own.halfWidth + 0.6f, -other.halfWidth - StreetGrid::CrosswalkEnd)
                                       .Frame();
                // Compares addresses, so the loop must take the avenues by reference.
                const bool fromHighway = arm % 2 == 0 && &avenue == &grid.avenues[grid.highway];
                // On an arm that leads out of the grid, the tested point lies 4.5 m outside the
                // outline, and the post is dropped. The highway goes on out there and keeps its
                // posts.
                if (fromHighway || outline.Contains(lot.Frame().Local(OnMap(post.At(0, 0, -grid.pavement)))))
                    posts[arm % 2].push_back(post);
            }
        }
    }
    return posts;
}

}  // namespace

void PutTrafficLights(const Lot& lot, const StreetGrid& grid) {
    // Placed({}) leaves the frame of the town, because the posts and the lamps drawn from them are
    // in map coordinates.
    Object& object = lot.Placed({}).Spawn("Traffic lights");
    auto& lights = object.Add<Game::CityTrafficLights>();
    // Keep the order of Lights within each axis: one index runs through these lists and
    // onMaterials.
    const std::array lists{&lights.red0, &lights.yellow0, &lights.green0,
                           &lights.red1, &lights.yellow1, &lights.green1};
    size_t list = 0;
    for (const std::vector<Place>& posts : PlacePosts(lot, grid)) {
        for (const Place& post : posts) lot.Placed(post).Structure(DrawSignalPost);
        // Starts at the top again for each axis; the lamps sit at 4.3, 3.78 and 3.26 m.
        float height = TopLamp;
        for (const Color color : Lights) {
            // All the lamps that change together are one mesh. Glowing keeps their vertices opaque.
            const auto mesh = Scenery::Bake("TrafficLamps", [&](LowPolyMesh& m) {
                for (const Place& post : posts)
                    Disc(m, post.At(0, height, -0.24f), 0.23f, -post.Forward(), Glowing(Color::White), 6);
            });
            lights.onMaterials[list] = Material::Unlit(color, "Traffic lamp");
            auto& lamps = object.AddChild("Lamps").Add<MeshRenderer>(mesh, lights.onMaterials[list]);
            lamps.shadows = ShadowCasting::Off;
            lists[list++]->push_back(&lamps);
            height -= LampPitch;
        }
    }
}

}  // namespace Railway::Content
