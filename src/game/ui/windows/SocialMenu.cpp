/*
 * Puts a column of community tiles beside the main menu and opens their links. UpdateSocialMenu
 * tries to build the column until the menu's tiles exist, then sets on each call what is visible;
 * whether a reward was taken is asked of SocialLinks and not stored here. A tap ends in
 * OpenSocial, which the settings window calls too.
 */
#include "game/ui/windows/SocialMenu.h"

#include "game/core/GameSettings.h"
#include "game/core/StorePlatform.h"
#include "game/economy/Tutorial.h"
#include "game/platform/SocialLinks.h"
#include "game/ui/kit/UiKit.h"
#include "game/ui/kit/Widgets.h"
#include "game/ui/screens/MenuTiles.h"
#include "game/ui/screens/RailwayUI.h"
#include "game/ui/screens/UiSounds.h"

namespace Railway::Game {
namespace {

using Widgets::SetActive;

constexpr float ColumnGap = 10;
constexpr int PillSide = 64;
constexpr Vec2 PillCentre{32, 32};
constexpr float PillRadius = 31.5f, PillBorder = 31;
constexpr Color BadgeRim{0.86f, 0.55f, 0.12f, 1}, BadgeFace{0.09f, 0.12f, 0.2f, 0.98f};
constexpr Vec2 LabelShadow{1, -1};

}  // namespace

SpritePtr SocialMenu::PillSprite() {
    // Drawn on the first call and kept for the rest of the run.
    static const SpritePtr pill = Sprite::Generate(
        PillSide, PillSide,
        [](int x, int y) {
            // Measured from the middle of the pixel. Up to 30.5 from the centre a pixel is solid,
            // at 31 it is half transparent, and from 31.5 it is clear. Borders of 31 leave 2 of
            // the 64 pixels to stretch.
            const float distance = Distance(Vec2(x + 0.5f, y + 0.5f), PillCentre);
            return Color::White.WithAlpha(Clamp01(PillRadius - distance));
        },
        Insets(PillBorder));
    return pill;
}

UiImage& SocialMenu::Pill(UiParent parent, std::string name, const Placement& at, Color color, float multiplier) {
    UiImage& image = Ui::Box(parent, std::move(name), at, {.color = color, .hitTarget = false});
    image.SetSprite(PillSprite()).SetType(ImageType::Sliced).SetPixelsPerUnitMultiplier(multiplier);
    return image;
}

bool SocialMenu::LinksOnOffer() {
    return StorePlatform::ExternalLinksAllowed && !Tutorial::Active();
}

void SocialMenu::UpdateSocialMenu() {
    // Must come first: until the build has succeeded the tiles are empty and the updates below do
    // nothing.
    if (!socialBuilt) BuildSocialMenu();
    tgMenu.Update(Messenger, LinksOnOffer());
    vkMenu.Update(Network, false);
}

void SocialMenu::Community::Update(const std::string& key, bool shown) const {
    if (!tile) return;
    const bool taken = SocialLinks::Rewarded(key);
    SetActive(tile, shown);
    // Badge and label share one place, so exactly one of them is active.
    SetActive(reward, !taken);
    SetActive(tile->label, taken);
}

void SocialMenu::BuildSocialMenu() {
    const MenuTilesView& tiles = ui.Tiles().view;
    // Leaves the flag down, so the next call tries again.
    if (!tiles.achievementsButton || !tiles.dailyButton) return;
    // Raised before the checks of the column: if one of them fails, the build is not tried again.
    socialBuilt = true;
    UiRect* column = tiles.achievementsButton->Owner().Get<UiRect>()->Parent();
    if (!column || !column->Parent()) return;
    // The width is read just below and could be out of date without a layout.
    if (column->Owner().IsActive()) column->LayOutNow();

    Placement beside = column->Placed();
    // Moves towards the middle of the screen. For a column 200 wide, the shift is -210 if it is
    // anchored in the right half and +210 otherwise.
    beside.position.x += (column->Width() + ColumnGap) * (beside.anchorMin.x > 0.5f ? -1 : 1);
    UiRect& holder = Ui::Node(column->Parent(), "SocialMenu", beside);
    tgMenu =
        MakeCommunity(*tiles.achievementsButton, holder, {"Telegram", telegramSprite, "ui.social.tg_short"}, Messenger);
    vkMenu = MakeCommunity(*tiles.dailyButton, holder, {"VK", vkSprite, "ui.social.vk_short"}, Network);
}

SocialMenu::Community SocialMenu::MakeCommunity(const MenuButton& source, UiRect& holder, const TileLook& look,
                                                const std::string& key) {
    MenuButton& tile = CloneTile(source, holder, look, [this, key] { OpenSocial(key); });
    return {tile, AddRewardBadge(tile)};
}

MenuButton& SocialMenu::CloneTile(const MenuButton& source, UiParent holder, const TileLook& look,
                                  std::function<void()> onTap) {
    MenuButton& tile = Ui::Clone(source, holder, look.name);
    // The copy takes over the state of its source, so the lock, the badge and the overlay are
    // cleared for a tile that is open from the start.
    tile.SetLocked(0);
    tile.SetBadge(false);
    if (Object* overlay = tile.Owner().Find("LockOverlay")) overlay->DestroyNow();
    Widgets::OnlyOn(tile.button, std::move(onTap));
    if (tile.icon && look.sprite) tile.icon->SetSprite(look.sprite).SetKeepAspect().SetColor(Color::White);
    Widgets::SetTextKey(tile.label, look.labelKey);
    return tile;
}

Object& SocialMenu::AddRewardBadge(const MenuButton& tile) const {
    // The ends are half circles: 31 / 1.55 is 20, half the height of 40. The inner pill is 3
    // smaller on each side, so 34 high, and 31 / 1.8235294 is 17. A new height needs new
    // multipliers.
    UiImage& rim = Pill(tile, "Reward", At::Point({0.5f, 0}, {0.5f, 0}, {0, 27}, {124, 40}), BadgeRim, 1.55f);
    UiImage& inner = Pill(rim, "Inner", At::Fill(3), BadgeFace, 1.8235294f);
    inner.Owner().Add<HorizontalLayout>(LinearSettings{.spacing = 4, .align = Anchor::MiddleCenter});
    UiText& text = Ui::Label(inner, "Text", {}, "+" + std::to_string(SocialLinks::RewardGems),
                             {.size = 24, .color = {1, 0.85f, 0.35f}, .bold = true, .wrap = false});
    text.SetFont(tile.label ? tile.label->GetFont() : UiKit::DefaultFont()).SetShadow(LabelShadow);
    if (ui.gemSprite) Ui::Element(Ui::Picture(inner, "Gem", {}, ui.gemSprite)).FixSize({26, 26});
    return rim.Owner();
}

void SocialMenu::OpenSocial(const std::string& key) {
    // A key other than Messenger leads to the address of Network. The comparison is by content,
    // since `key` is a std::string.
    const std::string message =
        SocialLinks::Open(key, GameSettings::Current.links[key == Messenger ? Messenger : Network]);
    // An empty message means there is nothing to announce. The refresh below happens either way,
    // so that rows and tiles show the present state.
    if (!message.empty()) {
        ui.Say(message);
        ui.Sounds().PlayReward();
    }
    ui.Refresh();
}

}  // namespace Railway::Game
