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
#include "game/ui/hud/OverlayLook.h"
#include "game/ui/hud/map/LabelPlacement.h"
#include "game/ui/kit/GameIcons.h"
#include "game/ui/kit/UiKit.h"
#include "game/ui/kit/Widgets.h"

namespace Railway::Game {
namespace {

using OverlayLook::Navy;

constexpr Color ShadeColor{0.02f, 0.035f, 0.07f, 0.9f};
constexpr Color HintColor{1, 0.9f, 0.55f, 1};
constexpr float LabelInterval = 1;  ///< real seconds
constexpr float ArrowSize = 42;
constexpr float Margin = 20;
constexpr float Mount = 6;  ///< the border round the map
constexpr float HintHeight = 56;
constexpr Vec2 SmallestLabel{40, 20}, LabelPadding{6, 2};
constexpr Vec2 LegendSize{260, 340};
constexpr float LegendPitch = 40;
constexpr BoxStyle LabelPlate{.color = Navy.WithAlpha(0.8f), .radius = 10, .hitTarget = false};

struct LegendRow {
    SpritePtr sprite;  ///< none for a bar of colour
    Color color;
    const char* key;
};

UiText& Caption(UiParent parent, std::string name, const Placement& at, int size, const std::string& key) {
    UiText& text = UiKit::MakeText(parent, std::move(name), nullptr, size, Anchor::MiddleLeft);
    text.Frame().Place(at);
    text.Owner().Add<LocalizedText>(key);
    return text;
}

UiRect& BuildRoot(UiParent parent, float topInset) {
    constexpr float Beyond = -OverlayLook::BeyondSafeArea;
    UiRect& root = Ui::Node(parent, "FullMap", At::Fill({0, 0, 0, topInset}));
    Ui::Box(root, "Shade", At::Fill({Beyond, Beyond, Beyond, 0}), {.color = ShadeColor});
    return root;
}

/// The largest rect of the world's shape that stays in the middle and clear of the legend.
UiRect& BuildPaper(UiParent root, Vec2 worldSize) {
    constexpr float Side = LegendSize.x + 2 * Margin;
    UiRect& paper = Ui::Node(Ui::Node(root, "Area", At::Fill({Side, HintHeight + Mount, Side, Margin})), "Paper");
    paper.Owner().Add<AspectFitter>(worldSize.x / worldSize.y);
    Ui::Box(paper, "Mount", At::Fill(-Mount), {.color = OverlayLook::TitleBar.color, .radius = 2 * Mount});
    return paper;
}

UiRect& BuildLegend(UiParent parent, const MapSettings& settings) {
    const SpritePtr circle = MapSheet::MakeCircle();
    const LegendRow rows[] = {
        {MapSheet::MakeArrow(), Color::White, "map.legend.you"},
        {circle, MapSite::KindColor(FactoryKind::PlayerBase), "map.legend.base"},
        {circle, MapSite::KindColor(FactoryKind::Station), "map.legend.station"},
        {circle, MapSite::KindColor(FactoryKind::Extractor), "map.legend.extractor"},
        {circle, MapSite::KindColor(FactoryKind::Processor), "map.legend.processor"},
        {nullptr, settings.waterColor, "map.legend.water"},
        {nullptr, settings.trackColor, "map.legend.track"},
        {nullptr, settings.routeColor, "map.legend.route"},
    };
    UiImage& legend = Ui::Box(parent, "Legend", At::TopLeft({Margin, -90}, LegendSize), OverlayLook::Card);
    float top = 10;
    for (const auto& [sprite, color, key] : rows) {
        UiRect& row = Ui::Node(legend, "Row", At::TopBand(LegendPitch, {16, top}));
        Ui::Picture(row, "Icon", At::Left({}, {26, sprite ? 26 : 10}), sprite ? sprite : Sprite::Pill(), color);
        Caption(row, "Text", At::Fill({40, 0, 0, 0}), 22, key);
        top += LegendPitch;
    }
    return legend.Frame();
}

std::string LabelText(const MapSite& site, Vec3 playerPosition) {
    const FactoryService& factories = RailwayGame::Instance->Factories();
    const std::string name = site.nameKey.empty() ? factories.SiteName(site.factoryId) : Loc::T(site.nameKey);
    std::string distance = Loc::Number(Distance(playerPosition, site.world) / 1000, "0.0") + " " + Loc::T("ui.km");
    if (factories.IsOwned(site.factoryId)) distance += ", " + Loc::T("station.yours");
    const bool target = site.factoryId == RouteGuide::TargetId();
    return (target ? Widgets::Tinted("7fffa0", "► " + name) : HudText::Bold(name)) + "\n" +
           Widgets::Sized(16, Widgets::Tinted("dddddd", distance));
}

/// A label's lines keep to the side of its icon.
Anchor AlignmentAt(float rightOfIcon) {
    if (std::abs(rightOfIcon) < 1) return Anchor::MiddleCenter;
    return rightOfIcon > 0 ? Anchor::MiddleLeft : Anchor::MiddleRight;
}

}  // namespace

FullMap::FullMap(UiParent parent, const MapPicture& shown, const MapSettings& settings)
    : iconSize(settings.fullIconSize), root(BuildRoot(parent, settings.topInset)),
      paper(BuildPaper(root, shown.worldSize)),
      sheet(paper, shown, settings,
            {settings.fullTrackWidth, settings.fullTrackWidth + 2.5f, settings.fullTrackWidth + 6, ArrowSize}),
      labels(Ui::Node(paper, "Labels")) {
    // Under the icons and the arrow, since a label's plate would hide them.
    labels->Owner().SetSiblingIndex(sheet.Markers().Owner().SiblingIndex());

    Ui::Picture(root, "Emblem", At::TopLeft({Margin, -Margin}, Vec2(56)), GameIcons::Get("menu_map"));
    Caption(root, "Title", At::TopLeft({Margin + 68, -Margin}, {190, 56}), 38, "map.title").SetBold();
    OverlayLook::CloseButton(root, {-Margin, -Margin}, [this] { SetOpen(false); });
    legend = BuildLegend(root, settings);
    hint = Ui::Label(root, "Hint", At::BottomBand(HintHeight, {Margin, 0}), "",
                     {.size = 24, .color = HintColor, .minSize = 18});
    Relabel();
    SetOpen(false);
}

void FullMap::SetOpen(bool open) {
    root->Owner().SetActive(open);
    labelTimer = 0;
}

void FullMap::Relabel() {
    hint->SetText(Loc::T("map.hint"));
    labelTimer = 0;
}

void FullMap::SetSites(const std::vector<MapSite>& sites) {
    for (const Marker& marker : markers) {
        marker.icon->Owner().DestroyNow();
        marker.label->Owner().Parent()->DestroyNow();
    }
    markers.clear();
    for (const MapSite& site : sites) markers.push_back(AddMarker(site));
    labelTimer = 0;
}

FullMap::Marker FullMap::AddMarker(const MapSite& site) {
    const bool catalogued = site.nameKey.empty();
    const auto definition = catalogued ? RailwayGame::Instance->Factories().Def(site.factoryId) : nullptr;
    const SpritePtr emblem = definition   ? GameIcons::Factory(definition.get())
                             : catalogued ? nullptr
                                          : GameIcons::Get(site.iconKey);
    const BoxStyle badge{.color = emblem ? Navy : site.color,
                         .radius = BoxStyle::Round,
                         .border = {3.5f, emblem ? site.color : Navy},
                         .shadow = {5, {0, -2}},
                         .hitTarget = catalogued};
    const Placement at = At::Point(sheet.Locate(site.world), Vec2(0.5f), {}, Vec2(iconSize));
    // No route leads into the depot's dead ends, so it is only shown: a tap on it would make nothing the target.
    Object& icon = catalogued ? Ui::Button(sheet.Markers(), site.factoryId, at, badge).Owner()
                              : Ui::Box(sheet.Markers(), site.factoryId, at, badge).Owner();
    if (catalogued) icon.Get<UiButton>()->Clicked.Add([this, id = site.factoryId] { OnStationClicked(id); });
    if (emblem) Ui::Picture(icon, "Icon", At::Fractions(Vec2(0.19f), Vec2(0.81f)), emblem);

    UiText& label = UiKit::MakeText(Ui::Box(labels, "Plate", {}, LabelPlate), "Label", nullptr, 20, Anchor::MiddleLeft);
    label.SetOverflow().Frame().Place(At::Fill({LabelPadding.x / 2, LabelPadding.y / 2}));
    return {site, icon.Get<UiRect>(), label};
}

void FullMap::Update(const MapPlayer& player) {
    sheet.FollowRoute();
    sheet.ShowPlayer(sheet.Locate(player.position), player.heading);
    // At the full beat of a dot, a badge would cover its own label.
    for (const Marker& marker : markers) marker.icon->SetScale(std::sqrt(MapSheet::Pulse(marker.site.factoryId)));

    labelTimer -= Time::RealDelta();
    if (labelTimer > 0 && labelledTarget == RouteGuide::TargetId()) return;
    labelledTarget = RouteGuide::TargetId();
    labelTimer = LabelInterval;
    UpdateLabels(player.position);
}

void FullMap::UpdateLabels(Vec3 playerPosition) {
    for (const Marker& marker : markers) marker.label->SetText(LabelText(marker.site, playerPosition));
    root->LayOutNow();
    ArrangeLabels();
}

void FullMap::ArrangeLabels() {
    std::vector<LabelRequest> requests;
    for (const Marker& marker : markers) {
        const Vec2 text(marker.label->PreferredWidth(), marker.label->PreferredHeight());
        requests.push_back(
            {sheet.Locate(marker.site.world) * labels->Size(), glm::max(text, SmallestLabel) + LabelPadding});
    }
    // The legend stands beside the map, and would hide a label that hung over the frame as far as that.
    const auto onPaper = [&](Vec2 screen) { return paper->FromScreen(screen) - paper->LocalRect().Min(); };
    const Rect legendArea = Rect::Between(onPaper(legend->ScreenRect().Min()), onPaper(legend->ScreenRect().Max()));
    const std::vector<Rect> boxes = PlaceLabels(requests, iconSize, std::span(&legendArea, 1));
    for (std::size_t i = 0; i < markers.size(); ++i) {
        UiText& label = *markers[i].label;
        label.Frame().Parent()->Place(At::BottomLeft(boxes[i].Min(), boxes[i].Size()));
        label.SetAlignment(AlignmentAt(boxes[i].Center().x - requests[i].center.x));
    }
}

void FullMap::OnStationClicked(const std::string& factoryId) {
    const bool canAuto = Autopilot::Instance && Autopilot::Instance->IsAvailable();
    if (RouteGuide::Selected() != factoryId) {
        RouteGuide::Select(factoryId);
        hint->SetText(Loc::T("map.target_set", RailwayGame::Instance->Factories().SiteName(factoryId)) + "  " +
                      Loc::T(canAuto ? "map.tap_again_autopilot" : "map.tap_again_clear"));
    } else if (canAuto) {
        StartAutopilot(factoryId);
    } else {
        RouteGuide::Select({});
        hint->SetText(Loc::T("map.target_cleared"));
    }
    labelTimer = 0;
}

void FullMap::StartAutopilot(const std::string& factoryId) {
    CargoStation* zone = CargoStation::Nearest(factoryId, MapPlayer::Locate().position);
    const Outcome outcome = zone ? Autopilot::Instance->TryStart(zone) : Outcome::Refused();
    if (outcome) SetOpen(false);
    hint->SetText(outcome.message);
    if (!outcome.message.empty()) TrainInteraction::Post(outcome.message);
}

}  // namespace Railway::Game
