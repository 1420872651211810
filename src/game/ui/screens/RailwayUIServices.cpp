// What the controller offers to its parts and to the rest of the game; the screens themselves are in RailwayUI.cpp.

#include "game/core/Analytics.h"
#include "game/core/GameClock.h"
#include "game/core/RailwayGame.h"
#include "game/core/Wallet.h"
#include "game/localisation/Loc.h"
#include "game/platform/AdRewards.h"
#include "game/trains/TrainInteraction.h"
#include "game/ui/screens/RailwayUIParts.h"

namespace Railway::Game {

// The `parts` pointer is set only after all the parts are built. A part's constructor may
// therefore keep the reference it gets, but must not call a getter such as `Top()` through it.
RailwayUI::RailwayUI() : parts(new Parts{*this}) {}
// Defaulted here and not in the header, because the `unique_ptr` can delete `Parts` only where
// that type is complete.
RailwayUI::~RailwayUI() = default;

// clang-format off
TopBar& RailwayUI::Top() const { return parts->top; }
MenuTiles& RailwayUI::Tiles() const { return parts->tiles; }
MenuWindows& RailwayUI::Windows() const { return parts->windows; }
WindowBodies& RailwayUI::Bodies() const { return parts->bodies; }
DepotScreen& RailwayUI::Depot() const { return parts->depot; }
ConsistScreen& RailwayUI::Consist() const { return parts->consist; }
WagonPicker& RailwayUI::Picker() const { return parts->picker; }
ShowcaseCamera& RailwayUI::Showcase() const { return parts->showcase; }
PauseMenu& RailwayUI::Pause() const { return parts->pause; }
DrivingHud& RailwayUI::Hud() const { return parts->hud; }
GuidancePanel& RailwayUI::Guidance() const { return parts->guidance; }
OfflinePopup& RailwayUI::Offline() const { return parts->offline; }
DerailPopup& RailwayUI::Derail() const { return parts->derail; }
TripResult& RailwayUI::Trip() const { return parts->trip; }
LevelPopup& RailwayUI::Levels() const { return parts->levels; }
UpdatePopup& RailwayUI::UpdateNews() const { return parts->updateNews; }
RewardEffects& RailwayUI::Effects() const { return parts->effects; }
UiSounds& RailwayUI::Sounds() const { return parts->sounds; }
// clang-format on

TrainInteraction* RailwayUI::Interaction() {
    // The search is repeated on each call until it finds one, so callers must expect null.
    if (!interaction) interaction = Scene::Find<TrainInteraction>();
    return interaction;
}

bool RailwayUI::IsDrivingScreen() {
    return Instance && Instance->screen == Screen::Driving && !Instance->Windows().Open() &&
           !Instance->Pause().IsOpen();
}

bool RailwayUI::InMenu() {
    return Instance && (Instance->screen == Screen::Depot || Instance->screen == Screen::Consist) &&
           !Instance->Windows().Open();
}

// Leaves out the offline popup, which `MenuBusy` adds for itself.
bool RailwayUI::AnyPopupOpen() {
    if (!Instance) return false;
    const Parts& all = *Instance->parts;
    return all.windows.Open() || all.windows.DailyWindowOpen() || all.derail.DerailShown() || all.trip.IsShown() ||
           all.levels.IsShown() || all.updateNews.IsShown();
}

// `offlinePending` is tested beside `IsShown()` so that the menu also counts as busy while the
// flag is set and the popup is not up yet.
bool RailwayUI::MenuBusy() const {
    return AnyPopupOpen() || (RailwayGame::Instance && RailwayGame::Instance->offlinePending) || Offline().IsShown() ||
           UpdateNews().Undecided();
}

void RailwayUI::OpenWindow(const Ref<UiWindow>& window) {
    Windows().OpenWindow(window);
}

void RailwayUI::CloseWindow(const Ref<UiWindow>& window) {
    Windows().CloseWindow(window);
}

// A window without a footer does not take the message; it goes to the driving line instead. With
// no `TrainInteraction` in the scene either, it is dropped.
void RailwayUI::Say(const std::string& message) {
    if (message.empty()) return;
    if (UiWindow* window = Windows().Open(); window && window->footer)
        window->Say(message);
    else if (TrainInteraction* player = Interaction())
        player->Show(message);
}

void RailwayUI::Toast(const std::string& message) {
    Say(message);
    Refresh();
}

void RailwayUI::SpawnBanner(std::string_view text) {
    Effects().SpawnBanner(text);
}

void RailwayUI::PlayUi(const std::shared_ptr<AudioClip>& clip, float volume) {
    Sounds().PlayUi(clip, volume);
}

// A refusal has two side effects, an analytics event and a message, so call this in answer to a
// click and not to poll. `LockLevel` answers without either.
bool RailwayUI::GateFeature(Feature feature) {
    if (Unlocks::Open(feature)) return true;
    Analytics::Event("onb_locked_click", {{"feature", feature}});
    Say(Unlocks::LockedText(feature));
    return false;
}

int RailwayUI::LockLevel(Feature feature) {
    return Unlocks::Open(feature) ? 0 : Unlocks::Level(feature);
}

std::string RailwayUI::Money(std::int64_t amount) {
    return Wallet::Format(amount);
}

// Any currency other than gems and coins gets the science label. Gems go in as a plain number,
// while the other two are formatted by `Money` first.
std::string RailwayUI::PriceLabel(Price price) {
    const std::string label = price.currency == Currency::Gems    ? Loc::T("ui.btn.gems", price.amount)
                              : price.currency == Currency::Coins ? Loc::T("ui.btn.coins", Money(price.amount))
                                                                  : Loc::T("ui.btn.science", Money(price.amount));
    return Wallet::Mark(price.currency, price.amount, label);
}

void RailwayUI::ShortenByAd(const std::shared_ptr<JobRecord>& job) {
    if (!job) return;
    AdRewards& ads = RailwayGame::Instance->AdRewards();
    // The callback may run after this component is gone, so it holds a `Ref` and tests it before
    // use. The seconds are read now, and the message later tells that same value.
    const bool started = ads.TrySkipAd(job, [self = Ref<RailwayUI>(this), seconds = ads.SkipSeconds()] {
        if (self) self->Toast(Loc::T("ui.ad_skipped", GameClock::FormatDuration(seconds)));
    });
    // Reached when no ad began. With no skips left the player is told of the daily limit, and
    // otherwise that no ad is available.
    if (!started) Say(Loc::T(ads.SkipAdsLeft() <= 0 ? "ui.ads.limit_today" : "ui.ads.unavailable"));
}

std::string RailwayUI::RewardedOfferPlace() const {
    if (!IsRunning()) return {};
    // The order is the priority: if the derail and trip offers are both visible, the derail place
    // is returned.
    for (const RewardedOffer* offer : {&Derail().Offer(), &Offline().Offer(), &Trip().Offer()})
        if (offer->Visible()) return offer->Place();
    return {};
}

void RailwayUI::CaptureTrip(TripCheckpoint& checkpoint) const {
    Trip().CaptureTrip(checkpoint);
}

void RailwayUI::ShowDerail(float impactKmh, std::function<void()> onRepair, std::function<void()> onMenu) {
    Derail().ShowDerail(impactKmh, std::move(onRepair), std::move(onMenu));
}

const char* ToString(RailwayUI::Screen screen) {
    // Indexed by the enum's value, so the names must keep the order of `Screen`, and a new screen
    // needs its name at the same position.
    constexpr const char* Names[] = {"Loading", "Depot", "Consist", "Transition", "Driving"};
    return Names[static_cast<int>(screen)];
}

}  // namespace Railway::Game
