/*
 * Plays rewarded-ad offers through the real main screen on a simulated phone. The trip, offline
 * and derail tests each bring up an offer and hand its button to Watch, which lets the ad load,
 * checks which place it belongs to and sits it out; the test then compares the wallet or a
 * callback count with what one reward should give. The repair test watches no ad and instead
 * checks where presses land on the depot's service panel.
 */
#include "MainScreenFixture.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/PointerRouter.h"
#include "game/core/GamePause.h"
#include "game/economy/GarageService.h"
#include "game/platform/Phone.h"

namespace Railway::Game {
namespace {

class AdOffers : public testing::Test {
protected:
    Phone phone{{}, {.catalog = GameData::LoadCatalog(), .build = [](RailwayGame&) { BuildMainScreen(); }}};

    static RailwayUI& Screens() { return *RailwayUI::Instance; }

    void Drive() {
        // The short run before departing lets the built screen take its first frames; the two
        // seconds after it let the trip get under way.
        phone.game.Run(0.1f);
        Screens().OnDepart();
        phone.game.Run(2);
    }
    /// Waits for the offer's ad to load, and sits through it.
    void Watch(UiButton& offer, std::string_view place) {
        phone.game.Run(10);
        EXPECT_EQ(Screens().RewardedOfferPlace(), place);
        offer.Click();
        // A failed ASSERT here ends Watch alone, so the calling test still goes on to its own
        // checks.
        ASSERT_TRUE(AdUnderWay());
        phone.game.Run(15);
        ASSERT_FALSE(AdUnderWay());
    }
};

TEST_F(AdOffers, ARepairIsShortenedFromTheButtonBelowItAndEachTakesOnlyItsOwnFace) {
    const DepotView& view = Screens().Depot().view;
    // What a press reaches at a point `down` units below the top of the panel, halfway along its left column.
    const auto pressedAt = [&](float down) -> const Object* {
        const Rect panel = view.servicePanel->ScreenRect();
        const float scale = panel.width / view.servicePanel->Width();
        // Panel units become screen pixels through the scale, and y is subtracted because the
        // panel's top edge is its largest y.
        const UiGraphic* hit = Canvas::HitTest({panel.Min().x + (14 + 190) * scale, panel.Max().y - down * scale});
        return hit ? PointerRouter::PressTarget(&hit->Owner()) : nullptr;
    };
    phone->Garage().SelectedLocomotive()->condition = 40;
    phone->State().hintsSeen.emplace_back("wear");
    phone.game.Run(1);
    // The daily window opens by itself on this canvas and has to go before the depot can be
    // pressed.
    Screens().Windows().view.dailyWindow->Close();
    phone.game.Run(1);
    EXPECT_EQ(view.servicePanel->Height(), 58 + 62);
    view.repairButton->Click();
    phone.game.Run(10);
    ASSERT_TRUE(view.repairAdButton->IsInteractable());
    // One row takes 58 units, a 50-unit button and a gap of 8, so the second button starts at 56 +
    // 58 = 114 and the panel grows from 120 to 178.
    EXPECT_EQ(view.repairAdButton->Frame().Position().y, -114);
    EXPECT_EQ(view.servicePanel->Height(), 2 * 58 + 62);

    // The repair button spans 56 to 106 from the panel's top, the ad button 114 to 164.
    EXPECT_EQ(pressedAt(81), &view.repairButton->Owner());
    EXPECT_EQ(pressedAt(139), &view.repairAdButton->Owner());
    // These points lie 3 units above the first button, in the middle of the gap, and 4 units below
    // the second button.
    for (const float miss : {53.f, 110.f, 168.f}) {
        const Object* pressed = pressedAt(miss);
        EXPECT_TRUE(pressed != &view.repairButton->Owner() && pressed != &view.repairAdButton->Owner()) << miss;
    }
}

TEST_F(AdOffers, DoubleTheTripOnce) {
    Drive();
    phone->Wallet().Add(Currency::Coins, 700, "fare");
    Screens().OnToDepot();
    const std::int64_t before = phone->Wallet().Coins();
    const TripResultView& view = Screens().Trip().view;
    Watch(*view.tripDoubleButton, "trip_x2");
    // The fare was banked when it was earned, so the ad adds a second 700 while the result shows
    // the sum of both.
    EXPECT_EQ(phone->Wallet().Coins(), before + 700);
    EXPECT_TRUE(view.tripCoinsText->PlainText().starts_with("+1 400"));
    EXPECT_FALSE(Widgets::IsShown(view.tripDoubleButton));
}

TEST_F(AdOffers, PayTheOfflineIncomeAgain) {
    phone->State().staff.push_back({"Drivers", 1});
    phone.game.Restart(3600);
    phone.game.Run(0.1f);
    // With the staff gone, no wages of theirs can add income during the 25 seconds that Watch
    // runs.
    phone->State().staff.clear();
    // The wallet already holds the offline income once, so adding it one more time gives the
    // doubled total.
    const std::int64_t doubled = phone->Wallet().Coins() + phone->OfflineEarned().coins;
    Watch(*Screens().Offline().view.offlineDouble, "offline_x2");
    EXPECT_EQ(phone->Wallet().Coins(), doubled);
    EXPECT_FALSE(Screens().Offline().IsShown() || phone->offlinePending);
}

TEST_F(AdOffers, RepairAWreckWhereItLies) {
    Drive();
    int repairs = 0;
    // The second callback is the one for giving up, and it fails the test if the ad leads there.
    Screens().ShowDerail(
        40, [&] { ++repairs; }, [] { FAIL(); });
    Watch(*Widgets::FindChild<UiButton>(*Scene::FindObject("DerailPopup"), "Window/Double"), "derail_repair");
    EXPECT_EQ(repairs, 1);
    EXPECT_TRUE(RailwayUI::IsDrivingScreen());
    EXPECT_FALSE(GamePause::IsPaused());
}

}  // namespace
}  // namespace Railway::Game
