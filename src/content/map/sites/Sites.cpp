/*
 * Sends each site of the railway, on a lot in the site's own frame, to the builder its kind
 * selects; industries are told apart once more by id. Landmarks, pier and sights follow.
 */
#include "content/map/sites/Sites.h"

#include "content/map/sites/Yard.h"

namespace Railway::Content {

namespace {

using Builder = void (*)(const Lot&, const Site&);

void BuildIndustry(const Lot& lot, const Site& site) {
    static const std::map<std::string_view, Builder> Industries{
        {"forest", BuildSawmill},         {"wood_plant", BuildWoodPlant}, {"mine", BuildQuarry},
        {"ore_plant", BuildSteelworks},   {"oil_field", BuildOilField},   {"refinery", BuildRefinery},
        {"player_base", BuildCompanyBase}};
    const auto found = Industries.find(site.id);
    // The next line dereferences found, so this relies on RejectPlan not returning.
    if (found == Industries.end()) RejectPlan("site", site.id, "is no known industry");
    found->second(lot, site);
}

void BuildPassingLoop(const Lot& lot, const Site&) {
    lot.At(19, 0).OnGround().Building(SignalCabin());
}

/// In the order of `SiteKind`.
constexpr std::array<Builder, 5> Builders{BuildStop, BuildCentral, BuildIndustry, BuildDepot, BuildPassingLoop};

}  // namespace

void BuildSites(MapBuild& map) {
    // The kind's number is the index into Builders, and at() throws if it lies past the end.
    for (const Site& site : map.country.railway.sites)
        Builders.at(static_cast<size_t>(site.kind))(Lot(map, "Sites", site.frame), site);
    BuildLandmarks(map);
    BuildPier(map);
    BuildSights(map);
}

}  // namespace Railway::Content
