/*
 * Builds a map as a stack of canvas layers and keeps them on one view rectangle. SetView hands the
 * view to the land and the line layers, while the player's arrow sits at anchors that the caller
 * supplies, so a changed view needs a fresh Locate and ShowPlayer. The guided route is polled by
 * version and replaced as a whole. The disc and arrow pictures are computed here pixel by pixel.
 */
#include "game/ui/hud/map/MapSheet.h"

#include "game/traffic/RouteGuide.h"

#include <algorithm>

namespace Railway::Game {
namespace {

constexpr float TrackOutline = 2.5f;  ///< how much wider than the track's line
constexpr Color RouteOutlineColor{0.1f, 0.06f, 0, 0.9f};
constexpr float PulseRate = 6;  ///< radians a second
constexpr float PulseDepth = 0.25f, PulseScale = 1.4f;
constexpr float RimWidth = 3, RimGrey = 0.05f;  ///< of the disc
constexpr Color ArrowColor{1, 0.25f, 0.2f, 1};

MapTrackGraphic& AddLayer(UiParent parent, std::string name, Color color, float width, const MapLines& lines = {}) {
    auto& layer = Ui::Node(parent, std::move(name)).Owner().Add<MapTrackGraphic>(width);
    layer.SetColor(color).SetHitTarget(false);
    layer.SetLines(lines);
    return layer;
}

}  // namespace

MapSheet::MapSheet(UiParent parent, const MapPicture& shown, const MapSettings& settings, const Strokes& strokes)
    : picture(shown) {
    image = Ui::Make<UiRawImage>(parent, "Map").SetTexture(picture.tex);
    tracksOutline =
        AddLayer(parent, "Tracks", settings.trackOutlineColor, strokes.track + TrackOutline, picture.trackLines);
    tracks = AddLayer(parent, "Tracks", settings.trackColor, strokes.track, picture.trackLines);
    routeOutline = AddLayer(parent, "Route", RouteOutlineColor, strokes.routeOutline);
    route = AddLayer(parent, "Route", settings.routeColor, strokes.route);
    markers = Ui::Node(parent, "Markers");
    player = Ui::Picture(markers, "Icon", At::Center({}, Vec2(strokes.arrow)), picture.arrow).Frame();
}

// Distances are taken from pixel centres. At size 32 the radius is 16: white up to 13, rim beyond,
// opaque up to 15, then fading to nothing at 16, so a distance of 15.4 has alpha 0.6.
SpritePtr MapSheet::MakeCircle(int size) {
    const float r = static_cast<float>(size) / 2;
    return Sprite::Generate(size, size, [r](int x, int y) {
        const float d = Length(Vec2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f) - Vec2(r));
        if (d > r) return Color(0, 0, 0, 0);
        const float grey = d <= r - RimWidth ? 1 : RimGrey;
        return Color(grey, grey, grey, d <= r - 1 ? 1 : r - d);
    });
}

// Two triangles share the edge from tip to notch, which leaves the gap between the lower corners
// empty. At size 48 the tip is at (24, 46) and the notch at (24, 14.4).
SpritePtr MapSheet::MakeArrow(int size) {
    const float s = static_cast<float>(size);
    const Vec2 tip(s / 2, s - 2), notch(s / 2, 0.3f * s), left(0.12f * s, 3), right(0.88f * s, 3);
    return Sprite::Generate(size, size, [=](int x, int y) {
        const Vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
        return InTri(p, tip, left, notch) || InTri(p, tip, notch, right) ? ArrowColor : Color(0, 0, 0, 0);
    });
}

// Inside means that the three cross products do not differ in sign, so the corners may run either
// way round. A zero counts as neither sign, which takes in the edges.
bool MapSheet::InTri(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    const float c1 = Cross(p, a, b), c2 = Cross(p, b, c), c3 = Cross(p, c, a);
    return !(std::min({c1, c2, c3}) < 0 && std::max({c1, c2, c3}) > 0);
}

float MapSheet::Cross(Vec2 p, Vec2 a, Vec2 b) {
    return (p.x - b.x) * (a.y - b.y) - (a.x - b.x) * (p.y - b.y);
}

void MapSheet::SetView(const Rect& value) {
    view = value;
    image->SetUvRect(view);
    for (const auto& layer : {tracksOutline, tracks, routeOutline, route}) layer->SetView(view);
}

void MapSheet::FollowRoute() {
    // The exchange stores the new version while comparing the old one, so an unchanged route costs
    // no new list.
    if (std::exchange(routeVersion, RouteGuide::Version()) == RouteGuide::Version()) return;
    const auto lines = std::make_shared<std::vector<MapLine>>();
    // Fewer than two points make no line; the empty list then clears the route that was drawn.
    if (RouteGuide::Points().size() > 1) lines->push_back(picture.ToLine(RouteGuide::Points()));
    routeOutline->SetLines(lines);
    route->SetLines(lines);
}

void MapSheet::ShowPlayer(Vec2 at, float heading) {
    player->SetAnchors(at).SetRotation(-heading);
}

float MapSheet::Pulse(const std::string& factoryId) {
    if (factoryId != RouteGuide::TargetId()) return 1;
    // Swings between 1.05 and 1.75, about once a second.
    return (1 + PulseDepth * std::sin(PulseRate * Time::RealNow())) * PulseScale;
}

}  // namespace Railway::Game
