#pragma once

#include "game/ui/kit/ScreenPart.h"
#include "game/ui/kit/ViewHolders.h"

namespace Railway::Game {

struct OwnedWagon;
struct WagonDefinition;

struct ConsistView {
    Ref<Object> consistScreen;
    Ref<UiRect> wagonCards;  ///< the row; the add button is in it
    Ref<WagonCard> wagonCardTemplate;
    Ref<UiButton> addWagonButton, backButton, departButton;
    Ref<UiText> consistInfo;
};

/// The train that is about to depart, as a row of cards. Whatever changes its composition, the next refresh notices
/// and rebuilds both the cards and the train in the depot.
class ConsistScreen final : public ScreenPart {
public:
    using ScreenPart::ScreenPart;

    ConsistView view;

    void Wire();
    void RespawnConsist();
    void UpdateConsist();

    /// "Wood: 12/60 t", or that it is empty.
    static std::string WagonCargoText(const OwnedWagon& wagon, const WagonDefinition& definition);

private:
    void RebuildWagonCards();
    WagonCard& AddCard(std::string_view title, std::string_view info, const SpritePtr& icon,
                       const std::shared_ptr<Texture>& photo);
    void WireCard(WagonCard& card, int uid, bool canLeft, bool canRight);

    std::string consistSignature;  ///< of the composition on show
    std::vector<Ref<Object>> cardInstances;
};

}  // namespace Railway::Game
