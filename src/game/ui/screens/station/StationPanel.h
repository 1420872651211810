#pragma once

#include "game/ui/screens/station/IndustryRows.h"

namespace Railway {
class CargoStation;
class LocomotiveController;
}  // namespace Railway

namespace Railway::Game {

class RailwayUI;

/// The window of the site where the train stands, which the player can fold into a button with the site's name.
///
/// It fills the main screen's station window, or in a scene without one a plain canvas of its own. It runs on real
/// time, and emits all its rows anew a few times a second.
class StationPanel final : public Component {
public:
    float refreshInterval = 0.2f;  ///< real seconds, at least 0.05

    // The look of its own canvas
    std::shared_ptr<Font> font;  ///< none is the kit's
    float uiScale = 1;
    Color panelColor{0.05f, 0.07f, 0.10f, 0.92f};
    Color buttonColor{0.18f, 0.42f, 0.70f};
    Color disabledColor{0.25f, 0.27f, 0.30f};

    /// Refreshes in the next frame.
    void ForceRefresh() { timer = 0; }

private:
    /// What it shows itself in, whoever built that. All but the window and the content may be missing.
    struct Frame {
        Ref<Object> window;
        Ref<UiText> titleText, moneyText;
        Ref<UiScrollView> scroll;
        Ref<UiRect> content;
        Ref<UiButton> collapsedButton;
        Ref<UiText> collapsedText;
    };

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void UseMainScreen(RailwayUI& ui);
    void BuildOwnCanvas();
    void SetCollapsed(bool value);
    /// Whether the locomotive has just been put on the line, rather than driven here.
    bool WatchForSpawn();
    void Refresh();
    void Show(bool panelVisible, bool collapsedVisible);
    void PlaceCollapsedButton() const;
    void Fill(CargoManager& service, const CargoStation& station);
    /// On its own canvas the industries' blocks need a list, and the other sites' rows do without.
    void ChooseRows(bool industry);

    Frame frame;
    Ref<RailwayUI> uiRef;
    Ref<Object> ownCanvas;
    std::unique_ptr<UiList> list;     ///< the rows' list, while there is one
    std::unique_ptr<PanelRows> rows;  ///< every pass of rows goes through these
    IndustryRows industry;

    float timer = 0;  ///< real seconds to the next refresh
    bool collapsed = false;
    Ref<CargoStation> lastStation;
    Ref<LocomotiveController> lastLoco;
    Vec3 lastLocoPos;
    Vec3 spawnPos{1'000'000, 0, 0};  ///< where the locomotive last appeared
};

}  // namespace Railway::Game
