/*
 * Keeps the player's vehicle lists inside the shared GameState: adds to them, finds entries by uid
 * or definition id, and reads and writes a locomotive's upgrade levels. The class holds no list of
 * its own, so a change made here is at once seen by other code working on the same state. Its
 * changes end in a save request. Payment, slot limits and level requirements are not checked here;
 * GarageService does that before it adds a vehicle.
 */
#include "game/economy/Fleet.h"

#include "game/core/FindShared.h"
#include "game/core/GameCatalog.h"
#include "game/core/GameState.h"
#include "game/core/Saturating.h"
#include "game/core/SaveSystem.h"

#include <utility>

namespace Railway::Game {

const std::vector<std::shared_ptr<OwnedLocomotive>>& Fleet::Locomotives() const {
    return state.locomotives;
}

const std::vector<std::shared_ptr<OwnedWagon>>& Fleet::Wagons() const {
    return state.wagons;
}

std::shared_ptr<OwnedLocomotive> Fleet::AddLocomotive(const std::shared_ptr<const LocomotiveDefinition>& definition) {
    if (!definition) return nullptr;
    // Comes before TakeUid, so asking again for an owned definition uses up no uid and requests no
    // save.
    if (auto owned = FindShared(state.locomotives, &OwnedLocomotive::defId, definition->id)) return owned;

    const auto locomotive = std::make_shared<OwnedLocomotive>(
        OwnedLocomotive{.uid = TakeUid(), .defId = definition->id, .fuel = definition->fuelCapacity});
    state.locomotives.push_back(locomotive);
    std::string& selected = state.profile.selectedLocomotiveUid;
    // The profile keeps the uid as text. Only an empty choice is filled, so a later locomotive
    // does not replace the one already chosen.
    if (selected.empty()) selected = std::to_string(locomotive->uid);
    save.RequestSave();
    return locomotive;
}

std::shared_ptr<OwnedWagon> Fleet::AddWagon(const std::shared_ptr<const WagonDefinition>& definition) {
    if (!definition) return nullptr;
    const auto wagon = std::make_shared<OwnedWagon>(OwnedWagon{.uid = TakeUid(), .defId = definition->id});
    state.wagons.push_back(wagon);
    save.RequestSave();
    return wagon;
}

bool Fleet::OwnsLocomotive(std::string_view defId) const {
    return FindShared(state.locomotives, &OwnedLocomotive::defId, defId) != nullptr;
}

// Without a catalog the answer is false even if wagons are owned, because a wagon's class is known
// only through its definition.
bool Fleet::OwnsWagonOf(const GameState& state, const GameCatalog* catalog, CargoClass cargoClass) {
    return catalog && std::ranges::any_of(state.wagons, [&](const std::shared_ptr<OwnedWagon>& wagon) {
               const auto definition = catalog->Wagon(wagon->defId);
               return definition && definition->cargoClass == cargoClass;
           });
}

std::shared_ptr<OwnedLocomotive> Fleet::FindLocomotive(int uid) const {
    return FindShared(state.locomotives, &OwnedLocomotive::uid, uid);
}

std::shared_ptr<OwnedWagon> Fleet::FindWagon(int uid) const {
    return FindShared(state.wagons, &OwnedWagon::uid, uid);
}

std::shared_ptr<LocomotiveDefinition>
Fleet::Definition(const std::shared_ptr<const OwnedLocomotive>& locomotive) const {
    return locomotive && catalog ? catalog->Locomotive(locomotive->defId) : nullptr;
}

std::shared_ptr<WagonDefinition> Fleet::Definition(const std::shared_ptr<const OwnedWagon>& wagon) const {
    return wagon && catalog ? catalog->Wagon(wagon->defId) : nullptr;
}

int Fleet::UpgradeLevel(const OwnedLocomotive& locomotive, std::string_view key) {
    const auto upgrade = std::ranges::find(locomotive.upgrades, key, &UpgradeLevelState::key);
    return upgrade == locomotive.upgrades.end() ? 0 : upgrade->level;
}

void Fleet::SetUpgradeLevel(OwnedLocomotive& locomotive, std::string_view key, int level) {
    const auto upgrade = std::ranges::find(locomotive.upgrades, key, &UpgradeLevelState::key);
    if (upgrade != locomotive.upgrades.end())
        upgrade->level = level;
    else
        locomotive.upgrades.push_back({std::string(key), level});
    save.RequestSave();
}

int Fleet::TakeUid() {
    // Hands out the old value and moves the counter on: at 7 the vehicle gets 7 and the next one
    // 8. The saturating sum avoids a signed overflow at the top of the range.
    return std::exchange(state.nextUid, SaturatingAdd(state.nextUid, 1));
}

}  // namespace Railway::Game
