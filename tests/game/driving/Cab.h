/*
 * Supplies the driving tests with a scene, track, player and train, and steps them at 60 frames a
 * second. Put places a single vehicle, MakeTrain builds a train out of such vehicles, and Board
 * also seats the player. Input set through InputFeed is acted on when Frame or Run steps the
 * scene, so a test sets keys first and reads results afterwards.
 */
#pragma once

#include "engine/render/Camera.h"
#include "engine/system/Input.h"
#include "game/trains/KeyboardTrainInput.h"
#include "game/trains/LocomotiveController.h"
#include "game/trains/RailCar.h"
#include "game/trains/TrainCameraController.h"
#include "game/trains/TrainInputHub.h"
#include "game/trains/TrainInteraction.h"
#include "game/trains/TrainManager.h"
#include "game/trains/VehicleVisuals.h"
#include "support/TrackLayout.h"

#include <gtest/gtest.h>

namespace Railway {

/// A player with eyes, keyboard and cameras, and the means to put a train under them.
class Cab : public testing::Test {
protected:
    Cab() { interaction.playerCamera = eyes; }
    // Clears keys and fingers that a test left held, so that they don't reach the next one.
    ~Cab() override { InputFeed::Reset(); }

    void Frame() {
        InputFeed::BeginFrame();
        scene.RunFrame(1.f / 60);
    }
    void Run(float seconds) {
        // Rounding keeps the frame count exact in spite of float error: 0.1 s is 6 frames and
        // 0.467 s is 28.
        for (int frame = 0; frame < RoundToInt(seconds * 60); ++frame) Frame();
    }
    void Tap(Key key) {
        // One frame down and one up, so a tap also moves the scene on by two frames.
        for (const bool down : {true, false}) {
            InputFeed::SetKey(key, down);
            Frame();
        }
    }

    static RailVehicle& Put(bool isLocomotive, TrackSegment& segment, float distance, int facing = 1) {
        Object& object = VehicleVisuals::BuildFallback("Vehicle", isLocomotive, RailCarType::Ore, Color::Gray);
        RailVehicle& vehicle = *object.Get<RailVehicle>();
        // The start is set before the object is activated, so the vehicle already has its place
        // when it begins to run.
        vehicle.SetStart({segment, distance, facing});
        object.SetActive(true);
        return vehicle;
    }
    /// A locomotive with a cab camera at `distance`, and wagons coupled behind it.
    void MakeTrain(TrackSegment& segment, float distance, int wagonCount = 0) {
        loco = Put(true, segment, distance).Locomotive();
        loco->cabCamera = loco->cabSeat->AddChild("CabCamera").Add<Camera>();
        loco->cabCamera->SetEnabled(false);
        // With the locomotive at 200, two wagons stand at 183 and 168. The spacing matters, since
        // no call here couples them.
        for (int i = 0; i < wagonCount; ++i)
            wagons.push_back(&Put(false, segment, distance - 17 - 15 * static_cast<float>(i)));
        Run(0.1f);
    }
    void Board(TrackSegment& segment, float distance, int wagonCount = 0) {
        MakeTrain(segment, distance, wagonCount);
        interaction.EnterLocomotive(loco);
        Frame();
    }
    void SetCabSpeed(float speed) {
        const RailVehicle& vehicle = *loco->Vehicle();
        // The consist's speed counts along the consist. For a vehicle that stands flipped in it
        // the sign is turned, so a positive speed always means forward as seen from the cab.
        vehicle.Consist()->SetSpeed(vehicle.IsFlippedInConsist() ? -speed : speed);
    }

    // The order of these members matters: the scene must exist before objects are created, and the
    // player before its components are added.
    Scene scene;
    TrackLayout track;
    Object& player = Object::Create("Player");
    Camera& eyes = player.AddChild("Head", {0, 1.7f, 0}).Add<Camera>();
    TrainInputHub& hub = player.Add<TrainInputHub>();
    KeyboardTrainInput& keyboard = player.Add<KeyboardTrainInput>();
    TrainInteraction& interaction = player.Add<TrainInteraction>();
    TrainCameraController& cameras = player.Add<TrainCameraController>();
    Ref<LocomotiveController> loco;
    std::vector<RailVehicle*> wagons;
};

}  // namespace Railway
