/*
 * Copies the look of the depot's main button onto images and buttons built in code, looking that
 * button up afresh on every call.
 */
#include "game/ui/hud/OverlayLook.h"

#include "game/ui/kit/UiKit.h"
#include "game/ui/screens/DepotScreen.h"
#include "game/ui/screens/RailwayUI.h"

namespace Railway::Game::OverlayLook {

void Skin(UiImage& image) {
    const RailwayUI* ui = Scene::Find<RailwayUI>();
    const UiButton* model = ui ? ui->Depot().view.mainButton.Get() : nullptr;
    const UiImage* face = model ? model->Owner().Get<UiImage>() : nullptr;
    // Slicing needs a sprite with a border; a miss anywhere on the way to the button also ends
    // here and leaves the image untouched.
    if (!face || !face->GetSprite() || !face->GetSprite()->HasBorder()) return;
    image.SetSprite(face->GetSprite())
        .SetType(ImageType::Sliced)
        .SetPixelsPerUnitMultiplier(face->PixelsPerUnitMultiplier());
}

UiText& TextButton(UiParent parent, std::string name, const Placement& at, Color color, int fontSize,
                   std::function<void()> onClick) {
    UiButton& button = UiKit::MakeButton(parent, std::move(name), nullptr, "", color, fontSize, std::move(onClick));
    button.Frame().Place(at);
    Skin(*button.Owner().Get<UiImage>());
    return button.Owner().GetInChildren<UiText>()->SetBold();
}

}  // namespace Railway::Game::OverlayLook
