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

}  // namespace

bool SocialMenu::LinksOnOffer() {
    return StorePlatform::ExternalLinksAllowed && !Tutorial::Active();
}

void SocialMenu::UpdateSocialMenu() {
    if (!socialBuilt) BuildSocialMenu();
    tgMenu.Update(Messenger, LinksOnOffer());
    vkMenu.Update(Network, false);
}

void SocialMenu::Community::Update(const std::string& key, bool shown) const {
    if (!tile) return;
    const bool taken = SocialLinks::Rewarded(key);
    SetActive(tile, shown);
    SetActive(reward, !taken);
    SetActive(tile->label, taken);
}

void SocialMenu::BuildSocialMenu() {
    const MenuTilesView& tiles = ui.Tiles().view;
    if (!tiles.achievementsButton || !tiles.dailyButton) return;
    socialBuilt = true;
    UiRect* column = tiles.achievementsButton->Owner().Get<UiRect>()->Parent();
    if (!column || !column->Parent()) return;
    if (column->Owner().IsActive()) column->LayOutNow();

    Placement beside = column->Placed();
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
    tile.SetLocked(0);
    tile.SetBadge(false);
    if (Object* overlay = tile.Owner().Find("LockOverlay")) overlay->DestroyNow();
    Widgets::OnlyOn(tile.button, std::move(onTap));
    if (tile.icon && look.sprite) tile.icon->SetSprite(look.sprite).SetKeepAspect().SetColor(Color::White);
    Widgets::SetTextKey(tile.label, look.labelKey);
    return tile;
}

Object& SocialMenu::AddRewardBadge(const MenuButton& tile) const {
    constexpr float Round = BoxStyle::Round;
    UiImage& rim = Ui::Box(tile, "Reward", At::Point({0.5f, 0}, Vec2(0.5f), {0, 27}, {124, 40}),
                           {.color = {0.86f, 0.55f, 0.12f}, .radius = Round, .hitTarget = false});
    UiImage& inner =
        Ui::Box(rim, "Inner", At::Fill(3), {.color = {0.09f, 0.12f, 0.2f, 0.98f}, .radius = Round, .hitTarget = false});
    inner.Owner().Add<HorizontalLayout>(LinearSettings{.spacing = 4, .align = Anchor::MiddleCenter});
    Ui::Label(inner, "Text", {}, "+" + std::to_string(SocialLinks::RewardGems),
              {.size = 24, .color = {1, 0.85f, 0.35f}, .bold = true, .wrap = false, .shadow = true})
        .SetFont(tile.label ? tile.label->GetFont() : UiKit::DefaultFont());
    if (ui.gemSprite) Ui::Element(Ui::Picture(inner, "Gem", {}, ui.gemSprite)).FixSize({26, 26});
    return rim.Owner();
}

void SocialMenu::OpenSocial(const std::string& key) {
    const std::string message =
        SocialLinks::Open(key, GameSettings::Current.links[key == Messenger ? Messenger : Network]);
    if (!message.empty()) {
        ui.Say(message);
        ui.Sounds().PlayReward();
    }
    ui.Refresh();
}

}  // namespace Railway::Game
