#pragma once

#include "game/core/Currency.h"
#include "game/ui/kit/ScreenPart.h"
#include "game/ui/kit/Widgets.h"
#include "game/ui/screens/EffectRoom.h"

#include <array>
#include <map>
#include <optional>
#include <span>

namespace Railway::Game {

class ClearWaySearch;
struct CurrencyChanged;

/// Makes income felt: the amount pops up, and its icons burst out and fly to their counter. Also the golden banners.
class RewardEffects final : public ScreenPart {
public:
    using ScreenPart::ScreenPart;

    Ref<UiRect> fxLayer;               ///< over everything; it takes no touches
    Ref<UiText> floatingTextTemplate;  ///< none for a text made in code
    int flyingIcons = 6;               ///< for each reward, 0 to 12

    /// Income that arrives close together is shown as one sum.
    void OnCurrencyFx(const CurrencyChanged& change);
    /// Forgets the coins that wait to be shown, for a caller that has shown them itself.
    void DropPendingCoins();
    void UpdateFx(float dt);

    /// `start` is a point of the screen; none for the middle of it, or the nearest place under it that is clear.
    void SpawnReward(Currency currency, std::int64_t amount, std::optional<Vec2> start = {});
    /// It rises amid the screen, or where its whole way is clear of the controls. While a card or a window asks the
    /// player for an answer it waits: the card says as much itself, and the banner would lie over its buttons.
    void SpawnBanner(std::string_view text);
    /// Whether it is on its way to its counter, over whatever lies between.
    bool IsHoming(const UiGraphic& graphic) const;

private:
    /// Pops out from `from` to `burst`, then flies in an arc to its target. Points are screen pixels.
    struct Flyer {
        Ref<UiGraphic> graphic;
        Vec2 from{0}, burst{0};
        Ref<UiRect> target{};                       ///< with none it rises
        float delay = 0, popTime = 0, flyTime = 0;  ///< seconds
        bool icon = false;
        float rise = 1;  ///< of the full rise, for one with no target
        float t = 0;
        Vec2 size{0};  ///< of a text unscaled, in pixels
        Rect way{};    ///< the pixels that a text passes over, which later ones keep clear of
        /// What a text keeps clear of under way, as it was clear of that when it set off; none for one that was not.
        std::optional<EffectRoom::Spare> keepsOff;
        float waited = 0;  ///< of a banner, as it was when it set off
        Currency currency{};
        std::int64_t amount = 0;  ///< that an amount shows

        bool IsBanner() const { return graphic && !icon && amount == 0; }
    };
    /// A banner that has not yet flown, or has been taken back.
    struct WaitingBanner {
        Ref<UiText> text;
        /// Seconds since it was due without room for it, with nothing up that it waits for. A flight cut short by what
        /// came up in its way counts too: it was no room either.
        float waited = 0;
    };
    struct Pose {
        Vec2 at{0};
        float scale = 1;
        std::optional<float> alpha;
    };

    /// A card with a backdrop, a window, the pause menu or a page of help.
    bool SomethingAsks() const;
    /// Takes back the texts under way that a card, a control or another text has come up in front of.
    void GiveWay(bool cardCame);
    /// Those that have waited so long that the moment they tell of is gone.
    void DropLongWaiting();
    /// The banners that waited, together, one line under the other, or none yet while there is no room for them.
    void LaunchBanners();
    std::optional<std::vector<Flyer>> PlaceBanners(std::span<const WaitingBanner> banners,
                                                   const ClearWaySearch& search) const;
    /// The banners one line under the other, where they would rise with so much of their rise.
    std::vector<Flyer> BannerLines(std::span<const WaitingBanner> banners, float rise) const;
    /// The pixels that all of them pass over.
    static Rect WayOfAll(const std::vector<Flyer>& lines);
    /// The room as the screen stands, with the ways of the effects that are under way kept clear.
    EffectRoom Room() const;
    bool KeepsGathering() const;
    void ShowPending();
    /// Destroys its object when it lands.
    void Advance(Flyer& flyer, float dt);
    /// So far into its life, after its delay.
    Pose PoseAt(const Flyer& flyer, float elapsed) const;
    /// Seconds into its life after which a text lies over nothing that it should keep clear of.
    static float WayEnds(const Flyer& flyer);
    /// What a text passes over from so many seconds into its life until its way ends.
    Rect WayOf(const Flyer& flyer, float from = 0) const;
    void UpdatePunches(float dt);
    UiText& MakeFloatingText(std::string_view text) const;
    SpritePtr SpriteFor(Currency currency) const;
    /// So many canvas units upward, in pixels.
    Vec2 Up(float units) const;

    std::vector<Flyer> flyers;
    std::array<std::int64_t, 3> pendingFx{};    ///< by currency
    std::optional<float> pendingFxAt;           ///< real time
    std::map<Ref<UiRect>, float> punches;       ///< what is left of each, from 1 to 0
    std::vector<WaitingBanner> waitingBanners;  ///< in the order that they came, hidden
    std::optional<float> askedAt;               ///< real time when something last asked for an answer
    bool asking = false;                        ///< as it was on the last frame
    float bannerCameAt = 0, nextLook = 0;       ///< real time
};

}  // namespace Railway::Game
