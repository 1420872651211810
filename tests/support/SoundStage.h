#pragma once

#include "content/sounds/Sounds.h"
#include "engine/render/Camera.h"
#include "engine/sound/Audio.h"
#include "game/audio/AmbientSounds.h"
#include "game/audio/GameAudio.h"
#include "game/audio/TrainSounds.h"
#include "game/trains/RailVehicle.h"
#include "game/trains/TrainConsist.h"
#include "game/trains/TrainSettings.h"
#include "support/TestDepot.h"
#include "support/TestGame.h"
#include "support/TestTrain.h"

namespace Railway::Game {

/// A game with all its sound on a long straight line, whose train does exactly as the test says.
class SoundStage {
public:
    /// Holds the controls and the speed where they are set, and keeps the camera beside the locomotive.
    class Puppeteer final : public Component {
    public:
        static constexpr int Priority = -1;

        float kmh = 0, throttle = 0, brake = 0;
        Vec3 cameraOffset{8, 2, 0};

    private:
        void OnUpdate() override {
            LocomotiveController* loco = TrainSpawner::DeployedLocomotive();
            if (!loco) return;
            loco->throttle = throttle;
            loco->brake = brake;
            TrainSpawner::DeployedConsist()->SetSpeed(FromKmh(kmh) * static_cast<float>(loco->ForceSign()));
            Owner().SetPosition(loco->Owner().Position() + cameraOffset);
        }
    };

    /// Without the content's sounds only the built-in ones play.
    explicit SoundStage(bool contentSounds = true)
        : game({.build = [this, contentSounds](RailwayGame& root) { Build(root, contentSounds); }}) {}

    void Depart(LocoSoundModel model) {
        TrainSpawner::Instance->Depart();
        Loco().soundModel = model;
        Loco().maxSpeedKmh = 160;
    }
    void Set(float kmh, float throttle, float brake = 0) {
        puppeteer->kmh = kmh;
        puppeteer->throttle = throttle;
        puppeteer->brake = brake;
    }
    void MuteBackground() {
        background->SetEnabled(false);
        background->Owner().Find("Music")->SetActive(false);
    }
    Recording Listen(float seconds) {
        Audio::StartRecording();
        game.Run(seconds);
        return Audio::StopRecording();
    }

    static LocomotiveController& Loco() { return *TrainSpawner::DeployedLocomotive(); }
    SettingsState& Settings() const { return game->State().settings; }

    std::optional<TrackLayout> track;
    Ref<Puppeteer> puppeteer;
    Ref<TrainSounds> train;
    Ref<GameAudio> background;
    Ref<AmbientSounds> places;
    TestGame game;

private:
    void Build(RailwayGame& root, bool contentSounds) {
        if (contentSounds) Content::RegisterSounds();
        // Older than the player, so that it hears the controls before the player moves them.
        train = root.Owner().Add<TrainSounds>();
        TrackSegment& depot = track.emplace().Straight(300);
        track->Extend(*depot.EndNode(), 6000);
        AddTestDepot(*depot.StartNode());

        Object& camera = Object::Create("Camera");
        camera.tag = Camera::MainTag;
        camera.Add<Camera>();
        puppeteer = camera.Add<Puppeteer>();
        background = root.Owner().Add<GameAudio>();
        places = Object::Create("Places").Add<AmbientSounds>();
    }
};

}  // namespace Railway::Game
