#pragma once

#include "game/track/TrackPathWalker.h"

#include <optional>

namespace Engine {
class Camera;
}

namespace Railway {

class FilmedTrain;
class RailVehicle;

enum class Shot {
    // Fixed beside the line: they wait for the train and pan with it.
    TrackSide,  ///< a person standing by the track
    FarSide,    ///< from across the field
    HighSide,   ///< from a height
    Overpass,   ///< as from a bridge
    // Carried along with the train.
    SideTracking,
    Aerial,
    FrontLow,
    Bogie,
    RearChase,
    CabWindow,
};

constexpr bool IsFixed(Shot shot) {
    return shot < Shot::SideTracking;
}

/// Films the driven train like a documentary, cutting from one shot to the next.
class CinematicDirector {
public:
    struct Settings {
        Vec2 carriedShotTime;  ///< least and most seconds
        float fixedShare;      ///< 0..1
        std::uint32_t obstacleMask;
    };

    void Film(Camera& camera, const FilmedTrain& train, const Settings& settings);
    /// Drops the running shot, so that the next frame cuts to a new one.
    void Reset() { take.reset(); }
    /// Gives the camera back the field of view that it had before the first shot.
    void RestoreFieldOfView(Camera& camera) const;

    std::optional<Shot> CurrentShot() const { return take ? std::optional(take->shot) : std::nullopt; }

private:
    /// One running shot.
    struct Take {
        Shot shot;
        Ref<RailVehicle> shotFocus;
        float shotSide = 1;     ///< +1 to the right of the train, -1 to its left
        float shotLeft = 0;     ///< seconds
        float shotAge = 0;      ///< seconds
        float shotParam = 0;    ///< seconds that a carried shot's camera has moved
        float cineFov = 50;     ///< degrees
        float focusHeight = 2;  ///< metres above the vehicle at which a fixed shot aims
        Vec3 shotAnchor;        ///< where a fixed shot's camera stands
    };
    struct Framing {
        Vec3 position, lookAt;
    };
    struct TrackPoint {
        Vec3 position, along;
    };

    void HoldOnWreck(Camera& camera, const FilmedTrain& train);
    bool IsOver(const FilmedTrain& train) const;
    void MoveCamera(Camera& camera, const Framing& framing, bool shotCut) const;
    Framing Frame(const FilmedTrain& train, std::uint32_t obstacleMask) const;

    Take NextTake(const FilmedTrain& train, const Settings& settings);
    Shot ChooseShot(float speed, float fixedShare) const;
    std::optional<Take> SetUp(Shot shot, const FilmedTrain& train, const Settings& settings);
    bool PlaceBesideLine(Take& fixed, const FilmedTrain& train, std::uint32_t obstacleMask);
    std::optional<TrackPoint> PointAhead(const FilmedTrain& train, float ahead);

    std::optional<Take> take;
    Shot lastShot = Shot::Aerial;
    std::optional<float> baseFov;
    std::optional<Vec3> crashAnchor;  ///< where the camera stays while the train lies derailed
    TrackPathWalker cineWalker;
};

}  // namespace Railway
