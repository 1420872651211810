#pragma once

#include "content/map/MapPlan.h"

#include <optional>

namespace Railway::Content {

inline constexpr float MainTrackOffset = 2.25f;  ///< metres from a line's centre to each of its two tracks
inline constexpr float RailAboveGround = 0.6f;   ///< metres
inline constexpr float PlatformGap = 1.75f;      ///< metres from a track's axis to the edge of its platform
inline constexpr float PlatformLength = 200;     ///< metres of slab, centred on the site

/// The tracks of one kind of site, in its own frame: z runs along the line and +x points to its buildings, so that the
/// main track at +x always carries trains toward +z.
struct SiteLayout {
    /// A track beside the main line. An end that no link continues gets a buffer stop.
    struct Siding {
        float x, from, to;
        int traffic = 0;  ///< +1 toward +z, -1 the other way, 0 both
    };
    /// An S-bend from one track to another, between two (x, z).
    struct Link {
        Vec2 from, to;
    };
    /// Room for a platform.
    struct Platform {
        float x, width;
        int trackSide;  ///< where its track lies: +1 toward +x, -1 toward -x, 0 on both sides
    };

    std::string_view sidingName;  ///< added to the names of its sidings' segments, by which routes avoid them
    float levelRadius = 0;        ///< metres around its centre in which the rails are level
    std::vector<Siding> sidings;
    std::vector<Link> links;
    std::vector<float> servedTracks;  ///< x of each track that has a zone
    std::vector<Platform> platforms;
    Rect grounds;                       ///< the levelled land: x, and z as y
    std::optional<float> footCrossing;  ///< z; beyond the end of the -x platform at which its trains draw in
    int limitKmh = 0;                   ///< on its sidings, and on the main line where that is served; 0 for none

    static constexpr float ZoneHalfLength = 100;
    static constexpr float StandingRoom = 125;  ///< metres each way from the centre without a switch or a joint
    /// Metres past the end of a stop's platform where the cab of a train that is served there may stand: as far as the
    /// lesson holds its train at the lake, as its car leaves the platform, and short of the starter, where a train
    /// waits for the line ahead to clear. The starter cannot stand much farther out: a train that waits at it would
    /// come into the watch over the crossover by which the trains that turned back rejoin the track.
    static constexpr float CabReach = 31;

    /// `throughLoop` only matters to an industry: see `SitePlan`.
    static const SiteLayout& Of(SiteKind kind, bool throughLoop = false);

    /// The z of its first and its last switch, or of the ends of its platform tracks.
    Vec2 Reach() const;
};

}  // namespace Railway::Content
