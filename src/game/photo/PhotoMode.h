#pragma once

#include "game/Prelude.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Camera;
}

namespace Railway {
class LocomotiveController;
}

namespace Railway::Game {

class FreeCamera;
class PhotoGrading;
class PhotoOverlay;

/// Stops the world and lets the player fly round the train to take pictures.
///
/// Entering pauses the game and puts a free camera and an overlay in place of the current camera, the driving keys and
/// every other canvas. Leaving puts all of that back, and the time of day too.
class PhotoMode final : public Component {
public:
    struct PhotoShot {
        Vec3 position, forward;
        float fov = 0;  ///< degrees
        int timeOfDay = 0;
        Ref<Camera> camera;
    };

    static inline Ref<PhotoMode> Instance;
    /// Raised for every picture that was captured, whether or not it could be saved.
    static inline Event<const PhotoShot&> PhotoTaken;

    int jpgQuality = 92;  ///< 50..100

    PhotoMode();
    ~PhotoMode() override;

    static bool Active() { return Instance && Instance->active; }
    /// Only from the plain driving screen, with nothing open and nothing else holding the pause.
    static bool CanEnter();
    static void Toggle();
    /// None unless the player's train is out on the line.
    static LocomotiveController* PlayerLoco();
    /// Whether the player drives by touch on a device whose free camera reads fingers, which chooses the hint on the
    /// overlay.
    static bool Touch();

    void Enter();
    void Exit();
    /// Takes a picture at the end of this frame.
    void Capture();

    /// Replaces what the overlay's message line says.
    void Toast(const std::string& text, float seconds);
    /// Adds a line to a message that is still showing.
    void AddToast(const std::string& line);

private:
    void OnWake() override;
    void OnDestroy() override;
    void OnUpdate() override;

    void TakeOverControls();
    void ShowOverlay();
    void SwitchOff(Component& component);
    Routine CaptureRoutine();

    bool active = false;
    int timeOfDayAtStart = 0;
    std::vector<Ref<Component>> disabled;  ///< the camera, the keys and the canvases that entering switched off
    RoutineHandle capture;

    std::unique_ptr<FreeCamera> freeCamera;  ///< while active
    std::unique_ptr<PhotoGrading> grading;   ///< from the first visit on
    Ref<PhotoOverlay> overlay;               ///< likewise
};

}  // namespace Railway::Game
