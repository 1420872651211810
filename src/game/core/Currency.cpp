/*
 * Builds a price's text from its amount and its currency's name.
 */
#include "game/core/Currency.h"

#include "engine/base/Format.h"

namespace Railway::Game {

std::string ToString(const Price& price) {
    return Engine::Format("{0} {1}", price.amount, ToString(price.currency));
}

}  // namespace Railway::Game
