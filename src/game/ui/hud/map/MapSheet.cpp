#include "game/ui/hud/map/MapSheet.h"

#include "game/traffic/RouteGuide.h"

namespace Railway::Game {
namespace {

constexpr float TrackOutline = 2.5f;  ///< how much wider than the track's line
constexpr Color RouteOutlineColor{0.1f, 0.06f, 0, 0.9f};
constexpr float PulseRate = 6;  ///< radians a second
constexpr float PulseDepth = 0.25f, PulseScale = 1.4f;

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
    player = Ui::Picture(parent, "Player", At::Center({}, Vec2(strokes.arrow)), MakeArrow()).Frame();
}

SpritePtr MapSheet::MakeCircle() {
    return Sprite::FromSvg(R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">
        <circle cx="16" cy="16" r="15.5" fill="#0d0d0d"/><circle cx="16" cy="16" r="13" fill="#fff"/></svg>)");
}

SpritePtr MapSheet::MakeArrow() {
    return Sprite::FromSvg(R"(<svg xmlns="http://www.w3.org/2000/svg" width="48" height="48" viewBox="0 0 48 48">
        <path d="M24 6 39 41 24 32 9 41Z" stroke="#141418" stroke-width="9" stroke-linejoin="round"/>
        <path d="M24 6 39 41 24 32 9 41Z" stroke="#fff" stroke-width="5.5" stroke-linejoin="round"/>
        <path d="M24 6 39 41 24 32 9 41Z" fill="#ff4033"/><path d="M24 6 39 41 24 32Z" fill="#d92a20"/></svg>)");
}

void MapSheet::SetView(const Rect& value) {
    view = value;
    image->SetUvRect(view);
    for (const auto& layer : {tracksOutline, tracks, routeOutline, route}) layer->SetView(view);
}

void MapSheet::FollowRoute() {
    if (std::exchange(routeVersion, RouteGuide::Version()) == RouteGuide::Version()) return;
    const auto lines = std::make_shared<std::vector<MapLine>>();
    lines->push_back(picture.ToLine(RouteGuide::Points()));
    routeOutline->SetLines(lines);
    route->SetLines(lines);
}

void MapSheet::ShowPlayer(Vec2 at, float heading) {
    player->SetAnchors(at).SetRotation(-heading);
}

float MapSheet::Pulse(const std::string& factoryId) {
    if (factoryId != RouteGuide::TargetId()) return 1;
    return (1 + PulseDepth * std::sin(PulseRate * Time::RealNow())) * PulseScale;
}

}  // namespace Railway::Game
