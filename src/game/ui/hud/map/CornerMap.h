#pragma once

#include "game/ui/hud/map/MapSheet.h"

#include <functional>

namespace Railway::Game {

/// The small map at the top right of the driving screen: north up, with the player at its centre.
class CornerMap {
public:
    /// A tap on the map or on its button calls `onTap`.
    CornerMap(UiParent parent, const MapPicture& shown, const MapSettings& settings,
              const std::function<void()>& onTap);

    UiRect& Frame() const { return *frame; }
    /// Invisible and untouchable, but still in its place for those who stand beside it.
    void SetCovered(bool covered);
    void SetSites(const std::vector<MapSite>& sites);
    void Update(const MapPlayer& player);

private:
    struct Marker {
        MapSite site;
        Ref<UiRect> dot;
    };

    const MapPicture& picture;
    Vec2 viewSize;  ///< in map coordinates
    Ref<UiRect> frame;
    MapSheet sheet;
    std::vector<Marker> markers;
};

}  // namespace Railway::Game
