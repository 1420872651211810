/*
 * Turns the built map into the parts that move and sound: smoke, ponds, field machines, ambient
 * sounds and people watching trains. BuildWorldLife adds a child under the map's root for each
 * subject and passes the new component to a helper, which fills its lists from the country data.
 * It reads the map's chimneys and track segments, so both have to be filled before the call.
 * PlaceSpotters also writes back to the map, by reserving the ground it uses.
 */
#include "content/map/towns/Towns.h"
#include "engine/render/Material.h"
#include "game/audio/AmbientSounds.h"
#include "game/track/RuntimeMaterials.h"
#include "game/track/TrackSegment.h"
#include "game/world/FieldMachines.h"
#include "game/world/Spotters.h"
#include "game/world/WorldLife.h"

namespace Railway::Content {

using namespace Game;

namespace {

constexpr float PuffOpacity = 2.2f;  ///< the soft disc is too faint by itself to be seen from a train
constexpr float SoundSpacing = 75, WaterSoundSpacing = 50;  ///< metres
constexpr float SpotEvery = 600, SpotSearchStep = 30;       ///< metres of track
constexpr float SpotOffset = 11, SpotRadius = 3;            ///< metres

/// Points of an area, about `spacing` apart, that pass a test.
template <class Test> void Scatter(std::vector<Vec3>& points, const Area& area, float spacing, Test test) {
    // Spread yields at least one value, so an area smaller than the spacing still gets its middle
    // tested. A side of 150 m at 75 m gives -37.5 and 37.5. The offsets turn with the area, while
    // the test is handed map coordinates.
    for (const float x : Spread(area.size.x, spacing))
        for (const float z : Spread(area.size.y, spacing))
            if (const Vec3 point = area.center.At(x, 0, z); test(OnMap(point))) points.push_back(point);
}

void PlaceSounds(const Country& country, AmbientSounds& sounds) {
    for (const Town& town : country.towns)
        Scatter(town.kind == TownKind::Village ? sounds.village : sounds.city, town.area, SoundSpacing,
                [](Vec2) { return true; });
    // The box scattered over is twice the radii, which encloses the ellipse. Dividing by the radii
    // turns the ellipse into a unit circle: with radii of 100 and 50, an offset of (60, 30) gives
    // 0.72 and stays, while (90, 40) gives 1.45 and is dropped.
    for (const ForestPlan& forest : country.plan.forests)
        Scatter(sounds.forest, {{AtHeight(forest.at, 0)}, forest.radii * 2.f}, SoundSpacing, [&](Vec2 point) {
            return LengthSquared((point - forest.at) / forest.radii) < 1 && !country.IsBuiltUp(point);
        });
    // The grid covers the whole country at 50 m, and a point is kept within 12.5 m of water.
    Scatter(sounds.water, {{}, country.extent.Size()}, WaterSoundSpacing,
            [&](Vec2 point) { return country.NearestWater(point).distance < WaterSoundSpacing / 4; });
}

void PlaceFieldWork(const Country& country, FieldMachines& machines, WorldLife& life) {
    // The crop is stored as a plain number below, so the two enumerations must keep the same
    // values.
    static_assert(static_cast<int>(Crop::Wheat) == FieldMachines::Wheat &&
                  static_cast<int>(Crop::Meadow) == FieldMachines::Meadow);
    for (const Field& field : country.fields) {
        // `fields` and `kinds` are parallel lists: an entry must go into both, or the later kinds
        // belong to the wrong fields.
        machines.fields.emplace_back(field.rect.Min(), field.rect.Max());
        machines.kinds.push_back(static_cast<int>(field.crop));
        life.fields.push_back(country.OnGround(field.rect.Center()));
    }
}

/// Open, even ground on the driver's right, about as high as the rails.
bool SuitsSpotters(const MapBuild& map, Vec3 ground, Vec3 rails) {
    const Country& country = map.country;
    const Vec2 point = OnMap(ground);
    return country.IsClear(point, SpotRadius) && !map.cover.IsReserved(point) && !country.IsBuiltUp(point) &&
           country.SlopeAt(point) < 0.2f && std::abs(ground.y - rails.y) < 3.5f &&
           !country.StructureAt(country.NearestTrack(point));
}

void PlaceSpotters(MapBuild& map, Spotters& spotters) {
    const RailLayout& railway = map.country.railway;
    // The fixed seed gives the same spotters each time the same map is built.
    RandomGenerator random(1);
    for (const RailLayout::Track& track : railway.tracks) {
        if (!track.IsMain()) continue;
        // A rejected place costs 30 m. After a success the 600 m are added to the loop's own step,
        // so the next try is 630 m on.
        for (float chainage = track.from; chainage < track.to; chainage += SpotSearchStep) {
            const Place rails = railway.PlaceAt(track.line, chainage, track.offset);
            const Vec3 ground = map.country.OnGround(OnMap(rails.At(Sign(track.offset) * SpotOffset, 0, 0)));
            const auto nearest = railway.Locate(track.line, chainage, track.offset);
            if (!nearest || !SuitsSpotters(map, ground, rails.position)) continue;
            // The height is flattened out of the direction, so that the spotters stand upright
            // even where the rails are higher or lower than they are.
            spotters.spots.push_back({ground, Normalized(Flat(rails.position - ground)), random.Range(1, 5),
                                      map.segments[nearest->segment], nearest->distance});
            // Reserves a square of 12 m, which SuitsSpotters then turns down when another track is
            // searched past the same ground.
            map.cover.Reserve({{ground}, Vec2(4 * SpotRadius)});
            chainage += SpotEvery;
        }
    }
}

}  // namespace

void BuildWorldLife(MapBuild& map) {
    const Country& country = map.country;
    auto& life = map.root.AddChild("World life").Add<WorldLife>();
    auto& machines = map.root.AddChild("Field machines").Add<FieldMachines>();
    // Smoke and dust share one material. The tint goes on a copy, so other users of the soft
    // particles keep theirs.
    life.smokeMaterial = machines.dustMaterial =
        RuntimeMaterials::Tint(RuntimeMaterials::SoftParticles()->Copy("Puffs"), Color::White.WithAlpha(PuffOpacity));
    life.chimneys = map.chimneys;
    for (const Pond& pond : country.ponds) life.ponds.emplace_back(pond.center, pond.radius);
    PlaceFieldWork(country, machines, life);
    PlaceSounds(country, map.root.AddChild("Ambient sounds").Add<AmbientSounds>());
    PlaceSpotters(map, map.root.AddChild("Spotters").Add<Spotters>());
}

}  // namespace Railway::Content
