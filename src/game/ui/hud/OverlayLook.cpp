#include "game/ui/hud/OverlayLook.h"

#include "game/ui/kit/UiKit.h"
#include "game/ui/screens/DepotScreen.h"
#include "game/ui/screens/RailwayUI.h"

namespace Railway::Game::OverlayLook {
namespace {

constexpr Color CloseColor = Color::Hex(0xE2504A);
constexpr Vec2 CloseSize{64};

void Skin(UiButton& button) {
    const RailwayUI* ui = Scene::Find<RailwayUI>();
    const UiButton* model = ui ? ui->Depot().view.mainButton.Get() : nullptr;
    const UiImage* face = model ? model->Owner().Get<UiImage>() : nullptr;
    if (face && face->GetSprite() && face->GetSprite()->HasBorder()) button.Owner().Get<UiImage>()->CopyLook(*face);
}

}  // namespace

UiText& TextButton(UiParent parent, std::string name, const Placement& at, Color color, int fontSize,
                   std::function<void()> onClick) {
    UiButton& button = UiKit::MakeButton(parent, std::move(name), nullptr, "", color, fontSize, std::move(onClick));
    button.Frame().Place(at);
    Skin(button);
    return button.Owner().GetInChildren<UiText>()->SetBold();
}

void CloseButton(UiParent parent, Vec2 position, std::function<void()> onClick) {
    UiButton& button = Ui::Button(parent, "Close", At::TopRight(position, CloseSize), {.color = CloseColor});
    button.Clicked.Add(std::move(onClick));
    Skin(button);
    Ui::Picture(button, "Symbol", At::Fill(12), Sprite::Symbol("close"));
}

}  // namespace Railway::Game::OverlayLook
