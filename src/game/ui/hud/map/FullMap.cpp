/*
 * Lays the whole world over the screen and lets the player choose a target on it. The constructor
 * builds root, paper, sheet and labels in that order, each resting on the one before, and SetSites
 * adds an icon and a label for each site. Update moves the arrow and pulses the icons on each
 * call, but rewrites and rearranges the labels only when labelTimer runs out. Setting that timer
 * to 0 is how the other methods ask for fresh labels. Taps go through RouteGuide, which holds the
 * chosen target, and may start the Autopilot.
 */
#include "game/ui/hud/map/FullMap.h"

#include "engine/base/Format.h"
#include "game/core/RailwayGame.h"
#include "game/economy/FactoryService.h"
#include "game/localisation/Loc.h"
#include "game/localisation/LocalizedText.h"
#include "game/track/CargoStation.h"
#include "game/traffic/RouteGuide.h"
#include "game/trains/Autopilot.h"
#include "game/trains/TrainInteraction.h"
#include "game/ui/hud/HudText.h"
#include "game/ui/hud/map/LabelPlacement.h"
#include "game/ui/kit/GameIcons.h"
#include "game/ui/kit/UiKit.h"
#include "game/ui/kit/Widgets.h"

namespace Railway::Game {
namespace {

constexpr Color PanelColor{0, 0, 0, 0.82f};
constexpr Color CloseColor{0.5f, 0.18f, 0.18f, 1};
constexpr Color HintColor{1, 0.9f, 0.55f, 1};
constexpr Color LegendColor{0.05f, 0.07f, 0.1f, 0.9f};
constexpr Color LabelOutline{0, 0, 0, 0.85f};
constexpr float LabelInterval = 1;  ///< real seconds
constexpr float ArrowSize = 34, PlainIconSize = 26;
// LabelSize serves only until ArrangeLabels first gives the label a box measured from its text.
constexpr Vec2 LabelSize{320, 52}, SmallestLabel{40, 20}, LabelPadding{6, 2};
constexpr Vec2 LegendSize{260, 340};
constexpr float LegendPitch = 40;

struct LegendRow {
    SpritePtr sprite;  ///< none for a bar of colour
    Color color;
    const char* key;
};

UiText& Caption(UiParent parent, std::string name, int size, Anchor align, const std::string& key) {
    UiText& text = UiKit::MakeText(parent, std::move(name), nullptr, size, align);
    text.Owner().Add<LocalizedText>(key);
    return text;
}

UiRect& BuildRoot(UiParent parent, float topInset) {
    UiRect& root = UiKit::Panel(parent, "FullMap", PanelColor);
    UiKit::Place(root, {0, 0}, {1, 1}, {0, 0}, {0, -topInset});
    return root;
}

/// The largest rect of the world's shape that the area holds, in its middle.
UiRect& BuildPaper(UiParent root, Vec2 worldSize) {
    UiRect& area = Ui::Node(root, "Area");
    UiKit::Place(area, {0, 0}, {1, 1}, {40, 50}, {-40, -8});
    UiRect& paper = Ui::Node(area, "Paper");
    // The ratio is width over height: a world of 4000 by 2000 gives 2, and an area of 1800 by 1000
    // then holds a paper of 1800 by 900.
    paper.Owner().Add<AspectFitter>(worldSize.x / worldSize.y);
    return paper;
}

void BuildLegend(UiParent parent, const MapPicture& picture, const MapSettings& settings) {
    const LegendRow rows[] = {
        {picture.arrow, Color::White, "map.legend.you"},
        {picture.circle, MapSite::KindColor(FactoryKind::PlayerBase), "map.legend.base"},
        {picture.circle, MapSite::KindColor(FactoryKind::Station), "map.legend.station"},
        {picture.circle, MapSite::KindColor(FactoryKind::Extractor), "map.legend.extractor"},
        {picture.circle, MapSite::KindColor(FactoryKind::Processor), "map.legend.processor"},
        {nullptr, settings.waterColor, "map.legend.water"},
        {nullptr, settings.trackColor, "map.legend.track"},
        {nullptr, settings.routeColor, "map.legend.route"},
    };
    UiRect& legend = UiKit::Panel(parent, "Legend", LegendColor);
    legend.Place(At::TopLeft({20, -80}, LegendSize));
    // Eight rows 40 apart put the last one at -296, and its text ends at -328, inside the legend's
    // height of 340. One more row needs a taller LegendSize.
    float y = -16;
    for (const auto& [sprite, color, key] : rows) {
        UiImage& icon = Ui::Make<UiImage>(legend, "Icon", At::TopLeft({14, y - 4}, {24, sprite ? 24 : 10}));
        icon.SetSprite(sprite).SetColor(color).SetHitTarget(false);
        Caption(legend, "Text", 22, Anchor::MiddleLeft, key).Frame().Place(At::TopLeft({50, y}, {200, 32}));
        y -= LegendPitch;
    }
}

std::string LabelText(const MapSite& site, Vec3 playerPosition) {
    const FactoryService& factories = RailwayGame::Instance->Factories();
    const std::string name = factories.SiteName(site.factoryId);
    // The distance is the straight line in kilometres with one decimal, not the length of the
    // track: 2345 metres read as 2.3.
    std::string distance = Loc::Number(Distance(playerPosition, site.world) / 1000, "0.0") + " " + Loc::T("ui.km");
    if (factories.IsOwned(site.factoryId)) distance += ", " + Loc::T("station.yours");
    const bool target = site.factoryId == RouteGuide::TargetId();
    return (target ? Widgets::Tinted("7fffa0", "► " + name) : HudText::Bold(name)) + "\n" +
           Widgets::Sized(16, Widgets::Tinted("dddddd", distance));
}

/// A label's lines keep to the side of its icon.
Anchor AlignmentAt(float rightOfIcon) {
    // The argument is how far the label's centre lies to the right of the icon's. Labels beside
    // the icon are pushed towards it; those straight above or below have a difference near 0 and
    // are centred, with 1 as the tolerance for rounding.
    if (rightOfIcon >= 1) return Anchor::MiddleLeft;
    return rightOfIcon <= -1 ? Anchor::MiddleRight : Anchor::MiddleCenter;
}

}  // namespace

FullMap::FullMap(UiParent parent, const MapPicture& shown, const MapSettings& settings,
                 const std::function<void()>& onClose)
    : iconSize(settings.fullIconSize), picture(shown), root(BuildRoot(parent, settings.topInset)),
      paper(BuildPaper(root, shown.worldSize)),
      sheet(paper, shown, settings,
            {settings.fullTrackWidth, settings.fullTrackWidth + 2.5f, settings.fullTrackWidth + 6, ArrowSize}),
      labels(Ui::Node(paper, "Labels")) {
    Caption(root, "Title", 30, Anchor::MiddleLeft, "map.title")
        .SetBold()
        .Frame()
        .Place(At::Corners({0, 1}, {0.5f, 1}, {24, -60}, {0, -8}));
    UiButton& close = UiKit::MakeButton(root, "Close", nullptr, "X", CloseColor, 30, onClose);
    UiKit::Place(close, {1, 1}, {1, 1}, {-78, -70}, {-14, -10});
    hint = UiKit::MakeText(root, "Hint", nullptr, 22, Anchor::MiddleCenter);
    hint->SetColor(HintColor);
    UiKit::Place(hint, {0, 0}, {1, 0}, {20, 8}, {-20, 44});
    BuildLegend(root, shown, settings);
    // Relabel writes to the hint, so it has to wait until the hint exists.
    Relabel();
    SetOpen(false);
}

void FullMap::SetOpen(bool open) {
    // The timer is left as it is. After reopening, the old labels may stay for up to LabelInterval
    // unless RefreshLabelsIn sets a shorter wait.
    root->Owner().SetActive(open);
}

void FullMap::Relabel() {
    hint->SetText(Loc::T("map.hint"));
    labelTimer = 0;
}

void FullMap::SetSites(const std::vector<MapSite>& sites) {
    for (const Marker& marker : markers) {
        // Icon and label hang under different parents, so each has to be destroyed by itself.
        marker.icon->Owner().DestroyNow();
        marker.label->Owner().DestroyNow();
    }
    markers.clear();
    for (const MapSite& site : sites) markers.push_back(AddMarker(site));
    sheet.RaisePlayer();
    labelTimer = 0;
}

FullMap::Marker FullMap::AddMarker(const MapSite& site) {
    const auto definition = RailwayGame::Instance->Factories().Def(site.factoryId);
    const SpritePtr emblem = definition ? GameIcons::Factory(definition.get()) : nullptr;
    const Placement at = At::Center({}, Vec2(emblem ? iconSize : PlainIconSize));
    UiImage& icon = Ui::Make<UiImage>(sheet.Markers(), "Icon", at);
    // An emblem keeps its own colours under white; the plain circle, used when there is no
    // definition or no emblem, is tinted with the site's colour.
    icon.SetSprite(emblem ? emblem : picture.circle).SetColor(emblem ? Color::White : site.color);
    // Once is enough here, since this map never moves its view, and anchors are fractions that
    // hold when the paper changes size.
    icon.Frame().SetAnchors(sheet.Locate(site.world));
    auto& button = icon.Owner().Add<UiButton>();
    button.targetGraphic = icon;
    // The handler keeps this object's address and its own copy of the id, so the FullMap must not
    // move or die while its icons can be tapped.
    button.Clicked.Add([this, id = site.factoryId] { OnStationClicked(id); });

    UiText& label = UiKit::MakeText(labels, "Label", nullptr, 20, Anchor::MiddleLeft);
    label.SetOverflow().SetOutline(1.5f, LabelOutline);
    label.Frame().Place(At::Center({}, LabelSize));
    return {site, icon.Frame(), label};
}

void FullMap::Update(const MapPlayer& player) {
    sheet.FollowRoute();
    sheet.ShowPlayer(sheet.Locate(player.position), player.heading);
    for (const Marker& marker : markers) marker.icon->SetScale(MapSheet::Pulse(marker.site.factoryId));

    // Real time keeps the labels up to date even when game time stands still. The timer is set
    // afresh rather than added to, so one long frame leads to one rewrite and not several.
    labelTimer -= Time::RealDelta();
    if (labelTimer > 0) return;
    labelTimer = LabelInterval;
    UpdateLabels(player.position);
}

void FullMap::UpdateLabels(Vec3 playerPosition) {
    for (const Marker& marker : markers) marker.label->SetText(LabelText(marker.site, playerPosition));
    // The order matters: the texts come first, then the layout, because ArrangeLabels reads the
    // labels' preferred sizes and the size of their parent.
    root->LayOutNow();
    ArrangeLabels();
}

void FullMap::ArrangeLabels() {
    std::vector<LabelRequest> requests;
    for (const Marker& marker : markers) {
        // A text of 30 by 18 is raised to 40 by 20 and padded to 46 by 22. Requests are in the
        // order of the markers, and the boxes come back in that same order, so one index serves
        // all three.
        const Vec2 text(marker.label->PreferredWidth(), marker.label->PreferredHeight());
        requests.push_back(
            {sheet.Locate(marker.site.world) * labels->Size(), glm::max(text, SmallestLabel) + LabelPadding});
    }
    const std::vector<Rect> boxes = PlaceLabels(requests, iconSize);
    for (std::size_t i = 0; i < markers.size(); ++i) {
        UiText& label = *markers[i].label;
        // Boxes are measured from the corner of the label area, but Place counts from its middle.
        // In an area of 1800 by 900, a box centred at (900, 500) is placed at (0, 50).
        label.Frame().Place(At::Center(boxes[i].Center() - labels->Size() / 2.f, boxes[i].Size()));
        label.SetAlignment(AlignmentAt(boxes[i].Center().x - requests[i].center.x));
    }
}

void FullMap::OnStationClicked(const std::string& factoryId) {
    // This is asked again at each tap, so a second tap goes by whether the autopilot is available
    // now, whatever the hint promised after the first.
    const bool canAuto = Autopilot::Instance && Autopilot::Instance->IsAvailable();
    if (RouteGuide::Selected() != factoryId) {
        RouteGuide::Select(factoryId);
        hint->SetText(Loc::T("map.target_set", RailwayGame::Instance->Factories().SiteName(factoryId)) + "  " +
                      Loc::T(canAuto ? "map.tap_again_autopilot" : "map.tap_again_clear"));
    } else if (canAuto) {
        StartAutopilot(factoryId);
        // The target has not changed, so the labels need no early rewrite.
        return;
    } else {
        RouteGuide::Select({});
        hint->SetText(Loc::T("map.target_cleared"));
    }
    labelTimer = 0;
}

void FullMap::StartAutopilot(const std::string& factoryId) {
    // One factory can have several zones; the one nearest to the player is taken, and having none
    // counts as a refusal. The caller has already checked that Autopilot::Instance exists.
    CargoStation* zone = CargoStation::Nearest(factoryId, MapPlayer::Locate().position);
    const Outcome outcome = zone ? Autopilot::Instance->TryStart(zone) : Outcome::Refused();
    // A refusal leaves the map open with its message in the hint. After a start the map is closed
    // and its hint out of sight, so the message is posted through TrainInteraction as well.
    if (outcome) SetOpen(false);
    hint->SetText(outcome.message);
    if (!outcome.message.empty()) TrainInteraction::Post(outcome.message);
}

}  // namespace Railway::Game
