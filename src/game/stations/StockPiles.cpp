/*
 * Turns the fill of the fullest good at a site into a number of piles and switches on that many
 * from the front of the list. The player's base is measured by its warehouse, another site by its
 * own stock without passengers. While the game or its catalogue is not ready, the timer stays
 * expired, so the next update tries again.
 */
#include "game/stations/StockPiles.h"

#include "game/core/GameCatalog.h"
#include "game/core/RailwayGame.h"
#include "game/economy/FactoryService.h"

namespace Railway::Game {

namespace {

constexpr float CheckInterval = 1.5f;  // real seconds
constexpr float BareBelow = 0.002f;    // of the storage

float Largest(const std::vector<StockEntry>& stock, std::string_view except = {}) {
    float largest = 0;
    for (const StockEntry& entry : stock)
        if (entry.good != except) largest = std::max(largest, entry.amount);
    return largest;
}

}  // namespace

void StockPiles::OnUpdate() {
    timer -= Time::RealDelta();
    if (timer > 0 || !RailwayGame::IsReady() || !RailwayGame::Instance->Catalog()) return;
    timer = CheckInterval;

    const float fill = Fill();
    // Rounding up shows the first pile early: with four piles, a fill of 0.3 gives 1.2 and so two
    // piles.
    const int count = fill <= BareBelow ? 0 : CeilToInt(fill * piles.size());
    if (count == shown) return;
    shown = count;
    for (int i = 0; i < std::ssize(piles); ++i)
        if (piles[i]) piles[i]->SetActive(i < count);
}

float StockPiles::Fill() const {
    const FactoryService& factories = RailwayGame::Instance->Factories();
    if (factoryId == PlayerBaseId)
        return Clamp01(Largest(factories.Warehouse()) / std::max(1.f, factories.WarehouseCapacity()));
    const auto site = factories.State(factoryId);
    if (!site) return 0;
    const float largest = Largest(site->stock, RailwayGame::Instance->Catalog()->passengersGoodId);
    return Clamp01(largest / std::max(1.f, factories.StorageLimit(factoryId)));
}

}  // namespace Railway::Game
