#pragma once

#include "engine/canvas/Ui.h"
#include "game/ui/hud/map/MapPicture.h"
#include "game/ui/hud/map/MapSite.h"

namespace Railway::Game {

/// What the two maps have in common. From the back: the land, the track, the route, the sites, the player's arrow.
class MapSheet {
public:
    struct Strokes {
        float track = 0, route = 0, routeOutline = 0;  ///< widths of the lines
        float arrow = 0;                               ///< side of the player's arrow
    };

    /// It fills `parent`. The picture must outlive it.
    MapSheet(UiParent parent, const MapPicture& shown, const MapSettings& settings, const Strokes& strokes);

    /// A white disc, `size` pixels across, with a dark rim, to be tinted.
    static SpritePtr MakeCircle(int size);
    /// A red arrowhead with a notch, pointing up.
    static SpritePtr MakeArrow(int size);
    /// Whether `p` lies in the triangle, or on its edge.
    static bool InTri(Vec2 p, Vec2 a, Vec2 b, Vec2 c);
    static float Cross(Vec2 p, Vec2 a, Vec2 b);

    UiRawImage& Land() const { return *image; }
    /// The parent for the sites' markers.
    UiRect& Markers() const { return *markers; }

    /// The part of the map that is shown; at first all of it.
    void SetView(const Rect& value);
    /// Where a point of the world lies, in fractions of the sheet.
    Vec2 Locate(Vec3 world) const { return (picture.ToUv(world) - view.Min()) / view.Size(); }
    /// Redraws the guided route if it has changed.
    void FollowRoute();
    void ShowPlayer(Vec2 at, float heading);
    /// Above the sites' markers, which are made after it.
    void RaisePlayer() { player->Owner().SetAsLastSibling(); }
    /// The scale of a site's marker: the one that the player is being led to beats.
    static float Pulse(const std::string& factoryId);

private:
    const MapPicture& picture;
    Rect view{0, 0, 1, 1};
    Ref<UiRawImage> image;
    Ref<MapTrackGraphic> tracksOutline, tracks, routeOutline, route;
    Ref<UiRect> markers, player;
    int routeVersion = -1;
};

}  // namespace Railway::Game
