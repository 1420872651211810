/*
 * Plans an offer on entry to the main menu, shows it once the interface is quiet and reports the
 * player's answer. OnMenu sets a due time and a give-up time, which OnUpdate watches; when the
 * moment comes it tests CanOffer again and calls Show. Show writes the count and the time to the
 * game state and requests a save, and CanOffer reads them there. The panel's two events lead back
 * to Buy and Close.
 */
#include "game/ui/screens/OfferPopup.h"

#include "engine/base/Random.h"
#include "engine/base/Utf8.h"
#include "game/core/Analytics.h"
#include "game/core/GameClock.h"
#include "game/core/GameSettings.h"
#include "game/core/GameState.h"
#include "game/core/Progression.h"
#include "game/core/RailwayGame.h"
#include "game/core/Unlocks.h"
#include "game/core/Wallet.h"
#include "game/economy/Tutorial.h"
#include "game/localisation/Loc.h"
#include "game/photo/PhotoMode.h"
#include "game/platform/SocialLinks.h"
#include "game/trains/TrainInteraction.h"
#include "game/ui/hud/GameHints.h"
#include "game/ui/kit/Widgets.h"
#include "game/ui/screens/OfferPanel.h"
#include "game/ui/screens/RailwayUI.h"
#include "game/ui/screens/RewardedOffer.h"

namespace Railway::Game {
namespace {

constexpr const char* Channel = "tg";
constexpr float Patience = 15;  ///< seconds past its time that a planned offer waits for a quiet moment

// OnWake takes a set Instance as the sign that it is a duplicate, so the static must be empty
// again after a reset.
const StartupHook resetHook(StartupHook::Reset, [] { OfferPopup::Instance = nullptr; });

bool InterfaceBusy() {
    return RailwayUI::AnyPopupOpen() || GameHints::IsOpen() || PhotoMode::Active() || AdUnderWay();
}

}  // namespace

void OfferPopup::OnWake() {
    if (Instance) return Destroy();
    Instance = this;
}

bool OfferPopup::IsOpen() {
    return Instance && Widgets::IsShown(Instance->panel);
}

void OfferPopup::OnMenu() {
    // With menuChance at 0.35 a draw of 0.2 plans an offer and one of 0.6 does not. A return here
    // leaves an earlier plan as it was.
    if (!Instance || !Instance->CanOffer() || Random::Value() > Instance->menuChance) return;
    Instance->pendingMenuAt = Time::RealNow() + Instance->menuDelay;
    Instance->pendingGiveUpAt = *Instance->pendingMenuAt + Patience;
}

bool OfferPopup::CanOffer() const {
    if (!RailwayGame::IsReady() || IsOpen() || SocialLinks::Rewarded(Channel) || Tutorial::Active()) return false;
    GameState& state = RailwayGame::Instance->State();
    if (!Unlocks::Open(Feature::Offers) || state.playSeconds < minPlayMinutes * 60) return false;

    OfferState& offers = state.offers;
    const std::int64_t now = RailwayGame::Instance->Clock().Now();
    // The first call on a new day clears the count, so this query also writes to the game state.
    if (const int today = Progression::DayKey(now); std::exchange(offers.day, today) != today) offers.shownToday = 0;
    // With the defaults a third offer in a day passes and a fourth does not, and 480 seconds must
    // lie between two offers.
    return offers.shownToday < maxPerDay &&
           static_cast<double>(now - offers.lastShownUnix) >= static_cast<double>(minMinutesBetween) * 60;
}

void OfferPopup::OnUpdate() {
    if (!pendingMenuAt || Time::RealNow() < *pendingMenuAt) return;
    const bool tooLate = Time::RealNow() > pendingGiveUpAt;
    // A plan made at 100 s is due at 101.2 s; while the interface is busy it is kept, until 116.2
    // s.
    if (!tooLate && InterfaceBusy()) return;
    // The plan is used up before the last test, so one that fails it is dropped and not tried
    // again.
    pendingMenuAt.reset();
    if (!tooLate && RailwayUI::InMenu() && CanOffer()) Show("social_tg", "menu");
}

void OfferPopup::Show(std::string id, std::string place) {
    if (!panel) {
        // The handlers are added once, together with the panel; adding them at each showing would
        // run Buy several times for one press.
        panel = OfferPanel::Build();
        panel->Accepted.Add(this, &OfferPopup::Buy);
        panel->Declined.Add(this, [this] { Close("later"); });
    }
    offerId = std::move(id);
    offerPlace = std::move(place);
    Fill();
    panel->Owner().SetActive(true);

    RailwayGame& game = *RailwayGame::Instance;
    OfferState& offers = game.State().offers;
    offers.lastId = offerId;
    offers.lastShownUnix = game.Clock().Now();
    ++offers.shownToday;
    game.RequestSave();
    Report("shown");
}

void OfferPopup::Fill() const {
    const std::string gems = Wallet::WithIcon(Currency::Gems, SocialLinks::RewardGems);
    panel->header->SetText(Utf8::ToUpper(Loc::T("offer.social_header")));
    panel->title->SetText(Loc::T("ui.social.tg"));
    panel->info->SetText(Loc::T("offer.social_tg_info")).Owner().SetActive(true);
    panel->bigAmount->SetText("+" + gems).Owner().SetActive(true);
    Widgets::SetActive(panel->onceTag, true);
    panel->onceText->SetText(Utf8::ToUpper(Loc::T("offer.once")));
    panel->buyText->SetText(Loc::T("offer.social_go", gems));
    panel->laterText->SetText(Loc::T("offer.later"));
    const SpritePtr picture = RailwayUI::Instance ? RailwayUI::Instance->gemSprite : nullptr;
    panel->icon->SetSprite(picture).SetEnabled(picture != nullptr);
}

void OfferPopup::Buy() {
    Report("buy");
    // The empty result keeps Close from reporting a second answer after "buy".
    Close({});
    const std::string message = SocialLinks::Open(Channel, GameSettings::Current.links[Channel]);
    if (auto* player = Scene::Find<TrainInteraction>(); player && !message.empty()) player->Show(message);
}

void OfferPopup::Close(std::string_view result) {
    if (!result.empty()) Report(result);
    Widgets::SetActive(panel, false);
}

void OfferPopup::Report(std::string_view result) const {
    Analytics::Event("offer", {{"id", offerId}, {"place", offerPlace}, {"result", result}});
}

}  // namespace Railway::Game
