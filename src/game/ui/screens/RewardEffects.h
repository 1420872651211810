#pragma once

#include "game/core/Currency.h"
#include "game/ui/kit/ScreenPart.h"
#include "game/ui/kit/Widgets.h"

#include <array>
#include <map>
#include <optional>

namespace Railway::Game {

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
    /// Forgets the coins that wait to be shown, and when they were due, for a caller that has shown them itself.
    void DropPendingCoins();
    void UpdateFx(float dt);

    /// `start` is a point of the screen; none for the middle of it, each currency a line lower.
    void SpawnReward(Currency currency, std::int64_t amount, std::optional<Vec2> start = {});
    /// It swells a little above the middle of the screen, stays a moment, and rises away as it fades.
    void SpawnBanner(std::string_view text);

private:
    /// Pops out from `from` to `burst`, then flies in an arc to its target. Points are screen pixels.
    struct Flyer {
        Ref<UiGraphic> graphic;
        Vec2 from{0}, burst{0};
        Ref<UiRect> target{};                       ///< with none it rises
        float delay = 0, popTime = 0, flyTime = 0;  ///< seconds
        bool icon = false;
        float t = 0;
    };

    void ShowPending();
    /// Destroys its object when it lands.
    void Advance(Flyer& flyer, float dt);
    void Pop(const Flyer& flyer, float progress) const;
    void Fly(const Flyer& flyer, float progress) const;
    void UpdatePunches(float dt);
    UiText& MakeFloatingText(std::string_view text) const;
    SpritePtr SpriteFor(Currency currency) const;
    /// Pixels to a canvas unit across the layer.
    float LayerScale() const;
    /// So many canvas units upward, in pixels.
    Vec2 Up(float units) const;

    std::vector<Flyer> flyers;
    std::array<std::int64_t, 3> pendingFx{};  ///< by currency
    std::optional<float> pendingFxAt;         ///< real time
    std::map<Ref<UiRect>, float> punches;     ///< what is left of each, from 1 to 0
};

}  // namespace Railway::Game
