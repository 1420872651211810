#pragma once

#include "game/Prelude.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Camera;
class CanvasGroup;
class Sprite;
class UiImage;
class UiText;
}  // namespace Engine

namespace Railway::Game {

/// Covers the game from its first frame until the save has been applied: a slow orbit round the depot, the stage of
/// the load, a bar and a tip. Then it fades and removes itself. After a failed load it stays, and shows the error.
class LoadingScreen final : public Component {
public:
    std::shared_ptr<Sprite> background;  ///< shown when the scene has no depot to look at
    float tipInterval = 3.5f;            ///< seconds, at least 1

    /// Its first frame was drawn while the game had the focus.
    bool HasRenderedFrame() const { return hasRenderedFrame; }

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnFocus(bool value) override { focused = value; }

    void Build();
    Routine WatchFirstFrame();
    void ShowTip();
    void UpdateProgress(bool done, float dt);
    void FadeOut(float dt);
    void CollectShots();
    void UpdateDepotView(float dt);

    Ref<Object> root;
    Ref<CanvasGroup> group;
    Ref<UiImage> bar, backdrop, cutImg;
    Ref<UiText> stage, tip, place;
    float shown = 0;  ///< seconds since it was built
    float tipTimer = 0;
    float fade = 1;
    int tipIndex = 0;
    bool focused = true;
    bool hasRenderedFrame = false;

    /// A place for the camera to circle.
    struct Shot {
        Vec3 target{0};      ///< metres
        float distance = 0;  ///< the orbit's radius across the ground
        float height = 0;    ///< above the target
        std::string name;    ///< shown under the view
    };

    std::vector<Shot> shots;  ///< at most the depot's
    Ref<Camera> shotCam;
    int shotIndex = -1;  ///< none begun yet
    float shotTime = 0;  ///< seconds
    float yaw0 = 0;      ///< degrees
    bool shotsTried = false;
};

}  // namespace Railway::Game
