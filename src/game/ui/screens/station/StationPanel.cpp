/*
 * Shows the site where the train stands, either in the main screen's window or on a canvas built
 * here. OnUpdate counts real time down to Refresh, which finds the station, decides whether the
 * window starts folded, and then hides everything, shows the folded button or calls Fill. Fill
 * chooses where rows go, builds a StationVisit and runs one pass of rows over it. Clicks and
 * language changes do not redraw directly: they zero the timer, so the redraw happens in a later
 * update and not inside the handler.
 */
#include "game/ui/screens/station/StationPanel.h"

#include "game/track/CargoStation.h"
#include "game/trains/LocomotiveController.h"
#include "game/trains/TrainSpawner.h"
#include "game/ui/hud/DrivingHud.h"
#include "game/ui/hud/GameHints.h"
#include "game/ui/hud/MiniMap.h"
#include "game/ui/kit/UiKit.h"
#include "game/ui/screens/MenuWindows.h"
#include "game/ui/screens/RailwayUI.h"
#include "game/ui/screens/station/OwnershipRows.h"
#include "game/ui/screens/station/StationRows.h"

#include <algorithm>
#include <utility>

namespace Railway::Game {

namespace {

constexpr float SpawnJump = 40;  // metres between two refreshes that no train drives
constexpr float NearSpawn = 80;  // metres
constexpr int OwnSortingOrder = 110;
constexpr Vec2 CollapsedSize{400, 60};
constexpr float MapOpenRefresh = 0.05f;   // real seconds within which the window goes once the map opens
constexpr float ShortestRefresh = 0.05f;  // real seconds
constexpr float CollapsedGap = 16;

}  // namespace

// One of the two builders has to fill the frame first, because PanelRows takes a reference to
// frame.content. The list already exists here only with the main screen; on the own canvas
// ChooseRows makes it when an industry is visited. Everything stays hidden until the first
// refresh.
void StationPanel::OnStart() {
    if (!font) font = UiKit::DefaultFont();
    RailwayUI* ui = Scene::Find<RailwayUI>(Include::Inactive);
    ui && ui->Windows().view.stationWindow ? UseMainScreen(*ui) : BuildOwnCanvas();
    rows = std::make_unique<PanelRows>(*frame.content, font, buttonColor, disabledColor, [this] { ForceRefresh(); });
    if (list) {
        list->Clicked.Add(this, &StationPanel::ForceRefresh);
        rows->plist = list.get();
    }
    industry.Clicked.Add(this, &StationPanel::ForceRefresh);
    if (frame.collapsedButton) frame.collapsedButton->Clicked.Add(this, [this] { SetCollapsed(false); });
    Show(false, false);
}

void StationPanel::OnEnable() {
    Loc::Changed.Add(this, &StationPanel::ForceRefresh);
}

void StationPanel::OnDisable() {
    Loc::Changed.Remove(this, &StationPanel::ForceRefresh);
}

void StationPanel::OnDestroy() {
    // The main screen's window belongs to that screen, so there ownCanvas is none and nothing is
    // destroyed.
    if (ownCanvas) ownCanvas->Destroy();
}

void StationPanel::UseMainScreen(RailwayUI& ui) {
    const MenuWindowsView& view = ui.Windows().view;
    UiWindow& window = *view.stationWindow;
    uiRef = ui;
    frame = {.window = window.Owner(),
             .titleText = window.title,
             .scroll = window.scroll,
             .content = window.content,
             .collapsedButton = view.stationCollapsed,
             .collapsedText = view.stationCollapsedText};
    window.CloseRequested.Add(this, [this] { SetCollapsed(true); });

    const UiRowTemplates* templates = view.rowTemplates;
    // The list is built from the row templates if the view has them, and otherwise from the font.
    // Blocks copy their button look from the action template, which may be inactive; without it
    // buttonLook stays none.
    list = templates ? std::make_unique<UiList>(frame.content, view.rowTemplates)
                     : std::make_unique<UiList>(frame.content, font);
    if (const auto* button = templates && templates->action
                                 ? templates->action->Owner().GetInChildren<UiButton>(Include::Inactive)
                                 : nullptr)
        industry.buttonLook = button->Owner().Get<UiImage>();
}

void StationPanel::BuildOwnCanvas() {
    Canvas& canvas = UiKit::CreateCanvas("StationPanelUI", OwnSortingOrder, uiScale);
    UiRect& panel = UiKit::Panel(canvas, "Panel", panelColor).Place(At::Center({0, 20}, {900, 660}));
    ownCanvas = canvas.Owner();
    frame.window = panel.Owner();

    frame.titleText = UiKit::MakeText(panel, "Title", font, 34, Anchor::MiddleLeft).SetBold();
    frame.titleText->Frame().Place(At::TopBand(54, {24, 0, 90, 10}));
    frame.moneyText = UiKit::MakeText(panel, "Money", font, 24, Anchor::MiddleLeft);
    frame.moneyText->SetColor({1, 0.9f, 0.55f}).Frame().Place(At::TopBand(36, {24, 0, 24, 64}));
    // Here the buttons only fold and unfold; the window follows at the next refresh.
    UiButton& close = UiKit::MakeButton(panel, "Close", font, "—", buttonColor, 28, [this] { collapsed = true; });
    close.Frame().Place(At::TopRight({-12, -12}, {64, 58}));
    GameHints::AddHelp(frame.titleText, close, "station");
    frame.scroll = Ui::ScrollColumn(panel, "Viewport", At::Corners({0, 0}, {1, 1}, {20, 16}, {-20, -108}),
                                    {.spacing = 6, .expandWidth = true});
    frame.scroll->Owner().Get<UiImage>()->SetColor({0, 0, 0, 0.01f});
    frame.content = frame.scroll->content;

    frame.collapsedButton = UiKit::MakeButton(canvas, "Collapsed", font, "", buttonColor, 28);
    frame.collapsedButton->Frame().Place(At::TopLeft({20, -440}, {420, 70}));
    frame.collapsedText = frame.collapsedButton->Owner().GetInChildren<UiText>();
    for (const UiButton* button : {&close, frame.collapsedButton.Get()})
        UiKit::Stretch(*button->Owner().GetInChildren<UiText>(), 8, 4);
}

// With the main screen the timer is zeroed, so the change shows at the next update. On the own
// canvas it waits for the running interval to end.
void StationPanel::SetCollapsed(bool value) {
    collapsed = value;
    if (uiRef) ForceRefresh();
}

void StationPanel::OnUpdate() {
    timer -= Time::RealDelta();
    // Shortens the wait instead of refreshing at once: with 0.2 seconds left when the map opens,
    // the window goes about 0.05 seconds later. While the map stays open, each new interval is cut
    // the same way.
    if (MiniMap::IsFullOpen() && timer > MapOpenRefresh) {
        timer = MapOpenRefresh;
        return;
    }
    if (timer > 0) return;
    // The timer is set before Refresh, so a ForceRefresh made during it is not overwritten. An
    // interval of 0 still gives 0.05 seconds.
    timer = std::max(refreshInterval, ShortestRefresh);
    Refresh();
}

// Compares with the locomotive and position of the previous refresh and stores the new ones, so it
// must run once per refresh. Moving 30 metres between two refreshes counts as driving, 50 as a
// spawn. Having no locomotive clears lastLoco, so the next one counts as new even if it is the
// same object.
bool StationPanel::WatchForSpawn() {
    LocomotiveController* loco = TrainSpawner::Instance ? TrainSpawner::Instance->Locomotive() : nullptr;
    const bool isAnother = std::exchange(lastLoco, loco) != loco;
    if (!loco) return false;
    const Vec3 position = loco->Owner().Position();
    const bool jumped = Distance(std::exchange(lastLocoPos, position), position) > SpawnJump;
    if (isAnother || jumped) spawnPos = position;
    return isAnother || jumped;
}

void StationPanel::Refresh() {
    CargoManager* service = RailwayGame::IsReady() ? CargoManager::Instance.Get() : nullptr;
    CargoStation* station = service ? service->CurrentStation() : nullptr;
    // WatchForSpawn comes first in the condition so that it runs even when the station has
    // changed; otherwise its stored position would go stale.
    if (WatchForSpawn() || lastStation != station) {
        lastStation = station;
        industry.revealIndustryTop = true;
        // At a passenger station the doors do the work, and a train that has just appeared has come for nothing.
        const bool nearSpawn = lastLoco && Distance(lastLocoPos, spawnPos) < NearSpawn;
        // Decided only on a change of station or a spawn, so the player's own folding lasts while
        // the train stays. A train that appeared 60 metres away in a straight line finds the
        // window folded; from 100 metres it opens, except at a passenger station.
        collapsed = station && (nearSpawn || station->Kind() == FactoryKind::Station);
    }
    if (!station || MiniMap::IsFullOpen()) return Show(false, false);

    Show(!collapsed, collapsed);
    if (!collapsed) return Fill(*service, *station);
    if (frame.collapsedText) frame.collapsedText->SetText("► " + station->DisplayName());
}

void StationPanel::Show(bool panelVisible, bool collapsedVisible) {
    frame.window->SetActive(panelVisible);
    if (!frame.collapsedButton) return;
    // Placed only as it goes from hidden to shown, so it does not follow later changes of the HUD.
    // The button on the own canvas keeps the place it was built with.
    if (collapsedVisible && !frame.collapsedButton->Owner().IsActiveSelf() && uiRef) PlaceCollapsedButton();
    frame.collapsedButton->Owner().SetActive(collapsedVisible);
}

void StationPanel::PlaceCollapsedButton() const {
    const auto& hud = uiRef->Hud().view;
    const Object* status = hud.switchWidget ? hud.switchWidget->Parent()->Find("StatusPanel") : nullptr;
    UiRect& button = frame.collapsedButton->Frame();
    const UiRect* parent = button.Parent();
    if (!status || !parent) return;

    const auto topRight = [&](const UiRect& rect) { return parent->FromScreen(rect.ScreenRect().Max()); };
    // Starts from the status panel's top right corner and moves further right if the visible hints
    // button reaches beyond it.
    Vec2 corner = topRight(*status->Get<UiRect>());
    if (hud.hintsButton && hud.hintsButton->Owner().IsActive())
        corner.x = std::max(corner.x, topRight(hud.hintsButton->Frame()).x);
    // The corner is in the parent's local space while the position counts from the parent's
    // centre, hence the subtraction. For a corner at (500, 1000) and a centre at (960, 540) the
    // result is (-444, 460), with the gap of 16 included.
    const Vec2 position = corner + Vec2(CollapsedGap, 0) - parent->LocalRect().Center();
    button.Place(At::Point(Vec2(0.5f), {0, 1}, position, CollapsedSize));
}

void StationPanel::Fill(CargoManager& service, const CargoStation& station) {
    const auto site = RailwayGame::Instance->Factories().Def(service.StationId());
    const bool isIndustry = site && site->IsIndustry();
    // Has to precede BeginRows, because it may replace the list that receives the whole pass.
    ChooseRows(isIndustry);
    const StationVisit visit(service, *rows);
    const std::string yours = visit.owned ? "  " + Tinted(GoodNewsTint, Loc::T("station.yours")) : "";
    if (frame.titleText) frame.titleText->SetText(station.DisplayName() + yours);
    if (frame.moneyText) frame.moneyText->SetText(Loc::T("station.money", Wallet::Format(visit.game.Wallet().Coins())));

    rows->BeginRows();
    isIndustry ? industry.FillIndustry(visit) : FillStation(visit);
    // An industry that is not yet owned gets its purchase block. Owned industries and other
    // purchasable sites use the ownership rows, and a site that cannot be bought gets neither.
    if (visit.site && visit.site->purchasable)
        isIndustry && !visit.owned ? industry.IndustryPurchase(visit) : FillOwnership(visit);
    rows->EndRows();
    // The exchange clears the request even at a site that is no industry, so it cannot scroll a
    // later visit unexpectedly. Scrolling waits for EndRows, when the new rows are in place.
    if (std::exchange(industry.revealIndustryTop, false) && isIndustry && frame.scroll)
        frame.scroll->SetVerticalPosition(1);
}

// With the main screen one list serves all sites, so nothing is switched there. On the own canvas
// this acts only when the kind of rows changes.
void StationPanel::ChooseRows(bool isIndustry) {
    if (uiRef || isIndustry == (rows->plist != nullptr)) return;
    if (isIndustry) {
        // An empty pass removes the plain rows from the content that the list is about to use. It
        // must run before plist is set, or it would go to the list instead.
        rows->BeginRows();
        rows->EndRows();
        list = std::make_unique<UiList>(frame.content, font);
        list->Clicked.Add(this, &StationPanel::ForceRefresh);
        rows->plist = list.get();
    } else {
        // The list is emptied while it still exists, and plist is unset before the list is
        // released so that it does not point at a destroyed one.
        list->Clear();
        rows->plist = nullptr;
        list.reset();
    }
}

}  // namespace Railway::Game
