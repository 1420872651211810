#include "content/map/towns/Towns.h"

#include "content/map/towns/Traffic.h"

namespace Railway::Content {

void BuildTowns(MapBuild& map) {
    struct Kind {
        const char* group;  ///< the benchmark finds its spots by these names
        void (*build)(Settlement&);
    };
    /// In the order of `TownKind`.
    constexpr std::array<Kind, 3> Kinds{{{"City", BuildCity}, {"Town", BuildMarketTown}, {"Villages", BuildVillage}}};
    for (const Town& town : map.country.towns) {
        const Kind& kind = Kinds.at(static_cast<size_t>(town.kind));
        Settlement settlement(map, town, kind.group);
        kind.build(settlement);
    }
    FinishTraffic(map);
}

}  // namespace Railway::Content
