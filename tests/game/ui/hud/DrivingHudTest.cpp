/*
 * Drives a whole game through its driving screen: fingers and keys go in, and the tests read the
 * train, the input hub and the canvas. Each test starts the cab at a chosen place, some with a
 * save changed to unlock coupling and add a wagon, then lets time run so that the HUD can follow
 * the train. Controls are found by their object names, so renaming one in the interface breaks
 * these tests. Pausing hides part of the screen, and several tests use that to check what is
 * released and what is kept.
 */
#include "game/ui/hud/DrivingHud.h"

#include "HudFixture.h"
#include "game/stations/WagonCargo.h"
#include "game/trains/LocoHeadlights.h"
#include "game/trains/TrainConsist.h"
#include "game/ui/hud/ConsistSummary.h"
#include "game/ui/hud/GuidancePanel.h"
#include "game/ui/hud/ThrottleLever.h"
#include "game/ui/kit/HoldButton.h"

namespace Railway::Game {
namespace {

class DrivingScreen : public HudFixture {
protected:
    const DrivingHudView& View() const { return cab->ui->Hud().view; }
    TrainInputHub& Hub() const { return *cab->ui->Hub(); }
    static Vec2 CenterOf(UiParent control) { return control.Get().Get<UiRect>()->ScreenRect().Center(); }
    static void SetKmh(float kmh) {
        const RailVehicle& loco = *TestCab::Loco().Vehicle();
        // The speed is given as seen from the cab. A locomotive that stands reversed in its
        // consist needs the opposite direction, and 70 km/h becomes 19.4 m/s.
        loco.Consist()->SetSpeedToward(!loco.IsFlippedInConsist(), kmh / 3.6f);
    }
    static WagonCargo& Wagon(CargoClass kind) {
        const auto wagons = Scene::FindAll<WagonCargo>();
        // A wagon of this kind must be in the scene, as the search result is used without a check.
        return **std::ranges::find(wagons, kind, &WagonCargo::Class);
    }

