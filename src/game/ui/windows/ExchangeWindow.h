#pragma once

#include "game/ui/windows/WindowBody.h"

namespace Railway::Game {

struct GoodDefinition;

/// The market for what lies in the base warehouse: each good's price and trend, and a button that sells all of it.
class ExchangeWindow final : public WindowBody {
public:
    using WindowBody::WindowBody;

    void FillExchange();

private:
    void GoodRow(const GoodDefinition& good);
    void SellAll(const std::string& goodId);
};

}  // namespace Railway::Game
