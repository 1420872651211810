#pragma once

#include "engine/canvas/UiControl.h"
#include "engine/scene/Scene.h"
#include "game/ui/hud/map/MapSite.h"

#include <algorithm>
#include <string_view>

namespace Railway::Game {

/// The full map's icon of a site. Every icon goes by the same name, so it is found by its place among its siblings,
/// which follow the sites in the order the map surveys them; none while the map shows no such site.
inline const UiButton* FullMapIcon(std::string_view site) {
    const Object* paper = Scene::FindObject("Paper");
    const Object* markers = paper ? paper->Find("Markers") : nullptr;
    const std::vector<MapSite> sites = MapSite::Survey();
    const auto found = std::ranges::find(sites, site, &MapSite::factoryId);
    if (!markers || found == sites.end()) return nullptr;
    const auto index = static_cast<std::size_t>(found - sites.begin());
    return index < markers->Children().size() ? markers->Children()[index]->Get<UiButton>() : nullptr;
}

}  // namespace Railway::Game