    /// Past the first level, where coupling is not offered, and with a timber wagon.
    static void Experienced(GameState& state) {
        state.profile.level = 3;
        const auto wagon = std::make_shared<OwnedWagon>();
        wagon->uid = state.nextUid++;
        wagon->defId = "timber";
        state.wagons.push_back(wagon);
        state.train.wagons.push_back(wagon->uid);
    }
};

TEST_F(DrivingScreen, TheCanvasBindsEveryReference) {
    Start();
    const DrivingHudView& hud = View();
    const GuidanceView& guide = cab->ui->Guidance().view;
    // The references have different types, so they are taken as a pack and each is merely asked
    // whether it is set.
    const auto allBound = [](const auto&... references) { return (static_cast<bool>(references) && ...); };
    EXPECT_TRUE(allBound(hud.driveHud, hud.speedText, hud.directionText, hud.speedRing, hud.throttleBar, hud.brakeBar,
                         hud.hudConditionBar, hud.hudFuelBar, hud.consistHudText, hud.switchWidget, hud.switchText,
                         hud.switchArrow));
    EXPECT_TRUE(allBound(hud.touchControls, hud.accelPedal, hud.brakePedal, hud.hornButton, hud.whistleButton,
                         hud.throttleLever, hud.touchReverse, hud.touchSwitch, hud.touchCouple, hud.touchUncouple,
                         hud.touchCamera, hud.lightsButton, hud.hintsButton, hud.hintsPanel));
    EXPECT_TRUE(
        allBound(guide.tutorialPanel, guide.tutorialTitle, guide.tutorialText, guide.tutorialNext, guide.tutorialSkip));
}

TEST_F(DrivingScreen, OneThumbWorksTheLeverWhileTheOtherHoldsTheHornAndAPauseLetsGo) {
    Start(250, Experienced);
    EXPECT_TRUE(Reachable("CoupleButton"));

    // This finger stays down, with an id of its own, while the next line taps the lever. The horn
    // must keep sounding all through the tap.
    cab->Finger(CenterOf(View().hornButton), true, 1);
    // The first label is the top notch, level 3, which is full throttle.
    cab->Tap(CenterOf(View().throttleLever->labels[0]));
    cab->Run(4);
    EXPECT_TRUE(Hub().TyphonHeld());
    EXPECT_TRUE(ShowsText("Throttle 100%"));
    // The display shows a rounded number, so it may differ from the true speed by half a unit.
    EXPECT_NEAR(std::stof(View().speedText->Text()), TestCab::Loco().CabSpeed() * 3.6f, 0.6f);
    EXPECT_GT(View().speedRing->FillAmount(), 0.02f);
    // Coupling was offered at a standstill and must be gone once the train moves.
    EXPECT_FALSE(Reachable("CoupleButton"));

    // The key moves the same lever as the thumb, one notch down from 3 to 2.
    cab->Press(Key::S);
    EXPECT_EQ(View().throttleLever->Level(), 2);

    // The finger is still on the horn, so it is the pause that has to release it. The touch
    // controls go, but the speed stays on screen.
    cab->Press(Key::Escape);
    EXPECT_FALSE(Hub().TyphonHeld());
    EXPECT_FALSE(View().throttleLever->Owner().IsActive() || View().lightsButton->Owner().IsActive());
    EXPECT_TRUE(View().speedText->Owner().IsActive());
    cab->Press(Key::Escape);
    // Unlike the horn, the lever keeps its notch through the pause.
    EXPECT_EQ(Hub().TouchLever(), 2);
}

TEST_F(DrivingScreen, ButtonsReachTheTrain) {
    Start();
    Tap("ReverseButton");
    cab->Run(0.2f);
    EXPECT_TRUE(ShowsText("▼ BACKWARD"));

    Tap("LightsButton");
    EXPECT_FALSE(LocoHeadlights::On());

    // A copy of the lights button that must not work the lights.
    Tap("DoorsButton");
    EXPECT_TRUE(CargoManager::Instance->DoorsOpen());
    // The lights went off with the tap before. Had the doors button kept the behaviour it was
    // copied with, they would be on again.
    EXPECT_FALSE(LocoHeadlights::On());
    EXPECT_EQ(cab->ui->Hud().DoorsButton()->Owner().GetInChildren<UiText>()->Text(), "Doors");

    cab->Finger(CenterOf(View().accelPedal), true);
    EXPECT_TRUE(Hub().AccelerateHeld());
}

// The ring closes the same share of its gap every frame, however near it has come, so it never jumps.
TEST_F(DrivingScreen, TheSpeedRingEasesTowardTheSpeedWithoutASnap) {
    Start();
    ASSERT_EQ(TestCab::Loco().CabSpeed(), 0);
    UiImage& ring = *View().speedRing;
    // The second value is almost zero, where a shortcut that jumps to the target once it is close
    // would show. The tolerance is a share of the value, so it is just as strict there.
    for (const float shown : {0.5f, 0.0004f}) {
        ring.SetFillAmount(shown);
        cab->Step();
        EXPECT_NEAR(ring.FillAmount(), shown * std::exp(-18 * TestCab::FrameTime), shown * 1e-4f) << shown;
    }
}

TEST_F(DrivingScreen, TheSwitchCardThrowsTheSwitchAheadUnlessATrainStandsOnIt) {
    Start(620);
    EXPECT_FALSE(Reachable("DoorsButton"));
    EXPECT_EQ(View().switchText->GetColor(), SwitchCard::SwitchNear);
    EXPECT_EQ(View().switchWidget->Get<UiRect>()->Height(), 128);

    // The card is a button as well as a display: tapping it throws the switch, and the arrow
    // follows.
    Tap("SwitchCard");
    cab->Run(0.2f);
    EXPECT_EQ(cab->railSwitch->ActiveIndex(), 1);
    EXPECT_EQ(View().switchArrow->PlainText(), "RIGHT");

    // Occupants are told apart by address, so the test can pose as the train on the switch.
    cab->railSwitch->AddOccupant(this);
    cab->Run(0.2f);
    EXPECT_TRUE(ShowsText("occupied by a train"));
    cab->Tap(CenterOf(View().switchWidget));
    EXPECT_EQ(cab->railSwitch->ActiveIndex(), 1);

    // Facing the other way the train has no switch ahead, so the card and its button disappear.
    Tap("ReverseButton");
    cab->Run(0.2f);
    EXPECT_FALSE(View().switchWidget->IsActive() || Reachable("SwitchButton"));
}

TEST_F(DrivingScreen, TheSignAnnouncesALimitAndTheSpeedTurnsRedAboveIt) {
    Start(300);
    // The limit is announced before it applies, and the speed is still shown in white.
    EXPECT_EQ(Scene::FindObject("NextLimit")->Get<UiText>()->Text(), "40");
    EXPECT_EQ(View().speedText->GetColor(), Color::White);

    // At 19.4 m/s six seconds cover up to about 117 m, enough to run into the stretch where 40
    // applies.
    SetKmh(70);
    cab->Run(6);
    EXPECT_EQ(Scene::FindObject("Limit")->Get<UiText>()->Text(), "40");
    EXPECT_TRUE(ShowsText("bridge"));
    // White has a green share of 1, so a value under 0.6 means that the colour has moved well
    // toward red.
    EXPECT_LT(View().speedText->GetColor().g, 0.6f);

    cab->Press(Key::Escape);
    cab->Step(2);
    EXPECT_EQ(Scene::FindObject("SpeedLimit"), nullptr);
    EXPECT_EQ(View().speedText->GetColor(), Color::White);
}

TEST_F(DrivingScreen, TheSummaryListsTheLargestGroupsAndWhereCargoSells) {
    Start(250, Experienced);
    const GameCatalog& catalog = *cab->game->Catalog();
    EXPECT_THAT(ConsistSummary(TestCab::Loco()), testing::HasSubstr("wagons are empty"));

    // The stops are boarded out of order, 28 passengers in all. The four largest groups are listed
    // by size, and the rest, e with 2 and f with 1, become "and 3 more", which counts passengers
    // and not stops.
    for (const auto& [stop, count] : {std::pair{"f", 1}, {"b", 7}, {"a", 9}, {"e", 2}, {"c", 6}, {"d", 3}})
        Wagon(CargoClass::Passengers).BoardPassengers(*catalog.Good("passengers"), count, "stop_east", stop);
    // The load is cut to whole tonnes, so 12.7 is shown as 12.
    Wagon(CargoClass::Timber).Load(*catalog.Good("wood"), 12.7f, 0, "forest");
    cab->Run(1);
    EXPECT_THAT(View().consistHudText->PlainText(),
                testing::ContainsRegex("^Wagons: 2 .*\nPassengers: 28 / 60\n  → a — 9\n  → b — 7\n  → c — 6\n"
                                       "  → d — 3\n  and 3 more.*\nCargo: 12 / 60\n  • wood — 12 t\n +→ .*wood_plant"));
}

TEST_F(DrivingScreen, NothingIsClippedCoveredOrTooSmallOnAnyScreenInEitherLanguage) {
    Start(250, Experienced);
    Wagon(CargoClass::Passengers).BoardPassengers(*cab->game->Catalog()->Good("passengers"), 9, "a", "stop_lake");
    // The wide search finds the switch from far away, so its card and button are on screen and can
    // be checked with the rest.
    cab->ui->Interaction()->switchSearchDistance = 1000;

    for (const char* language : {"en", "ru"}) {
        for (const Vec2i size : {Vec2i(1280, 720), Vec2i(2400, 1080), Vec2i(1024, 768)}) {
            SCOPED_TRACE(Format("{0} at {1} x {2}", language, size.x, size.y));
            Loc::SetLanguage(language);
            Screen::SetSize(size.x, size.y);
            TrainInteraction::Post(Loc::T("onb.hide_tip"));
            cab->Run(1.5f);
            for (const auto& fault : CanvasQuery::Faults()) ADD_FAILURE() << fault.Describe();

            // Screen pixels divided by this factor are canvas units, so one minimum holds for
            // every resolution. The 63.9 below allows for rounding on a size of 64.
            const float unit = View().driveHud->GetInParents<Canvas>()->ScaleFactor();
            for (const char* name : {"HornButton", "WhistleButton", "CameraButton", "ReverseButton", "SwitchButton",
                                     "CoupleButton", "UncoupleButton", "LightsButton", "HideUiButton", "SwitchCard",
                                     "ThrottleLever", "AccelPedal", "BrakePedal", "SkipButton"}) {
                ASSERT_TRUE(Reachable(name)) << name;
                const Object& control = *Scene::FindObject(name);
                const Rect box = control.Get<UiRect>()->ScreenRect();
                EXPECT_GE(std::min(box.width, box.height) / unit, 63.9f) << name;
                // Four points, each a tenth of the size in from a corner. A neighbour that
                // overlaps even one corner would take the touch there.
                for (const Vec2 share : {Vec2(0.1f), Vec2(0.9f), Vec2(0.1f, 0.9f), Vec2(0.9f, 0.1f)}) {
                    const UiGraphic* hit = Canvas::HitTest(box.Min() + box.Size() * share);
                    EXPECT_TRUE(hit && hit->Owner().IsWithin(control)) << name;
                }
            }
            // The middle of the screen must stay free, so that touches there reach the game and
            // not the interface.
            EXPECT_FALSE(Canvas::IsOverInterface(Screen::Size() / 2.f));

            // A round button with nothing under it leaves the player to guess what it does.
            for (const char* name : {"HornButton", "WhistleButton", "CameraButton", "ReverseButton", "SwitchButton",
                                     "CoupleButton", "UncoupleButton", "LightsButton", "AccelPedal", "BrakePedal"}) {
                const Object* label = Scene::FindObject(name)->Find("Label");
                const UiText* caption = label ? label->Get<UiText>() : nullptr;
                EXPECT_TRUE(caption && label->IsActive() && !caption->Text().empty()) << name;
            }
        }
    }
}

TEST_F(DrivingScreen, CleanViewHidesEveryCanvasAndBringsBackOnlyThoseThatItHid) {
    Start(250);
    Canvas& off = Canvas::Create("Off", 5);
    // Was disabled before the clean view began, so ending the clean view must leave it that way.
    off.SetEnabled(false);
    const Object& button = *View().lightsButton->Owner().Parent()->Find("HideUiButton");
    EXPECT_EQ(button.Get<UiImage>()->GetColor(), Color(0.12f, 0.16f, 0.24f, 0.92f));
    for (const char* part : {"White", "Iris", "SlashEdge", "Slash"})
        EXPECT_EQ(button.Find(part)->Get<UiRect>()->Position(), Vec2(0, 4)) << part;
    EXPECT_EQ(button.Find("Slash")->Get<UiImage>()->GetSprite(), nullptr) << "a plain rectangle";
    Tap("HideUiButton");
    // This canvas appears while the interface is hidden. It has to be hidden as well, and shown
    // again at the end.
    Canvas& late = Canvas::Create("Late", 6);
    cab->Run(4);
    EXPECT_THAT(CanvasQuery::Texts(), testing::IsEmpty());
    EXPECT_FALSE(late.IsEnabled());
    EXPECT_FALSE(Reachable("Show UI"));
    const auto overlay = [](std::string_view name) {
        // Inactive images are included because the overlay's parts may have faded out by now.
        for (UiImage* image : CleanView::Instance->Owner().GetAllInChildren<UiImage>(Include::Inactive))
            if (image->Owner().name == name) return image;
        return static_cast<UiImage*>(nullptr);
    };
    EXPECT_EQ(overlay("Show UI")->GetSprite(), CleanView::Circle());
    EXPECT_EQ(overlay("Show UI")->GetColor(), Color(0.12f, 0.16f, 0.24f, 0.85f));
    EXPECT_EQ(overlay("Hint")->GetSprite(), nullptr) << "a plain band";

    // Neither slow taps, nor a drag followed by a tap, are a double tap.
    const Vec2 point(600, 400);
    cab->Tap(point);
    // The pause of 0.4 s is longer than a double tap allows, so the first tap is forgotten.
    cab->Run(0.4f);
    cab->Finger(point, true);
    cab->Finger(point + 200.f, true);
    cab->Finger(point + 200.f, false);
    cab->Tap(point);
    EXPECT_TRUE(CleanView::Active() && ShowsText("UI hidden"));

    // Together with the tap just before, this makes the double tap.
    cab->Tap(point);
    EXPECT_FALSE(CleanView::Active());
    EXPECT_TRUE(late.IsEnabled() && ShowsText("km/h"));
    EXPECT_FALSE(off.IsEnabled());

    const bool hints = RailwayGame::Instance->State().settings.showHints;
    cab->Press(Key::H);
    EXPECT_TRUE(CleanView::Active());
    cab->Tap(point);
    cab->Tap(point);
    EXPECT_FALSE(CleanView::Active());
    EXPECT_NE(RailwayGame::Instance->State().settings.showHints, hints) << "the key of the key hints as well";
    cab->Press(Key::H);
    EXPECT_TRUE(CleanView::Active());
    // One press both ends the clean view and opens the pause menu, which is why the next H has no
    // effect.
    cab->Press(Key::Escape);
    EXPECT_FALSE(CleanView::Active());
    cab->Press(Key::H);
    EXPECT_FALSE(CleanView::Active()) << "not from the pause menu";
    // Only entering is reported: once by the button and twice by the key. Leaving, and the key
    // press in the pause menu, add nothing.
    EXPECT_EQ(cab->game.Sent("clean_view").size(), 3u);
}

}  // namespace
}  // namespace Railway::Game
