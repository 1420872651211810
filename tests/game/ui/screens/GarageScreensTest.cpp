/*
 * Drives the depot, the consist screen and the wagon picker as a player would, by pressing their
 * buttons, and checks both the labels shown and the game state behind them. The first tests cover
 * buying, selecting, repairing and upgrading locomotives, then buying, moving and selling wagons,
 * along with the texts that explain a locked item. The last two follow the vehicle pictures, from
 * the queue that photographs models one a frame to the cards that display them. Tests put level,
 * money and condition straight into the state and then let the screen refresh before they look at
 * it.
 */
#include "MainScreenFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "game/core/RealTimeJobs.h"
#include "game/core/Unlocks.h"
#include "game/economy/GarageService.h"
#include "game/ui/screens/ModelPreview.h"

namespace Railway::Game {
namespace {

TEST_F(MainScreen, TheDepotSellsALocomotiveFromItsLevelOn) {
    const DepotView& view = Screens().Depot().view;
    // The list wraps round: one step back from the first locomotive shows the last, so the two
    // steps forward pass index 0 and stop at index 1.
    Press(view.prevLoco);
    EXPECT_EQ(view.locoName->Text(), game->Catalog()->locomotives.back()->LocalizedName());
    Press(view.nextLoco);
    Press(view.nextLoco);
    const auto wanted = game->Catalog()->locomotives[1];
    EXPECT_FALSE(view.mainButton->IsInteractable());
    EXPECT_FALSE(Widgets::IsShown(view.servicePanel));

    game->State().profile.level = wanted->requiredLevel;
    // The wallet gets the price on top of what it held, so money cannot be what stops the
    // purchase.
    game->Wallet().Add(Currency::Coins, wanted->price.amount, "debug");
    Settle();
    Press(view.mainButton);
    EXPECT_TRUE(game->Fleet().OwnsLocomotive(wanted->id));
    EXPECT_EQ(view.servicePanel->Width(), 408) << "an electric has no fuel column";
    EXPECT_EQ(view.mainButtonText->Text(), "Select");
    // The same button buys first and selects second; selecting also moves on to the consist
    // screen.
    Press(view.mainButton);
    EXPECT_EQ(game->Garage().SelectedLocomotive()->defId, wanted->id);
    EXPECT_EQ(Screens().Current(), Stage::Consist);
}

TEST_F(MainScreen, LockedUpgradesAndALocomotiveAboveTheLevelSayWhenTheyOpen) {
    const DepotView& view = Screens().Depot().view;
    ASSERT_FALSE(Unlocks::Open(Feature::LocoUpgrades));
    const auto expectLockedCards = [&] {
        for (const auto& card : view.upgradeCards) {
            // Hidden cards are skipped, since their texts and buttons need not be up to date.
            if (!Widgets::IsShown(card)) continue;
            EXPECT_EQ(card->level->Text(), "<color=#ffb060>" + Unlocks::LockedText(Feature::LocoUpgrades) + "</color>");
            EXPECT_FALSE(card->button->IsInteractable());
            EXPECT_EQ(card->buttonText->Text(), Loc::T("unlock.lock_short", Unlocks::Level(Feature::LocoUpgrades)));
            EXPECT_FALSE(Widgets::IsShown(card->adButton));
        }
    };
    expectLockedCards();

    const auto& list = game->Catalog()->locomotives;
    // A new profile starts at level 1, so the first locomotive that asks for more is out of reach.
    // The assertion after it keeps a catalog without one from being dereferenced at its end.
    const auto above = std::ranges::find_if(list, [&](const auto& one) { return one->requiredLevel > 1; });
    ASSERT_NE(above, list.end());
    while (view.locoName->Text() != (*above)->LocalizedName()) Press(view.nextLoco);
    const std::string level = std::to_string((*above)->requiredLevel);
    EXPECT_TRUE(view.locoInfo->Text().ends_with("  <color=#ffb060>Requires level " + level + "</color>"))
        << view.locoInfo->Text();
    EXPECT_EQ(view.mainButtonText->Text(), "Needs lvl " + level);
    EXPECT_FALSE(view.mainButton->IsInteractable());
    EXPECT_FALSE(Widgets::IsShown(view.servicePanel));
    // The upgrade cards must tell the same story for a locomotive that is not owned as for the one
    // in use.
    expectLockedCards();
}

TEST_F(MainScreen, ARepairHoldsUpUpgradesUntilGemsFinishIt) {
    const DepotView& view = Screens().Depot().view;
    const auto locomotive = game->Garage().SelectedLocomotive();
    // Opening all features leaves the repair as the one thing that can hold up the first upgrade
    // card.
    game->State().onboarding.allOpen = true;
    // At 99.6 the locomotive counts as whole, so no repair is offered for the last fraction of a
    // point.
    locomotive->condition = 99.6f;
    Settle();
    EXPECT_FALSE(Widgets::IsShown(view.repairButton));

    locomotive->condition = 40;
    Settle();
    Press(view.repairButton);
    EXPECT_EQ(view.repairAdButton->Frame().Position().y, -114);
    EXPECT_EQ(view.upgradeCards[0]->buttonText->Text(), "busy");
    // The first press started the timed repair. The second, on the same button, finishes it at
    // once for gems, with no time run in between beyond the settling.
    Press(view.repairButton);
    EXPECT_EQ(locomotive->condition, 100);

    Press(view.upgradeCards[0]->button);
    EXPECT_TRUE(game->Garage().UpgradeJobFor(locomotive, "max_speed"));
    // Opening the features does not grant research, so this card stays closed for a reason of its
    // own.
    EXPECT_EQ(view.upgradeCards[3]->buttonText->Text(), "Needs research");
}

TEST_F(MainScreen, WagonsAreBoughtMovedTakenOffAndSoldOnASecondTap) {
    game->State().onboarding.allOpen = true;
    game->State().profile.level = game->Catalog()->Wagon("timber_car")->requiredLevel;
    RailwayUI& ui = Screens();
    // A reference to the live list, so the checks below see each change without fetching it again.
    const std::vector<int>& train = game->State().train.wagons;
    const Ref<UiRect> cards = ui.Consist().view.wagonCards, picker = ui.Windows().view.wagonPicker->content;
    Press(ui.Depot().view.mainButton);
    Press(ui.Consist().view.addWagonButton);
    Press(picker, "g:shop/buy_timber_car/Buttons/Main");
    ASSERT_EQ(train.size(), 2u);
    // The locomotive and two wagons: the spawned train follows the purchase without a departure.
    EXPECT_EQ(TrainSpawner::Instance->Spawned().size(), 3u);

    // A bought wagon joins at the tail, so its id is the last of the two.
    const int timber = train[1];
    // Card numbers run one ahead of the list: Card2 stands for train[1], and once moved, the
    // timber car is train[0] under Card1.
    Press(cards, "Card2/MoveLeft");
    EXPECT_EQ(train[0], timber);
    Press(cards, "Card1/Remove");
    EXPECT_EQ(train.size(), 1u);

    // Taking a wagon off the train does not give it up. It remains owned, and its card in the
    // picker, found by its id, is where it can be sold.
    const std::string sell = "g:own/w" + std::to_string(timber) + "/Buttons/Second";
    Press(picker, sell);
    EXPECT_TRUE(Shows("Sure?"));
    // Six seconds outlast the confirmation, so the next tap asks again instead of selling, and the
    // one after it sells.
    game.Run(6);
    Press(picker, sell);
    EXPECT_TRUE(game->Fleet().FindWagon(timber)) << "the first tap had lapsed";
    Press(picker, sell);
    EXPECT_FALSE(game->Fleet().FindWagon(timber));
}

TEST_F(MainScreen, AWagonNotForSaleSaysWhyOnItsButtonAlone) {
    RailwayUI& ui = Screens();
    Press(ui.Depot().view.mainButton);
    Press(ui.Consist().view.addWagonButton);
    const Object& picker = ui.Windows().view.wagonPicker->content->Owner();
    // With the shop for wagons still closed, and then open with wagons above the player's level.
    for (const bool open : {false, true}) {
        game->State().onboarding.allOpen = open;
        Settle();
        for (const auto& wagon : game->Catalog()->wagons) {
            // In the second pass, wagons within the player's level can be bought and have no lock
            // to explain. In the first pass none is skipped, as the feature itself is closed.
            if (open && wagon->requiredLevel <= game->Progression().Level()) continue;
            SCOPED_TRACE(wagon->id);
            const Object& card = *picker.Find("g:shop/buy_" + wagon->id);
            const Ref<UiButton> buy = card.Find("Buttons/Main")->Get<UiButton>();
            EXPECT_FALSE(buy->IsInteractable());
            EXPECT_EQ(Widgets::LabelOf(buy)->Text(),
                      open ? Loc::T("ui.btn.need_level", wagon->requiredLevel)
                           : Loc::T("unlock.lock_short", Unlocks::Level(Feature::WagonBuy)));
            EXPECT_FALSE(card.Find("LockOverlay")) << "nothing but the button tells it";
        }
    }
}

TEST_F(MainScreen, PreviewsAreTakenOnceAndOneAFrameAndLeaveNothingBehind) {
    const auto& locomotives = game->Catalog()->locomotives;
    const auto first = ModelPreview::For(locomotives[0]);
    // Asking for the first locomotive again must not queue a second picture: it gives back the
    // same object as before.
    for (const auto& locomotive : locomotives) ModelPreview::For(locomotive);
    EXPECT_EQ(ModelPreview::For(locomotives[0]), first);

    const Object& studio = ModelPreview::Instance().Owner();
    const Camera& lens = *studio.Find("PreviewCamera")->Get<Camera>();
    for (std::size_t frame = 0; frame < locomotives.size(); ++frame) {
        game.Run(Time::FixedStep);
        EXPECT_EQ(lens.fieldOfView, 28) << "the camera stands back to fit a model, whatever its shape";
        Bounds model;
        // The studio holds the model being photographed in this frame, and the union of its parts'
        // bounds gives its size.
        for (const Renderer* part : studio.GetAllInChildren<Renderer>()) model.Include(part->WorldBounds());
        const float radius = Length(model.Extents());
        // 14 is half of the 28 degree field of view. A sphere of radius 10 would fill the view
        // from 10 / sin 14° = 41.3 units, and the 0.95 brings the camera in to 39.3.
        EXPECT_NEAR(Length(lens.Owner().Position() - model.Center()), radius / std::sin(14 * DegToRad) * 0.95f, 0.01f);
    }
    // After as many frames as there are locomotives the last picture is still being finished, and
    // one more frame ends the work.
    EXPECT_TRUE(ModelPreview::Busy());
    game.Run(Time::FixedStep);
    EXPECT_FALSE(ModelPreview::Busy());
    EXPECT_EQ(ModelPreview::Instance().Owner().Children().size(), 3u) << "the camera and two lamps";
}

TEST_F(MainScreen, EveryVehicleCardShowsItsWholePictureUndistortedInItsPlace) {
    game->State().onboarding.allOpen = true;
    RailwayUI& ui = Screens();
    Press(ui.Depot().view.mainButton);
    Press(ui.Consist().view.addWagonButton);
    // Pictures arrive one a frame, so a second is given for the cards to receive theirs.
    game.Run(1);
    std::vector<const UiRawImage*> photos;
    for (const Ref<UiRect>& shown : {ui.Consist().view.wagonCards, ui.Windows().view.wagonPicker->content})
        for (const UiRawImage* photo : shown->Owner().GetAllInChildren<UiRawImage>())
            if (photo->IsRunning() && photo->GetTexture()) photos.push_back(photo);
    ASSERT_GE(photos.size(), 3u) << "the locomotive's and the coach's cards, and the picker's";
    for (const UiRawImage* photo : photos) {
        const Texture& picture = *photo->GetTexture();
        EXPECT_EQ(picture.Width(), 320);
        EXPECT_EQ(picture.Height(), 220);
        const Rect uv = photo->UvRect();
        const Vec2 place = photo->Frame().Size();
        EXPECT_EQ(photo->Frame().Scale(), 1) << photo->Owner().Path();
        // The rectangle may reach beyond 0 to 1, which leaves bare margins, but never stay inside
        // it, which would crop the picture.
        EXPECT_TRUE(uv.x <= 0 && uv.y <= 0 && uv.Max().x >= 1 && uv.Max().y >= 1) << photo->Owner().Path();
        EXPECT_NEAR(uv.Center().x, 0.5f, 1e-5f) << photo->Owner().Path();
        EXPECT_NEAR(uv.Center().y, 0.5f, 1e-5f) << photo->Owner().Path();
        // Dividing the place by the uv size gives the size at which the whole picture is drawn. A
        // place of 200 by 110 with uv of 1.25 by 1 draws it 160 by 110, which is 320 to 220 again.
        EXPECT_NEAR(place.x / uv.width / (place.y / uv.height), 320.f / 220.f, 1e-3f) << photo->Owner().Path();
    }
}

}  // namespace
}  // namespace Railway::Game
