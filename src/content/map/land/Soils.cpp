/*
 * Decides which soil covers each point of the country and how each soil looks. `SowFields` paints
 * the fields into the ground cover, and `SoilAt` returns such paint before it considers anything
 * else, so the fields must be sown before soils are asked for. Unpainted points are judged by
 * their distance to water, tracks and roads, then by forest, and what remains becomes meadow.
 */
#include "content/map/land/Soils.h"

#include "content/map/land/Land.h"
#include "engine/base/Noise.h"

namespace Railway::Content {

namespace {

constexpr float BeachWidth = 7, WaterMeadowWidth = 45;  ///< metres
constexpr float VergeWidth = 4.4f;                      ///< metres from a track's axis
// Strips without tall grass, which would grow through the ballast and the roadway.
constexpr float LinesideWidth = 6, RoadsideWidth = 3;  ///< metres
constexpr float MeadowSize = 120, PatchSize = 37;      ///< metres

Soil Meadow(Vec2 point, bool moist) {
    const float growth = PerlinNoise(point.x / MeadowSize + 310, point.y / MeadowSize + 170) +
                         0.35f * (PerlinNoise(point.x / PatchSize + 510, point.y / PatchSize + 270) - 0.5f) +
                         (moist ? 0.12f : 0);
    return growth < 0.36f   ? Soil::DryGrass
           : growth < 0.55f ? Soil::Grass
           : growth < 0.62f ? Soil::Flowers
                            : Soil::LushGrass;
}

}  // namespace

std::vector<GroundLayer> SoilLayers() {
    // Indexed by the value of the soil, so a soil that is added to the enumeration keeps a default
    // layer until it is set here.
    std::vector<GroundLayer> layers(static_cast<size_t>(Soil::Count));
    const auto set = [&](Soil soil, GroundLayer layer) { layers[static_cast<size_t>(soil)] = layer; };
    // The layer is a copy, so its furrows can be turned between the two calls; both directions
    // otherwise look alike.
    const auto setField = [&](Soil alongX, Soil alongZ, GroundLayer layer) {
        layer.furrows = Furrows::AlongX;
        set(alongX, layer);
        layer.furrows = Furrows::AlongZ;
        set(alongZ, layer);
    };
    set(Soil::Grass, {.color = Color::Hex(0x74AB48), .grass = 0.6f, .flowers = 0.03f});
    set(Soil::LushGrass, {.color = Color::Hex(0x63A244), .grass = 0.8f, .grassHeight = 0.55f});
    set(Soil::DryGrass, {.color = Color::Hex(0x8BB24F), .grass = 0.5f, .flowers = 0.02f});
    set(Soil::Flowers, {.color = Color::Hex(0x6DA746), .grass = 0.9f, .flowers = 0.35f});
    set(Soil::Lawn, {.color = Color::Hex(0x6FA847)});
    set(Soil::ForestFloor, {.color = Color::Hex(0x4C8640), .grass = 0.25f, .grassHeight = 0.6f});
    set(Soil::Sand, {.color = Color::Hex(0xE0CF9A)});
    set(Soil::Riverbed, {.color = Color::Hex(0x9DAA85)});
    set(Soil::Verge, {.color = Color::Hex(0x9A9A68)});
    set(Soil::Gravel, {.color = Color::Hex(0xA8A294)});
    set(Soil::Earth, {.color = Color::Hex(0x9A7C55)});
    set(Soil::Cinders, {.color = Color::Hex(0x5E5A58)});
    set(Soil::Concrete, {.color = Color::Hex(0xB4B3AD)});
    set(Soil::Ore, {.color = Color::Hex(0xA5674A)});
    set(Soil::Sawdust, {.color = Color::Hex(0xCDB07A)});
    setField(Soil::PloughlandAlongX, Soil::PloughlandAlongZ, {.color = Color::Hex(0x8A6240), .furrowDepth = 0.5f});
    setField(Soil::WheatAlongX, Soil::WheatAlongZ,
             {.color = Color::Hex(0xE0BC55), .grass = 1, .grassHeight = 0.8f, .furrowDepth = 0.2f});
    setField(Soil::HayAlongX, Soil::HayAlongZ,
             {.color = Color::Hex(0x9CC052), .grass = 0.4f, .grassHeight = 0.3f, .furrowDepth = 0.16f});
    return layers;
}

// The first rule that fits wins, so the order of the tests is the order of precedence.
Soil SoilAt(const Country& country, const GroundCover& cover, const Woodland& woodland, Vec2 point) {
    if (const Soil painted = cover.PaintAt(point); painted != Soil::Wild) return painted;
    const float toWater = country.NearestWater(point).distance;
    // The distance is negative inside the water: sand runs from 7 m ashore to 7 m out, and the
    // riverbed begins beyond that.
    if (toWater < BeachWidth) return toWater < -BeachWidth ? Soil::Riverbed : Soil::Sand;

    const Nearby track = country.NearestTrack(point);
    // Where the track runs on a structure, the point falls through to the next test and becomes
    // lawn, as it is also within `LinesideWidth`.
    if (track.distance < VergeWidth && !country.StructureAt(track)) return Soil::Verge;
    if (track.distance < LinesideWidth || country.NearestRoad(point).distance < RoadsideWidth ||
        cover.IsReserved(point))
        return Soil::Lawn;
    // Forest floor keeps 13.2 m from the track's axis; nearer points in the forest become meadow.
    if (woodland.IsForest(point) && track.distance > 3 * VergeWidth) return Soil::ForestFloor;
    return Meadow(point, toWater < WaterMeadowWidth);
}

void SowFields(MapBuild& map) {
    // The rows must follow the order of the crops, whose value picks the row.
    constexpr Soil Soils[][2]{{Soil::PloughlandAlongX, Soil::PloughlandAlongZ},
                              {Soil::WheatAlongX, Soil::WheatAlongZ},
                              {Soil::HayAlongX, Soil::HayAlongZ}};
    // Furrows run along the longer side: a field of 80 by 200 m takes the second column, along z,
    // and a square one the first.
    for (const Field& field : map.country.fields)
        map.cover.Paint({{AtHeight(field.rect.Center(), 0)}, field.rect.Size()},
                        Soils[static_cast<size_t>(field.crop)][field.rect.height > field.rect.width]);
}

}  // namespace Railway::Content
