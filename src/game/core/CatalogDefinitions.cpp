/*
 * Fills gaps in catalog entries and answers lookups on their upgrades, models and recipes.
 * OnValidate changes an entry, while the other methods only read it.
 */
#include "game/core/CatalogDefinitions.h"

#include "engine/base/Utf8.h"
#include "game/Prelude.h"
#include "game/core/VehiclePrefabs.h"
#include "game/localisation/Loc.h"

#include <algorithm>

namespace Railway::Game {
namespace {

// The member pointer picks the inputs or the outputs. Goods are compared by pointer, empty
// references are skipped, and the first appearance sets the order.
std::vector<std::shared_ptr<GoodDefinition>> DistinctGoods(const std::vector<Recipe>& recipes,
                                                           std::vector<GoodAmount> Recipe::*side) {
    std::vector<std::shared_ptr<GoodDefinition>> goods;
    for (const Recipe& recipe : recipes) {
        for (const GoodAmount& item : recipe.*side) {
            if (item.good && std::ranges::find(goods, item.good) == goods.end()) goods.push_back(item.good);
        }
    }
    return goods;
}

}  // namespace

void CatalogItem::OnValidate() {
    // A blank id is made from the English name: "Iron Ore" gives iron_ore. This must come before
    // the next line, which may fall back on the id.
    if (Utf8::Trim(id).empty()) id = Utf8::ToLower(Utf8::Replace(Utf8::Trim(displayNameEn), " ", "_"));
    if (Utf8::Trim(displayName).empty()) displayName = displayNameEn.empty() ? id : displayNameEn;
}

std::string GoodDefinition::LocalizedUnit() const {
    return Loc::Pick(unit, unitEn);
}

std::shared_ptr<Engine::Prefab> VehicleDefinition::Prefab() const {
    // A model held in memory wins over the resource name.
    return prefab ? prefab : VehiclePrefabs::Load(prefabResource);
}

const UpgradeTrack* LocomotiveDefinition::FindUpgrade(std::string_view key) const {
    const auto found = std::ranges::find(upgrades, key, &UpgradeTrack::key);
    // The pointer leads into the upgrades vector, so it is valid only until that vector is
    // changed.
    return found == upgrades.end() ? nullptr : &*found;
}

std::vector<std::shared_ptr<GoodDefinition>> FactoryDefinition::InputGoods() const {
    return DistinctGoods(recipes, &Recipe::inputs);
}

std::vector<std::shared_ptr<GoodDefinition>> FactoryDefinition::OutputGoods() const {
    return DistinctGoods(recipes, &Recipe::outputs);
}

void FactoryDefinition::OnValidate() {
    // The base version is not virtual and is hidden by this one, so it has to be called by name.
    CatalogItem::OnValidate();
    storageUpgrades.baseValue = baseStorage;
}

}  // namespace Railway::Game
