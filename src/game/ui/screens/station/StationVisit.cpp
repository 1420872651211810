/*
 * Turns what the cargo service knows about the train at one site into text for the station
 * window's rows. The site, the actions and the wagons are read once, when a visit is built, while
 * OperationText asks the service at the moment of the call. Ids become names through the catalog,
 * and the onward hint comes from a wagon's own passengers or from the service's buyers.
 */
#include "game/ui/screens/station/StationVisit.h"

namespace Railway::Game {

namespace {

std::string_view OperationKey(CargoOpType type) {
    switch (type) {
    case CargoOpType::Load: return "station.op_load";
    case CargoOpType::Board: return "station.op_board";
    case CargoOpType::Alight: return "station.op_alight";
    default: return "station.op_unload";
    }
}

}  // namespace

StationVisit::StationVisit(CargoManager& stationService, PanelRows& rows) : service(stationService), list(rows) {
    // The service updates after the window, so its list is a frame old.
    std::erase(wagons, nullptr);
}

std::string StationVisit::GoodName(const std::string& goodId) const {
    const auto good = catalog.Good(goodId);
    return good ? good->LocalizedName() : goodId;
}

std::string StationVisit::GoodUnit(const std::string& goodId) const {
    const auto good = catalog.Good(goodId);
    return good ? good->LocalizedUnit() : "";
}

std::string StationVisit::OperationText() const {
    const CargoOperation& op = service.Current();
    return Loc::T(OperationKey(op.type), GoodName(op.goodId), RoundToInt(op.totalUnits));
}

std::string StationVisit::LoadText(const WagonCargo& wagon, std::string_view slash) const {
    if (wagon.IsEmpty()) return Loc::T("station.empty");
    return Format("{0} {1}{2}{3} {4}", GoodName(wagon.GoodId()), FloorToInt(wagon.Amount()), slash,
                  FloorToInt(wagon.Capacity()), GoodUnit(wagon.GoodId()));
}

// Passengers are sorted out first, as their hint comes from their destinations and not from
// buyers. At the base, or at a site without a definition, boughtHere stays false and the buyers
// are listed.
std::string StationVisit::OnwardText(const WagonCargo& wagon) const {
    if (wagon.IsEmpty()) return {};
    if (wagon.GoodId() == catalog.passengersGoodId) return DestinationsText(wagon);
    const bool boughtHere = site && !AtBase() && factories.Accepts(siteId, wagon.GoodId());
    return boughtHere ? "" : service.BuyersText(wagon.GoodId(), siteId);
}

std::string StationVisit::DestinationsText(const WagonCargo& wagon) const {
    std::string text;
    for (const auto& [station, count] : wagon.PassengersByDestination()) {
        if (count <= 0) continue;
        const std::string entry = Format("{0} {1}", factories.SiteName(station), count);
        // The arrow goes with the first entry shown, even if zero counts came before it: counts of
        // 0, 3 and 2 give "→ B 3, C 2".
        text += (text.empty() ? "→ " : ", ") + (station == siteId ? Tinted(GoodNewsTint, entry) : entry);
    }
    return text;
}

}  // namespace Railway::Game
