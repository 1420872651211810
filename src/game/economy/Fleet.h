#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace Railway::Game {

struct GameCatalog;
struct GameState;
struct LocomotiveDefinition;
struct OwnedLocomotive;
struct OwnedWagon;
struct WagonDefinition;
class SaveSystem;
enum class CargoClass;

/// The locomotives and wagons that the player owns. One counter gives both their uids.
class Fleet {
public:
    Fleet(GameState& state, const GameCatalog* catalog, SaveSystem& save)
        : state(state), catalog(catalog), save(save) {}

    const std::vector<std::shared_ptr<OwnedLocomotive>>& Locomotives() const;
    const std::vector<std::shared_ptr<OwnedWagon>>& Wagons() const;

    /// The player owns at most one locomotive of a definition: a second gives the first again. None for none.
    std::shared_ptr<OwnedLocomotive> AddLocomotive(const std::shared_ptr<const LocomotiveDefinition>& definition);
    std::shared_ptr<OwnedWagon> AddWagon(const std::shared_ptr<const WagonDefinition>& definition);

    bool OwnsLocomotive(std::string_view defId) const;
    bool OwnsWagonOf(CargoClass cargoClass) const { return OwnsWagonOf(state, catalog, cargoClass); }
    /// For those that hold a save but no fleet. A wagon that the catalog no longer has is of no class.
    static bool OwnsWagonOf(const GameState& state, const GameCatalog* catalog, CargoClass cargoClass);
    std::shared_ptr<OwnedLocomotive> FindLocomotive(int uid) const;
    std::shared_ptr<OwnedWagon> FindWagon(int uid) const;

    /// None for none, and for a vehicle that the catalog no longer has.
    std::shared_ptr<LocomotiveDefinition> Definition(const std::shared_ptr<const OwnedLocomotive>& locomotive) const;
    std::shared_ptr<WagonDefinition> Definition(const std::shared_ptr<const OwnedWagon>& wagon) const;

    /// 0 for an upgrade that was never bought.
    static int UpgradeLevel(const OwnedLocomotive& locomotive, std::string_view key);
    void SetUpgradeLevel(OwnedLocomotive& locomotive, std::string_view key, int level);

private:
    int TakeUid();

    GameState& state;
    const GameCatalog* catalog;
    SaveSystem& save;
};

}  // namespace Railway::Game
