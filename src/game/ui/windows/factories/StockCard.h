#pragma once

#include "game/ui/windows/factories/ProductionKit.h"

namespace Railway::Game {

/// One business of the industries window: whether it runs, its stock and rate of each good, and its price.
///
/// It is a handful of references, and serves as its own row's update action.
class StockCard {
public:
    static float Height(const FactoryDefinition& site);

    StockCard(const ProductionKit& kit, UiRect& row, std::shared_ptr<FactoryDefinition> business,
              std::function<void()> buy);

    void operator()() const;

private:
    enum class Supply { Fine, Low, Stopped };

    struct Meter {
        std::shared_ptr<GoodDefinition> good;
        bool output = false;
        Ref<UiText> name{};
        Ref<UiImage> fill{};
        Ref<UiText> stock{}, rate{};
    };

    void BuildTable(UiImage& card);
    static void BuildMeter(UiImage& table, int row, Meter& meter);

    void UpdatePurchase() const;
    Supply UpdateMeter(const Meter& meter) const;
    static std::string StatusText(Supply inputs, Supply outputs);

    std::shared_ptr<FactoryDefinition> site;
    Ref<UiText> status;
    Ref<UiButton> buyButton;
    Ref<UiText> price;
    Ref<UiText> ownership;
    std::vector<Meter> meters;  ///< the inputs, then the outputs
};

}  // namespace Railway::Game
