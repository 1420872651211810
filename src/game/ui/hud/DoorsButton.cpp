#include "game/ui/hud/DoorsButton.h"

#include "game/localisation/LocalizedText.h"
#include "game/stations/CargoManager.h"

namespace Railway::Game {
namespace {

constexpr Color DiscColor{0.2f, 0.62f, 0.55f, 1};
constexpr Color ClosedTint{0.62f, 0.66f, 0.7f, 0.95f};
constexpr int SpriteSize = 128;
constexpr float DiscRadius = 0.95f;

/// Signed distance to a box; negative inside.
float Box(Vec2 point, Vec2 center, Vec2 halfSize) {
    const Vec2 d = glm::abs(point - center) - halfSize;
    return std::min(std::max(d.x, d.y), 0.f) + Length(glm::max(d, Vec2(0)));
}

/// Signed distance to the right half of the symbol: a leaf with its window, under half a double arrow.
float DoorDistance(Vec2 point) {
    constexpr float ArrowHeight = 0.66f, HeadBase = 0.3f, HeadTip = 0.56f;
    const bool inHead = point.x >= HeadBase && std::abs(point.y - ArrowHeight) <= (HeadTip - point.x) / 2;
    if (inHead) return -1;
    const float leaf = Box(point, {0.2f, -0.05f}, {0.17f, 0.5f});
    const float window = Box(point, {0.2f, 0.2f}, {0.09f, 0.15f});
    return std::min(std::max(leaf, -window), Box(point, {0, ArrowHeight}, {HeadBase, 0.035f}));
}

Color DoorsPixel(int column, int row) {
    const auto coverage = [](float distance) { return Clamp01(0.5f - distance * SpriteSize / 2); };
    const Vec2 point = (Vec2(column, row) + 0.5f) * (2.f / SpriteSize) - 1.f;
    const float symbol = coverage(DoorDistance({std::abs(point.x), point.y}));
    return Lerp(DiscColor, Color::White, symbol).WithAlpha(coverage(Length(point) - DiscRadius));
}

void ToggleDoors() {
    if (CargoManager::Instance) CargoManager::Instance->ToggleDoors();
}

}  // namespace

const SpritePtr& DoorsButton::DoorsSprite() {
    static const SpritePtr sprite = Sprite::Generate(SpriteSize, SpriteSize, DoorsPixel);
    return sprite;
}

DoorsButton::DoorsButton(const UiButton& lightsButton, Vec2 offset) {
    Object& copy = lightsButton.Owner().CloneInactive(lightsButton.Owner().Parent());
    copy.name = "DoorsButton";
    for (LocalizedText* caption : copy.GetAllInChildren<LocalizedText>(Include::Inactive)) caption->SetKey("btn.doors");

    doorsButton = copy.Get<UiButton>();
    doorsButton->Frame().SetPosition(lightsButton.Frame().Position() + offset);
    doorsButton->Clicked.Add(&ToggleDoors);

    doorsIcon = dynamic_cast<UiImage*>(doorsButton->targetGraphic.Get());
    if (!doorsIcon) return;
    doorsIcon->SetSprite(DoorsSprite());
    // The sprite is a whole face, not a pictogram to put on one.
    if (&doorsIcon->Owner() != &copy) doorsIcon->Frame().Place(At::Fill());
}

void DoorsButton::UpdateDoorsButton(bool hudVisible) const {
    const CargoManager* cargo = CargoManager::Instance;
    const bool visible = hudVisible && cargo && (cargo->DoorsOpen() || cargo->CanUseDoors());
    doorsButton->Owner().SetActive(visible);
    if (!visible) return;
    doorsButton->SetInteractable(!cargo->DoorsOpen() || cargo->CanCloseDoors());
    if (doorsIcon) doorsIcon->SetColor(cargo->DoorsOpen() ? Color::White : ClosedTint);
}

}  // namespace Railway::Game
