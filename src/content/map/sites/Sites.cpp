#include "content/map/sites/Sites.h"

namespace Railway::Content {

void BuildSites(MapBuild& map) {
    for (const Site& site : map.country.railway.sites) {
        const Lot lot(map, "Sites", site.frame);
        if (site.kind == SiteKind::Stop) BuildStop(lot, site);
        if (site.kind == SiteKind::Terminal) BuildCentral(lot, site);
        if (site.kind == SiteKind::Depot) BuildDepot(lot, site);
    }
}

}  // namespace Railway::Content
