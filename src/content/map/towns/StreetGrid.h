#pragma once

#include "content/map/towns/Settlement.h"

namespace Railway::Content {

/// The streets of a town, in the frame of its station: avenues run along the railway and streets away from it.
struct StreetGrid {
    static constexpr float RoadwayHeight = 0.13f, PavementHeight = 0.25f;  ///< metres above the ground
    static constexpr float MainHalfWidth = 7;                              ///< metres
    static constexpr float CrosswalkEnd = 4.5f, StopLine = 5.5f;           ///< metres from the edge of a junction

    struct Line {
        float at;         ///< x of an avenue, z of a street
        float halfWidth;  ///< metres from the middle to the kerb

        /// Has room for a tram, trees, and lights at its junctions.
        bool IsMain() const { return halfWidth >= MainHalfWidth; }
    };

    std::vector<Line> avenues, streets;
    float pavement;  ///< metres wide
    size_t highway;  ///< the avenue that leaves the town at both ends
    /// The z at which the highway meets the country roads; 0 when it is itself a country road.
    float highwayEnd = 0;

    /// The building land that lies beyond an avenue and a street.
    Rect Block(size_t avenue, size_t street) const;
    /// To the backs of the outermost pavements.
    Rect Outline() const;

    /// Roadways, markings, pavements, lamps and trees, with their traffic and their walkers.
    void Lay(Settlement& town) const;
    /// Lines the outside of the outermost streets.
    void Encircle(Settlement& town, const Developer& developer) const;
};

/// At every junction of a main street. There can be only one set on the map.
void PutTrafficLights(const Lot& lot, const StreetGrid& grid);
/// A ring line down the middle of four main streets, with its stops, wires and trams.
void BuildTramway(const Lot& lot, const StreetGrid& grid, Rect ring);

}  // namespace Railway::Content
