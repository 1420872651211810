/*
 * Looks up catalog entries by id and reports what is wrong with the lists. The four lookups share
 * ById, which returns the first match, while Validate runs CheckIds over the same four lists and
 * then CheckRecipes over each factory. Problems are collected, not thrown, so one run shows them
 * together.
 */
#include "game/core/GameCatalog.h"

#include "engine/base/Format.h"
#include "engine/base/Utf8.h"
#include "game/Prelude.h"
#include "game/core/FindShared.h"

#include <set>

namespace Railway::Game {
namespace {

using Problems = std::vector<std::string>;

// The early return for an empty id keeps a lookup from matching an entry whose own id was left
// empty.
template <class Item> std::shared_ptr<Item> ById(const std::vector<std::shared_ptr<Item>>& items, std::string_view id) {
    return id.empty() ? nullptr : FindShared(items, &Item::id, id);
}

template <class Item>
void CheckIds(const std::vector<std::shared_ptr<Item>>& items, std::string_view label, Problems& problems) {
    // The views point into the items' own ids, which stay unchanged while this set lives.
    std::set<std::string_view> seen;
    for (const auto& item : items) {
        // The order matters: null is ruled out before the id is read, and a blank id is reported
        // as blank, not as a repeat.
        if (!item)
            problems.push_back(Format("{0}: пустой элемент списка", label));
        else if (Utf8::Trim(item->id).empty())
            problems.push_back(Format("{0} '{1}': пустой id", label, item->displayName));
        else if (!seen.insert(item->id).second)
            problems.push_back(Format("{0}: повторяется id '{1}'", label, item->id));
    }
}

void CheckRecipes(const FactoryDefinition& factory, Problems& problems) {
    for (const Recipe& recipe : factory.recipes) {
        for (const GoodAmount& input : recipe.inputs) {
            if (!input.good) problems.push_back(Format("Завод '{0}': пустой входной товар в рецепте", factory.id));
        }
        for (const GoodAmount& output : recipe.outputs) {
            if (!output.good) problems.push_back(Format("Завод '{0}': пустой выходной товар в рецепте", factory.id));
        }
    }
}

}  // namespace

std::shared_ptr<GoodDefinition> GameCatalog::Good(std::string_view id) const {
    return ById(goods, id);
}

std::shared_ptr<LocomotiveDefinition> GameCatalog::Locomotive(std::string_view id) const {
    return ById(locomotives, id);
}

std::shared_ptr<WagonDefinition> GameCatalog::Wagon(std::string_view id) const {
    return ById(wagons, id);
}

std::shared_ptr<FactoryDefinition> GameCatalog::Factory(std::string_view id) const {
    return ById(factories, id);
}

std::vector<std::string> GameCatalog::Validate() const {
    Problems problems;
    CheckIds(goods, "Товар", problems);
    CheckIds(locomotives, "Локомотив", problems);
    CheckIds(wagons, "Вагон", problems);
    CheckIds(factories, "Завод", problems);
    for (const auto& factory : factories) {
        if (factory) CheckRecipes(*factory, problems);
    }
    return problems;
}

}  // namespace Railway::Game
