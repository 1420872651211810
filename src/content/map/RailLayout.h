#pragma once

#include "content/map/Alignment.h"
#include "content/map/GradeSurface.h"
#include "content/map/Place.h"
#include "content/map/SiteLayout.h"
#include "game/track/TrackCurve.h"

namespace Railway::Content {

/// A station, an industry, the depot or a passing loop, as it lies in the country.
struct Site {
    std::string id;
    SiteKind kind;
    /// On the ground between the two main tracks, at the middle of the site: z runs along the line and +x points to
    /// the site's buildings. The rails lie `RailAboveGround` above it.
    Place frame;
    int line;
    float chainage;
    float sense;  ///< +1 when the frame's z runs with the line's chainage, otherwise -1
    bool throughLoop = false;

    const SiteLayout& Layout() const { return SiteLayout::Of(kind, throughLoop); }
    /// Its levelled land.
    Area Grounds() const { return Area::Between(frame, Layout().grounds.Min(), Layout().grounds.Max()); }
};

/// The whole railway as plain data: the lines and sites of the plan worked out into nodes, curves and signals.
class RailLayout {
public:
    struct Line {
        std::string id;
        Alignment alignment;
    };
    /// A run of track parallel to a line's centre.
    struct Track {
        std::string name;
        int line;
        float offset, from, to;
        int traffic;  ///< +1 with the chainage, -1 against it, 0 both

        bool IsMain() const { return std::abs(offset) == MainTrackOffset; }
    };
    struct Node {
        Vec3 position, forward;
        int segments = 0;
    };
    /// Runs with its line's chainage. Through tracks come before the tracks that branch off them.
    struct Segment {
        std::string name;
        int startNode, endNode;
        TrackCurve curve;
        int traffic;
        int line;
        float from, to;                ///< chainages
        float startOffset, endOffset;  ///< they differ on a link between two tracks

        bool IsLink() const { return startOffset != endOffset; }
        float ChainageAt(float distance) const { return Lerp(from, to, distance / curve.Length()); }
        float DistanceAt(float chainage) const { return curve.Length() * InverseLerp(from, to, chainage); }
    };
    struct Point {
        int segment;
        float distance;
    };
    struct Structure {
        std::string id;
        StructureKind kind;
        int line;
        float from, to;
    };
    /// Where a branch line meets another, on either of the two.
    struct Junction {
        int line;
        float chainage;
    };
    struct Diamond {
        Point a, b;
    };

    GradeSurface grades;
    std::vector<Line> lines;
    std::vector<Site> sites;
    std::vector<Structure> structures;
    std::vector<Junction> junctions;
    std::vector<Track> tracks;
    std::vector<Node> nodes;
    std::vector<Segment> segments;
    std::vector<Diamond> diamonds;

    /// Throws FileError for a mistake in the plan.
    explicit RailLayout(const MapPlan& plan);

    /// At the height of the rails, facing along the line.
    Place PlaceAt(int line, float chainage, float offset = 0) const;
    /// None when no track runs there.
    std::optional<Point> Locate(int line, float chainage, float offset) const;
    /// The same by (x, z) of a site's frame.
    std::optional<Point> Locate(const Site& site, float x, float z) const;
    /// The bridge or tunnel there, if any.
    const Structure* StructureAt(int line, float chainage, float margin = 0) const;

private:
    struct Joints;

    int LineNamed(std::string_view id, std::string_view kind, std::string_view user) const;
    /// The chainage of a place that the plan puts on a line.
    float Pin(int line, Vec2 point, float tolerance, std::string_view kind, std::string_view user) const;

    void AddLine(const LinePlan& plan, Joints& joints);
    void AddSite(const SitePlan& plan, Joints& joints);
    void LayTrack(const Track& track, const std::vector<float>& joints);
    void LayLinks(const Site& site);
    void Lay(const std::string& name, int line, Vec2 start, Vec2 end, int traffic);
    int NodeAt(Vec3 position, Vec3 forward);
    void FindDiamonds();
};

}  // namespace Railway::Content
