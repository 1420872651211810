#pragma once

#include "game/Prelude.h"

#include <memory>

namespace Engine {
class LineRenderer;
class Material;
}  // namespace Engine

namespace Railway {
class CargoStation;
}

namespace Railway::Game {

/// The route guide's way, drawn in the world: a yellow band over the track, and a pulsing green one between two pairs
/// of posts where the train should stop. It makes itself when the game becomes ready.
class LoadingGuide final : public Component {
public:
    /// The live guide.
    static inline Ref<LoadingGuide> instance;

    /// By the player's setting, or because it is `Automatic`.
    static bool Enabled();
    /// The lesson shows the guide whatever the setting says.
    static bool Automatic();
    /// Saves the setting. Ignored until the game is ready.
    static void SetAlways(bool on);

    bool ShowsRoute() const;
    CargoStation* ShownZone() const { return shownZone; }

private:
    void OnLateUpdate() override;

    void MakeLines();
    void Outline(CargoStation* target);
    void AddPosts(Vec3 end, Vec3 along);
    void Hide();

    Ref<LineRenderer> zone, route;
    Ref<Object> posts;
    std::shared_ptr<Material> mat;      ///< of both bands
    std::shared_ptr<Material> postMat;  ///< made when the first posts are put up
    Ref<CargoStation> shownZone;
    int routeVersion = -1;  ///< of the way that is drawn; -1 for none
};

}  // namespace Railway::Game
