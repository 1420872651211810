/*
 * Composes the HUD's rich text about a train: the number of wagons and the mass, then its
 * passengers and its cargo. `TakeStock` goes through the consist once and adds up a `Manifest`,
 * whose two loads are then sorted so that the largest shares come first. The row builders only
 * read that result and put a line break before each row, so the parts can simply be joined.
 * Nothing is kept between calls.
 */
#include "game/ui/hud/ConsistSummary.h"

#include "game/core/GameCatalog.h"
#include "game/core/RailwayGame.h"
#include "game/localisation/Loc.h"
#include "game/stations/CargoManager.h"
#include "game/stations/WagonCargo.h"
#include "game/trains/LocomotiveController.h"
#include "game/trains/RailVehicle.h"
#include "game/trains/TrainConsist.h"
#include "game/ui/hud/HudText.h"
#include "game/ui/hud/MissionTexts.h"
#include "game/ui/kit/Widgets.h"

#include <algorithm>

namespace Railway::Game {
namespace {

using namespace HudText;
using namespace Widgets;

constexpr std::size_t ConsistMaxRows = 4;
// Less than this in total counts as an empty train.
constexpr float NoCargo = 0.01f;

/// The passengers or the cargo of a whole train.
struct Load {
    struct Share {
        std::string id;  ///< of a destination, or of a good
        float amount = 0;
    };

    float amount = 0;
    float capacity = 0;
    std::vector<Share> shares;

    // Wagons bound for the same place, or with the same good, end up in one share: 60 and then 20
    // for one station make a single share of 80.
    void Add(const std::string& id, float part) {
        const auto share = std::ranges::find(shares, id, &Share::id);
        (share == shares.end() ? shares.emplace_back(Share{id}) : *share).amount += part;
    }
    // Stable, so that equal shares keep the order in which the train carries them and their rows
    // do not change places.
    void SortLargestFirst() { std::ranges::stable_sort(shares, std::greater(), &Share::amount); }
    // A view into `shares`, valid only until that list changes.
    std::span<const Share> Listed() const { return std::span(shares).first(std::min(shares.size(), ConsistMaxRows)); }
};

struct Manifest {
    int wagons = 0;
    Load passengers, cargo;

    void Add(const WagonCargo& wagon) {
        const bool carriesPeople = wagon.Class() == CargoClass::Passengers;
        Load& load = carriesPeople ? passengers : cargo;
        // Amount and capacity count even for an empty wagon, so the total shows the free room;
        // only a real load adds a share.
        load.amount += wagon.Amount();
        load.capacity += wagon.Capacity();
        if (carriesPeople) {
            for (const auto& [station, count] : wagon.PassengersByDestination())
                if (count > 0) load.Add(station, static_cast<float>(count));
        } else if (!wagon.IsEmpty() && !wagon.GoodId().empty()) {
            load.Add(wagon.GoodId(), wagon.Amount());
        }
    }
};

Manifest TakeStock(const TrainConsist& consist) {
    Manifest manifest;
    for (const Ref<RailVehicle>& vehicle : consist.Vehicles()) {
        if (!vehicle) continue;
        // Locomotives are not counted as wagons, but any cargo bound to one still enters the load
        // below.
        if (!vehicle->Locomotive() && vehicle->Car()) ++manifest.wagons;
        if (const auto* wagon = vehicle->Owner().Get<WagonCargo>(); wagon && wagon->IsBound()) manifest.Add(*wagon);
    }
    manifest.passengers.SortLargestFirst();
    manifest.cargo.SortLargestFirst();
    return manifest;
}

std::string Row(const std::string& text) {
    return '\n' + Sized(19, "  " + text);
}

std::string Count(float amount) {
    // Rounded down, so 2.9 shows as 2.
    return Bold(std::to_string(FloorToInt(amount)));
}

std::string PassengerRows(const Load& load) {
    std::string text = '\n' + Loc::T("hud.consist_pax", FloorToInt(load.amount), FloorToInt(load.capacity));
    // A share without a station belongs to passengers who will go anywhere.
    for (const auto& [station, count] : load.Listed())
        text += Row("→ " + (station.empty() ? Loc::T("hud.consist_anywhere") : MissionTexts::Site(station)) + " — " +
                    Count(count));

    int others = 0;
    // With shares of 40, 30, 20, 10, 5 and 2, the first four get rows and the last one speaks of 7
    // more.
    for (std::size_t i = ConsistMaxRows; i < load.shares.size(); ++i) others += FloorToInt(load.shares[i].amount);
    return others > 0 ? text + Row(Loc::T("hud.consist_more", others)) : text;
}

std::string DestinationRow(const std::string& goodId, Vec3 from) {
    const CargoManager* service = CargoManager::Instance;
    // Without the cargo service the row is left out altogether, whereas a good with no buyers is
    // shown as going to the base.
    if (!service) return {};
    const auto& buyers = service->Buyers(goodId, {}, from);
    const std::string place = buyers.empty() ? Loc::T("hud.cargo_to_base") : service->DestinationText(buyers.front());
    return '\n' + Sized(17, Tinted("9fd3ff", "      → " + place));
}

std::string CargoRows(const Load& load, Vec3 position) {
    const GameCatalog* catalog = RailwayGame::Instance ? RailwayGame::Instance->Catalog() : nullptr;
    std::string text = '\n' + Loc::T("hud.consist_cargo", FloorToInt(load.amount), FloorToInt(load.capacity));
    for (const auto& [id, amount] : load.Listed()) {
        // If the catalog or the good is not found, the row shows the bare id and no unit.
        const auto good = catalog ? catalog->Good(id) : nullptr;
        text += Row("• " + (good ? good->LocalizedName() : id) + " — " + Count(amount) + " " +
                    (good ? good->LocalizedUnit() : ""));
        text += DestinationRow(id, position);
    }
    // Goods beyond the fourth appear only in the total at the top.
    return load.amount < NoCargo ? text + Row(Loc::T("hud.consist_empty")) : text;
}

}  // namespace

std::string ConsistSummary(const LocomotiveController& locomotive) {
    const auto consist = locomotive.Vehicle()->Consist();
    if (!consist) return {};
    const Manifest manifest = TakeStock(*consist);
    std::string text = Loc::T("hud.consist_summary", manifest.wagons, Tonnes(consist->TotalMass()));
    // Decided by capacity and not by load, so an empty passenger train still shows its seats, and
    // a train without any omits the section.
    if (manifest.passengers.capacity > 0) text += PassengerRows(manifest.passengers);
    if (manifest.cargo.capacity > 0) text += CargoRows(manifest.cargo, locomotive.Owner().Position());
    return text;
}

}  // namespace Railway::Game
