#pragma once

#include "game/ui/kit/MenuButton.h"
#include "game/ui/kit/ScreenPart.h"

namespace Railway::Game {

/// The column of community tiles beside the main menu. Each advertises the gems that its first visit pays.
///
/// The tiles are copies of menu tiles and stand level with them. The second is never shown: it keeps the place that
/// the contest's tile takes.
class SocialMenu final : public ScreenPart {
public:
    static constexpr const char* Messenger = "tg";
    static constexpr const char* Network = "vk";

    using ScreenPart::ScreenPart;

    SpritePtr telegramSprite, vkSprite;

    /// Every frame once the game is ready.
    void UpdateSocialMenu();
    void OpenSocial(const std::string& key);

    /// None until the column has been built.
    MenuButton* SpareTile() const { return vkMenu.tile; }
    /// Tiles that lead out of the game wait for the end of the lesson.
    static bool LinksOnOffer();

    struct TileLook {
        std::string name;
        SpritePtr sprite;
        std::string labelKey;
    };
    /// A white disc of 64 pixels whose edge is smoothed over one pixel, sliced 31 in from every side. Drawn with a
    /// pixels-per-unit multiplier m, its corners are 31 / m round. Made once and shared by the contest's panels.
    static SpritePtr PillSprite();
    /// A sliced image of the pill sprite, which takes no taps.
    static UiImage& Pill(UiParent parent, std::string name, const Placement& at, Color color, float multiplier);

    /// An unlocked copy in the same place of another parent.
    static MenuButton& CloneTile(const MenuButton& source, UiParent holder, const TileLook& look,
                                 std::function<void()> onTap);

private:
    struct Community {
        Ref<MenuButton> tile;
        Ref<Object> reward;  ///< the badge, which stands in place of the label until the gems are taken

        void Update(const std::string& key, bool shown) const;
    };

    void BuildSocialMenu();
    Community MakeCommunity(const MenuButton& source, UiRect& holder, const TileLook& look, const std::string& key);
    Object& AddRewardBadge(const MenuButton& tile) const;

    Community tgMenu, vkMenu;
    bool socialBuilt = false;  ///< or given up
};

}  // namespace Railway::Game
