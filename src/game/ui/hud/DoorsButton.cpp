/*
 * Builds a door toggle for the train by cloning the lights button, and paints its icon from signed
 * distances. UpdateDoorsButton makes the clone once there is a button to copy, then sets its
 * visibility, use and tint from the cargo manager; a click goes straight to that manager.
 */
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

/// Signed distance to the symbol: two leaves, each with its window cut out, under a double arrow.
float DoorDistance(Vec2 point) {
    const float leaves =
        std::min(Box(point, {-0.2f, -0.05f}, {0.17f, 0.5f}), Box(point, {0.2f, -0.05f}, {0.17f, 0.5f}));
    const float windows = std::min(Box(point, {-0.2f, 0.2f}, {0.09f, 0.15f}), Box(point, {0.2f, 0.2f}, {0.09f, 0.15f}));
    float arrow = Box(point, {0, 0.66f}, {0.3f, 0.035f});
    const float side = std::abs(point.x);
    // Each arrowhead is a triangle whose half-height falls from 0.13 at 0.3 from the middle to 0
    // at 0.56. Taking the absolute x draws both heads at once.
    if (side >= 0.3f && side <= 0.56f && std::abs(point.y - 0.66f) <= (0.56f - side) * 0.13f / 0.26f) arrow = -1;
    return std::min(std::max(leaves, -windows), arrow);
}

Color DoorsPixel(int column, int row) {
    // The sprite spans 2 units, so the factor 64 turns a distance into pixels: the edge itself
    // gives 0.5, half a pixel outside gives 0 and half a pixel inside gives 1.
    const auto coverage = [](float distance) { return Clamp01(0.5f - distance * SpriteSize / 2); };
    const Vec2 point = (Vec2(column, row) + 0.5f) * (2.f / SpriteSize) - 1.f;
    const float symbol = coverage(DoorDistance(point));
    return Lerp(DiscColor, Color::White, symbol).WithAlpha(coverage(Length(point) - DiscRadius));
}

void ToggleDoors() {
    if (CargoManager::Instance) CargoManager::Instance->ToggleDoors();
}

}  // namespace

const SpritePtr& DoorsButton::DoorsSprite() {
    static const SpritePtr doorsSprite = Sprite::Generate(SpriteSize, SpriteSize, DoorsPixel);
    return doorsSprite;
}

void DoorsButton::BuildDoorsButton() {
    if (!lightsButton || doorsButton) return;
    Object& copy = lightsButton->Owner().CloneInactive(lightsButton->Owner().Parent());
    copy.name = "DoorsButton";
    doorsButton = copy.Get<UiButton>();
    doorsButton->Frame().SetPosition(lightsButton->Frame().Position() + doorsButtonOffset);
    doorsButton->Clicked.Add(&ToggleDoors);

    doorsIcon = dynamic_cast<UiImage*>(doorsButton->targetGraphic.Get());
    if (doorsIcon) doorsIcon->SetSprite(DoorsSprite());
    // The copy is still inactive here, so a search without the flag could pass over its captions.
    for (LocalizedText* caption : copy.GetAllInChildren<LocalizedText>(Include::Inactive)) caption->SetKey("btn.doors");
}

void DoorsButton::UpdateDoorsButton(bool hudVisible) {
    if (!doorsButton) BuildDoorsButton();
    if (!doorsButton) return;
    const CargoManager* cargo = CargoManager::Instance;
    // Open doors keep the button up even where doors can't be used, or there would be no way here
    // to close them.
    const bool visible = hudVisible && cargo && (cargo->DoorsOpen() || cargo->CanUseDoors());
    doorsButton->Owner().SetActive(visible);
    if (!visible) return;
    doorsButton->SetInteractable(!cargo->DoorsOpen() || cargo->CanCloseDoors());
    if (doorsIcon) doorsIcon->SetColor(cargo->DoorsOpen() ? Color::White : ClosedTint);
}

}  // namespace Railway::Game
