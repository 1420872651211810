#pragma once

#include "game/track/TrackCursor.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class AudioClip;
class Material;
class TextMesh;
}  // namespace Engine

namespace Railway {

namespace Game {
enum class FactoryKind;
struct FactoryDefinition;
}  // namespace Game

/// The stretch of track on which a station, an industry or the player's base serves trains.
///
/// The stretch is sampled once, in the zone's first frame, as the switches are set then.
class CargoStation final : public Component {
public:
    std::string factoryId;  ///< the site in the catalog; several zones may share one
    Ref<TrackSegment> segment;
    float distance = 0;           ///< the zone's centre, in metres from the segment's start node
    float halfLength = 80;        ///< metres each way from the centre
    float trackTolerance = 4.5f;  ///< metres from the track axis that still count as in the zone
    bool showMarkers = false;     ///< paint a band on the track and put up a name board
    Color zoneColor{0.2f, 0.75f, 1, 0};
    std::shared_ptr<Material> markerMaterial;   ///< none: a shared default
    std::shared_ptr<AudioClip> announcement;    ///< Russian; with neither clip set, the catalog's play
    std::shared_ptr<AudioClip> announcementEn;  ///< English

    /// The enabled zones, in the order they were enabled.
    static const std::vector<Ref<CargoStation>>& All();
    /// Of a site's zones that pass the filter, the one whose centre is nearest; the first among equals.
    /// The lit grey of the name boards' posts, shared by every zone of the scene.
    static const std::shared_ptr<Material>& PostMaterial();
    static CargoStation* Nearest(std::string_view factoryId, Vec3 point,
                                 bool (*accepts)(const CargoStation&) = nullptr);

    /// `Extractor` when the catalog does not know the site.
    Game::FactoryKind Kind() const;
    /// The site's name in the player's language; its id when the catalog does not know it.
    std::string DisplayName() const;
    /// The announcement that suits the player's language best, if there is any.
    std::shared_ptr<AudioClip> Announcement() const;

    /// The zone's centre on the track, facing the segment's end node; invalid without a segment.
    TrackCursor Cursor() const;
    /// The middle one of `Points`, or the object's position before they exist.
    Vec3 Center() const;
    /// World points about 2 m apart, from one end of the zone to the other.
    const std::vector<Vec3>& Points() const { return points; }
    bool Contains(Vec3 point) const;

    /// Samples the stretch anew.
    void BuildPoints();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

    std::shared_ptr<const Game::FactoryDefinition> Definition() const;
    void BuildMarkers();
    void BuildBand(const std::shared_ptr<Material>& material);
    void BuildNameBoard(const std::shared_ptr<Material>& material);
    void RefreshLabel();

    std::vector<Vec3> points;
    Bounds bounds;
    Ref<TextMesh> label;
};

}  // namespace Railway
