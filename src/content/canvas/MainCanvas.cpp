#include "content/canvas/MainCanvas.h"

#include "content/canvas/CanvasSections.h"
#include "game/ui/kit/UiIconSet.h"
#include "game/ui/kit/UiKit.h"
#include "game/ui/screens/RewardEffects.h"

namespace Railway::Content {
namespace {

using namespace Game;

constexpr int SortingOrder = 150;  ///< over the corner map, under the full one

void SetIcons(RailwayUI& ui) {
    ui.icons = UiIconSet::LoadShipped();
    ui.coinSprite = Sprite::Icon("coin");
    ui.gemSprite = Sprite::Icon("gem");
    ui.scienceSprite = Sprite::Icon("science");
    ui.xpSprite = Sprite::Icon("xp");
    ui.locoCardIcon = Sprite::Icon("loco");
    ui.wagonCardIcon = Sprite::Icon("wagon");
}

}  // namespace

RailwayUI& BuildMainCanvas() {
    Canvas& canvas = Canvas::Create("MainCanvas", SortingOrder);
    canvas.Owner().Add<UiFontApplier>(Font::Builtin());
    auto& ui = canvas.Owner().Add<RailwayUI>();
    SetIcons(ui);

    // From the back to the front. The balances stay bright over a window, where the player is spending them.
    BuildDepot(canvas, ui);
    BuildConsistEditor(canvas, ui);
    BuildDrivingHud(canvas, ui);
    BuildGuidancePanel(canvas, ui);
    BuildStationWindow(canvas, ui);
    BuildPauseMenu(canvas, ui);
    BuildMenuWindows(Ui::Node(canvas, "Windows"), ui);
    BuildTopBar(canvas, ui);
    UiRect& popups = Ui::Node(canvas, "Popups");
    BuildDailyWindow(popups, ui);
    BuildPopups(popups, ui);
    BuildRowTemplates(canvas, ui);
    ui.Effects().fxLayer = Ui::Node(canvas, "Effects");
    return ui;
}

}  // namespace Railway::Content
