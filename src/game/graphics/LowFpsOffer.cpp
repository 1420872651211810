#include "game/graphics/LowFpsOffer.h"

#include "game/localisation/Loc.h"
#include "game/ui/kit/UiKit.h"

namespace Railway::Game {
namespace {

constexpr int SortingOrder = 1900;
constexpr Color Gold{1, 0.84f, 0.4f};
constexpr BoxStyle PanelLook{.color = {0.07f, 0.09f, 0.14f, 0.97f},
                             .radius = 28,
                             .border = {2, Gold.WithAlpha(0.35f)},
                             .shadow = {36, {0, -12}}};

}  // namespace

Object& BuildLowFpsOffer(Object& parent, int fps, int targetFps, const std::function<void(bool)>& answer) {
    Object& root = UiKit::CreateCanvas("Low FPS offer", SortingOrder).Owner();
    root.SetParent(&parent, Keep::LocalPose);
    Ui::Box(root, "Dim", At::Fill(), {.color = {0, 0, 0, 0.6f}});

    UiImage& panel = Ui::Box(root, "Panel", At::Center({}, {980, 520}), PanelLook);
    Ui::Label(panel, "Title", At::TopBand(66, {40, 34}), Loc::T("lowfps.title"),
              {.size = 44, .color = Gold, .align = Anchor::UpperCenter, .bold = true, .minSize = 30});
    Ui::Label(panel, "Body", At::Fill({50, 200, 50, 120}), Loc::T("lowfps.text", fps, targetFps),
              {.size = 30, .align = Anchor::UpperCenter, .minSize = 22});
    Ui::Button(panel, "Master", At::Bottom({0, 104}, {800, 80}),
               {.color = {0.2f, 0.55f, 0.95f}, .radius = 16, .shade = 0.8f}, Loc::T("lowfps.master"),
               {.size = 32, .bold = true})
        .Clicked.Add([answer] { answer(true); });
    Ui::Button(panel, "Keep", At::Bottom({0, 26}, {800, 64}), {.color = {1, 1, 1, 0.12f}, .radius = 16},
               Loc::T("lowfps.keep"), {.size = 28})
        .Clicked.Add([answer] { answer(false); });
    return root;
}

}  // namespace Railway::Game
