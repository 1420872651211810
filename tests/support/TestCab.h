#pragma once

#include "content/canvas/MainCanvas.h"
#include "engine/system/Input.h"
#include "engine/system/Screen.h"
#include "game/core/Unlocks.h"
#include "game/economy/Tutorial.h"
#include "game/stations/CargoManager.h"
#include "game/trains/KeyboardTrainInput.h"
#include "game/trains/LocomotiveController.h"
#include "game/trains/SpeedLimits.h"
#include "game/ui/hud/CleanView.h"
#include "game/ui/hud/MiniMap.h"
#include "game/ui/hud/TrainHud.h"
#include "game/ui/screens/RailwayUI.h"
#include "support/TestDepot.h"
#include "support/TestGame.h"
#include "support/TrackLayout.h"

namespace Railway::Game {

/// The real main canvas over a small railway, with the lesson done and the player's train standing on the line.
///
/// The line runs along +z: a platform at 100 m, a 40 km/h bridge from 400 to 500 m, a switch at 700 m, and on its
/// straight branch the forest at 2,000 m.
class TestCab {
public:
    static constexpr float FrameTime = 1.f / 60;

    /// `start` is where the middle of the train stands, in metres.
    explicit TestCab(float start = 100, const std::function<void(GameState&)>& editSave = {})
        : game({.build = [this](RailwayGame& root) { Build(root); },
                .save =
                    [&](GameState& state) {
                        state.tutorial = {Tutorial::ScenarioVersion, 0, true, true};
                        state.train.deployed = false;  // the lesson had sent it out
                        state.hintsSeen = {"drive",   "wear", "speeding", "signal", "signal_red",
                                           "turnout", "back", "tasks",    "base"};
                        if (editSave) editSave(state);
                    }}) {
        InputFeed::Reset();
        // A level that was given in the save would be announced over the HUD.
        for (const Unlocks::News& news : Unlocks::PendingNews()) Unlocks::MarkSeen(news);
        game.Restart();
        Step(2);
        TrainSpawner::DepartAt = [&] { return TrackCursor(line, start, 1); };
        ui->OnDepart();
        for (int frame = 0; frame < 600 && ui->Current() != RailwayUI::Screen::Driving; ++frame) Step();
        TrainSpawner::DepartAt = nullptr;
        Run(1);
    }
    ~TestCab() {
        InputFeed::Reset();
        Screen::Reset();
    }

    void Step(int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) {
            InputFeed::BeginFrame();
            Scene::Current().RunFrame(FrameTime);
        }
    }
    void Run(float seconds) { Step(RoundToInt(seconds / FrameTime)); }
    void Finger(Vec2 point, bool down, int id = 0) {
        InputFeed::SetFinger(id, point, down);
        Step();
    }
    void Tap(Vec2 point) {
        Finger(point, true);
        Finger(point, false);
    }
    void Press(Key key) {
        for (const bool down : {true, false}) {
            InputFeed::SetKey(key, down);
            Step();
        }
    }

    static LocomotiveController& Loco() { return *TrainSpawner::DeployedLocomotive(); }

    Ref<RailwayUI> ui;
    Ref<TrackSegment> line;
    Ref<RailSwitch> railSwitch;
    TestGame game;

private:
    void Build(RailwayGame& root) {
        TrackLayout track;
        line = track.Straight(700);
        const TrackLayout::Turnout turnout = track.Fork(*line->EndNode(), 100, 12);
        railSwitch = turnout.railSwitch;
        track.Zone("stop_east", *line, 100);
        track.Zone("forest", track.Extend(*turnout.straight.EndNode(), 20'000), 1200);
        track.Extend(*turnout.diverging.EndNode(), 500);
        Object::Create("Limits").Add<SpeedLimits>().zones = {{line, 400, 500, 40, SpeedLimits::Kind::Bridge}};

        AddTestDepot(*line->StartNode()).Owner().Add<CargoManager>();
        Object& player = Scene::Find<TrainInteraction>()->Owner();
        player.Add<KeyboardTrainInput>();
        player.Add<TrainHud>();
        Object::Create("Mini map").Add<MiniMap>();
        root.Owner().Add<CleanView>();
        root.Owner().Add<Tutorial>();
        ui = Content::BuildMainCanvas();
    }
};

}  // namespace Railway::Game
