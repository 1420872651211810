#pragma once

#include "game/Prelude.h"

#include <memory>
#include <optional>
#include <vector>

namespace Engine {
class AudioClip;
class AudioSource;
class Camera;
}  // namespace Engine

namespace Railway {

namespace Game {
class AiTrain;
}

class TrainConsist;

/// Decides which collisions derail, and sees the player through one.
///
/// Only the player's train and an AI train derail each other. The service stages the crash, lets the player watch it,
/// and then has the main screen ask whether to repair on the spot or go back to the depot.
class DerailService final : public Component {
public:
    static inline Ref<DerailService> Instance;

    float windowDelay = 7;                  ///< real seconds from the impact to the question
    std::shared_ptr<AudioClip> crashSound;  ///< none plays the built-in one
    float crashVolume = 1;                  ///< 0..1
    float shake = 0.35f;                    ///< metres that the camera shakes at first
    float shakeSeconds = 1.2f;

    /// The player's train has crashed and is neither repaired nor returned yet.
    static bool PlayerDerailed() { return Instance && Instance->crashed; }
    /// The same, while the question is still to come.
    static bool WindowPending() { return PlayerDerailed() && Instance->showAt; }
    /// The closing speed of the last crash.
    float ImpactKmh() const { return impactKmh; }

    /// What this service installs as `TrainManager::CrashRule`.
    static bool Rule(const TrainConsist& mover, const TrainConsist& other);

    /// Takes up the crash of a restored trip; the question comes in the next frame.
    void ResumeCrash(const std::shared_ptr<TrainConsist>& consist, float speedKmh);

    /// The two answers. After `ToMenu` the caller returns the train to the depot.
    void Repair();
    void ToMenu();

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void OnCrashed(TrainConsist& a, TrainConsist& b, float closingSpeed, Vec3 point);
    void AddSafetyFloors(const TrainConsist& consist);
    void PlaySound();
    void ShowWindow();
    void ReplaceCrashedAi();
    void Forget();

    void BeginShake(Camera& camera);
    void EndShake(Camera& camera);

    std::shared_ptr<TrainConsist> crashed;
    Ref<Game::AiTrain> crashedAi;
    float impactKmh = 0;
    std::optional<double> showAt;  ///< real time at which the question is due
    std::vector<Ref<Object>> floors;
    Ref<AudioSource> sfx;
    float shakeLeft = 0;  ///< real seconds
    Ref<Camera> shakenCam;
    Vec3 unshakenPosition;  ///< of that camera, relative to its parent
};

}  // namespace Railway
