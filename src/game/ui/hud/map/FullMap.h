#pragma once

#include "game/ui/hud/map/MapSheet.h"

#include <functional>

namespace Railway::Game {

/// The whole world over the screen, with a legend and every site named. A tap on a site makes it the target; a second
/// one sends the autopilot there, or clears the target when there is no autopilot.
class FullMap {
public:
    /// It starts closed; its close button calls `onClose`.
    FullMap(UiParent parent, const MapPicture& shown, const MapSettings& settings,
            const std::function<void()>& onClose);
    FullMap(const FullMap&) = delete;

    bool IsOpen() const { return root && root->Owner().IsActiveSelf(); }
    void SetOpen(bool open);
    /// Writes the labels again after this many real seconds, while it is open.
    void RefreshLabelsIn(float seconds) { labelTimer = seconds; }
    void SetSites(const std::vector<MapSite>& sites);
    /// Puts the general hint back, in the present language.
    void Relabel();
    /// While it is open.
    void Update(const MapPlayer& player);

private:
    struct Marker {
        MapSite site;
        Ref<UiRect> icon;
        Ref<UiText> label;
    };

    Marker AddMarker(const MapSite& site);
    void UpdateLabels(Vec3 playerPosition);
    void ArrangeLabels();
    void OnStationClicked(const std::string& factoryId);
    void StartAutopilot(const std::string& factoryId);

    float iconSize;
    const MapPicture& picture;
    Ref<UiRect> root, paper;
    MapSheet sheet;
    Ref<UiRect> labels;
    Ref<UiText> hint;
    std::vector<Marker> markers;
    float labelTimer = 0;  ///< real seconds until the labels are written again
};

}  // namespace Railway::Game
