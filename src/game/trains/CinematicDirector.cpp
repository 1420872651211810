/*
 * Films a running train as a series of takes, either from a fixed spot beside the line or from a
 * camera carried along with a vehicle. Film is called for each frame: it ends the current take
 * when IsOver says so, draws a new one with NextTake, and then Frame says where the camera belongs
 * and MoveCamera brings it there. The take holds all that a shot needs between frames. A
 * derailment overrides this and holds the camera where it was until the train is no longer
 * derailed.
 */
#include "game/trains/CinematicDirector.h"

#include "engine/base/Random.h"
#include "engine/base/WeightedPick.h"
#include "engine/render/Camera.h"
#include "game/trains/CameraProbes.h"
#include "game/trains/FilmedTrain.h"
#include "game/trains/RailVehicle.h"
#include "game/trains/TrainConsist.h"

#include <span>

namespace Railway {

namespace {

struct Range {
    float least, most;

    float Draw() const { return Random::Range(least, most); }
};

struct FixedShot {
    Shot shot;
    float weight;
    Range across, along, height;  ///< metres from the point on the track, and above the ground
    Range fieldOfView;            ///< degrees; 0 zooms with the distance
};
// `along` is measured in the direction of travel from a point ahead of the train, so negative
// values lie nearer to the train. The weights are relative: TrackSide comes up in 3 of 8.7 draws.
constexpr FixedShot FixedShots[] = {
    {Shot::TrackSide, 3, {5, 9}, {-15, 0}, {0.9f, 2.2f}, {38, 50}},
    {Shot::FarSide, 3, {25, 45}, {-20, 20}, {2, 6}, {0, 0}},
    {Shot::HighSide, 1.5f, {15, 30}, {-25, 10}, {14, 24}, {0, 0}},
    {Shot::Overpass, 1.2f, {0, 2}, {0, 10}, {9, 14}, {45, 55}},
};

struct CarriedShot {
    Shot shot;
    float weight;
    float fieldOfView;  ///< degrees
};
constexpr CarriedShot AttachedShots[] = {
    {Shot::SideTracking, 1.5f, 48}, {Shot::Aerial, 1.2f, 50},    {Shot::FrontLow, 1, 55},
    {Shot::Bogie, 0.7f, 62},        {Shot::RearChase, 0.8f, 48}, {Shot::CabWindow, 0.7f, 48},
};

constexpr int MostAttempts = 10, MostDraws = 12;
constexpr float LeastSpeedForFixed = 3;  ///< m/s; a slower train would take too long to come by
constexpr float FixedOnMiddleShare = 0.25f;
constexpr float LongestFixedShot = 25;  ///< seconds
constexpr Range SecondsAhead{3, 6};     ///< of travel, at which a fixed camera is put up
constexpr Range MetersAhead{35, 220};
constexpr float FocusHeight = 2;            ///< metres
constexpr float NearClip = 1;               ///< metres
constexpr float GroundClearance = 0.4f;     ///< metres
constexpr float ZoomedHalfHeight = 14;      ///< metres at the train that half of a zoomed picture shows
constexpr Range ZoomedFieldOfView{10, 55};  ///< degrees

// How fast the camera closes on its target, in e-foldings a second.
constexpr float PositionRate = 12, PanRate = 6, CarriedTurnRate = 10, ZoomRate = 3;

// The share of the remaining way to cover in `dt`. At rate 12 and 1/60 s it is about 0.18, and two
// half steps leave the same remainder as one whole step, so the motion does not depend on the
// frame rate.
float Approach(float rate, float dt) {
    return 1 - std::exp(-rate * dt);
}

// The shot must be in the table, since the result of the search is used unchecked.
template <class Entry> const Entry& EntryFor(std::span<const Entry> table, Shot shot) {
    return *std::ranges::find(table, shot, &Entry::shot);
}

template <class Entry> Shot DrawAnyBut(std::span<const Entry> table, Shot avoided) {
    for (int draw = 0; draw < MostDraws; ++draw)
        if (const Shot shot = WeightedPick(table, &Entry::weight).shot; shot != avoided) return shot;
    // After twelve draws of the avoided shot in a row the first entry is taken, even if it is the
    // avoided one.
    return table.front().shot;
}

// Only trains of more than two vehicles are filmed on their middle: always for the shots that show
// the length, and in a quarter of the fixed ones.
RailVehicle& ChooseFocus(Shot shot, const FilmedTrain& train) {
    const bool showsLength = shot == Shot::SideTracking || shot == Shot::Aerial;
    if (train.Count() > 2 && (showsLength || (IsFixed(shot) && Random::Chance(FixedOnMiddleShare))))
        return train.Middle();
    return shot == Shot::RearChase ? train.Rear() : train.Front();
}

/// The world height for a fixed camera at `spot`; none where a bystander would be up a cutting or down a bank.
std::optional<float> StandingHeight(const FixedShot& plan, Vec3 spot, float railHeight, std::uint32_t obstacleMask) {
    const float lift = plan.height.Draw();
    const auto ground = [&](float fallback) { return CameraProbes::GroundAt(spot, fallback, obstacleMask); };
    switch (plan.shot) {
    case Shot::TrackSide: {
        const float feet = ground(railHeight - 0.5f);
        // With the rail at 100 m, the ground has to lie between 92 and 104 m.
        if (feet > railHeight + 4 || feet < railHeight - 8) return std::nullopt;
        return feet + lift;
    }
    // The camera stands on the ground but at least 1.5 m above the rail, so a low field does not
    // put it under the track. The next case measures from the higher of ground and rail, and the
    // last from the rail alone.
    case Shot::FarSide: return std::max(ground(railHeight) + lift, railHeight + 1.5f);
    case Shot::HighSide: return std::max(ground(railHeight), railHeight) + lift;
    default: return railHeight + lift;
    }
}

}  // namespace

void CinematicDirector::Film(Camera& camera, const FilmedTrain& train, const Settings& settings) {
    // Kept once, before the first change, because MoveCamera overwrites the camera's value and
    // RestoreFieldOfView needs the original.
    if (!baseFov) baseFov = camera.fieldOfView;
    if (train.Consist() && train.Consist()->Derailed()) return HoldOnWreck(camera, train);
    // When the wreck is over, the anchor is cleared and the old take dropped, so filming resumes
    // with a cut.
    if (std::exchange(crashAnchor, std::nullopt)) take.reset();

    if (take) {
        take->shotAge += Time::Delta();
        take->shotLeft -= Time::Delta();
    }
    // IsOver is also true without a take, so from here on `take` is filled and may be
    // dereferenced.
    const bool shotCut = IsOver(train);
    if (shotCut) {
        take = NextTake(train, settings);
        lastShot = take->shot;
        camera.nearClip = NearClip;
    }
    take->shotParam += Time::Delta();
    MoveCamera(camera, Frame(train, settings.obstacleMask), shotCut);
}

void CinematicDirector::RestoreFieldOfView(Camera& camera) const {
    if (baseFov) camera.fieldOfView = *baseFov;
}

void CinematicDirector::HoldOnWreck(Camera& camera, const FilmedTrain& train) {
    Object& rig = camera.Owner();
    // Taken once, on the first frame of the wreck; the camera then only turns.
    if (!crashAnchor) crashAnchor = rig.Position();
    rig.SetPosition(*crashAnchor);

    const RailVehicle& focus = take && take->shotFocus ? *take->shotFocus : train.Locomotive();
    const Vec3 toWreck = focus.Owner().Position() + Axis::Up * FocusHeight - *crashAnchor;
    // Too close to the wreck there is no usable direction, and the rotation stays. The turn runs
    // on real time, unlike the one in MoveCamera.
    if (Length(toWreck) > 0.1f)
        rig.SetRotation(Slerp(rig.Rotation(), LookRotation(toWreck), Approach(PanRate, Time::RealDelta())));
}

bool CinematicDirector::IsOver(const FilmedTrain& train) const {
    // The check that the focus still belongs to the train has to come before its position is read
    // below. Carried shots end only through this line.
    if (!take || !train.Contains(take->shotFocus) || take->shotLeft <= 0) return true;
    if (!IsFixed(take->shot)) return false;

    // Metres by which the focus has passed the camera, negative while it approaches. The shot ends
    // 35 m past at 10 m/s and 50 m past at 20 m/s.
    const float past = Dot(take->shotFocus->Owner().Position() - take->shotAnchor, train.Heading(*take->shotFocus));
    const bool goneBy = take->shotAge > 2 && past > std::max(35.f, 2.5f * train.Speed());
    const bool stopped = take->shotAge > 4 && train.Speed() < 0.5f;
    return goneBy || stopped;
}

void CinematicDirector::MoveCamera(Camera& camera, const Framing& framing, bool shotCut) const {
    // On a cut the share is 1, so the camera jumps to the new picture and does not sweep across
    // from the old one.
    const auto share = [&](float rate) { return shotCut ? 1 : Approach(rate, Time::Delta()); };
    const bool fixed = IsFixed(take->shot);
    Object& rig = camera.Owner();

    const Vec3 position = fixed ? framing.position : Lerp(rig.Position(), framing.position, share(PositionRate));
    // Aimed from the position the camera really has, which in carried shots can lag behind the
    // wanted one.
    const Quat aim = LookRotation(framing.lookAt - position);
    rig.SetPose(position, Slerp(rig.Rotation(), aim, share(fixed ? PanRate : CarriedTurnRate)));

    float fieldOfView = take->cineFov;
    // The picture shows about the same height at any distance within the bounds: 15.9 degrees at
    // 100 m, while at 20 m the computed 70 degrees are cut to 55.
    if (fieldOfView == 0) {
        const float toTrain = std::max(Distance(position, framing.lookAt), 1.f);
        fieldOfView = Clamp(2 * std::atan(ZoomedHalfHeight / toTrain) * RadToDeg, ZoomedFieldOfView.least,
                            ZoomedFieldOfView.most);
    }
    camera.fieldOfView = Lerp(camera.fieldOfView, fieldOfView, share(ZoomRate));
}

CinematicDirector::Framing CinematicDirector::Frame(const FilmedTrain& train, std::uint32_t obstacleMask) const {
    const RailVehicle& focus = *take->shotFocus;
    const float halfLength = std::max(5.f, focus.CouplerLength() / 2);
    const float side = take->shotSide, t = take->shotParam;

    // Offsets are metres toward the chosen side, up, and along the travel.
    const Quat travel = LookRotation(train.Heading(focus));
    // The side mirrors only the sideways part, so one set of numbers serves both sides of the
    // train.
    const auto at = [&](Vec3 offset) { return focus.Owner().Position() + travel * (offset * Vec3(side, 1, 1)); };
    const auto from = [&](Vec3 offset, Vec3 aim) {
        Vec3 position = at(offset);
        const float ground = CameraProbes::GroundAt(position, position.y - 5, obstacleMask);
        // Only the camera is lifted out of the ground; the point it looks at stays, so the view
        // tilts down a little.
        position.y = std::max(position.y, ground + GroundClearance);
        return Framing{position, at(aim)};
    };
    const auto gazing = [&](Vec3 offset, Vec3 gaze) { return from(offset, offset + gaze); };

    switch (take->shot) {
    // Drifts 5 m back and forth along the train, once in about 25 s. The next shot circles at 7
    // degrees a second.
    case Shot::SideTracking: return from({11, 2.8f, 5 * std::sin(0.25f * t)}, {0, 1.8f, 6});
    case Shot::Aerial: return from(AngleAxis(7 * t * side + 40, Axis::Up) * Vec3(0, 30, -38), {0, 2, 0});
    case Shot::FrontLow: return from({2.6f, 1.1f, halfLength + 7}, {0, 2.2f, 0.6f * halfLength});
    case Shot::Bogie: return gazing({3.2f, 0.7f, -0.55f * halfLength}, {-1.6f, 0.3f, -25});
    case Shot::RearChase: return from({1.8f, 1.7f, -halfLength - 9}, {0, 2.5f, 20});
    case Shot::CabWindow: return gazing({2.7f, 3.3f, halfLength - 1.6f}, {0.6f, -0.8f, -40});
    // Fixed shots keep their anchor and follow a point at most 6 m ahead of the focus.
    default: return {take->shotAnchor, at({0, take->focusHeight, std::min(halfLength, 6.f)})};
    }
}

// Choosing the next shot

CinematicDirector::Take CinematicDirector::NextTake(const FilmedTrain& train, const Settings& settings) {
    // A place beside the line can fail for want of track, level ground or a free view, so several
    // shots are tried. The last resort is a carried shot, for which SetUp always returns a take;
    // it can be dereferenced unchecked and may repeat the last shot.
    for (int attempt = 0; attempt < MostAttempts; ++attempt)
        if (auto next = SetUp(ChooseShot(train.Speed(), settings.fixedShare), train, settings)) return *next;
    return *SetUp(Shot::SideTracking, train, settings);
}

Shot CinematicDirector::ChooseShot(float speed, float fixedShare) const {
    if (speed >= LeastSpeedForFixed && Random::Chance(fixedShare)) return DrawAnyBut<FixedShot>(FixedShots, lastShot);
    return DrawAnyBut<CarriedShot>(AttachedShots, lastShot);
}

std::optional<CinematicDirector::Take> CinematicDirector::SetUp(Shot shot, const FilmedTrain& train,
                                                                const Settings& settings) {
    Take next{.shot = shot, .shotFocus = ChooseFocus(shot, train), .shotSide = Random::Sign()};
    if (IsFixed(shot)) {
        if (!PlaceBesideLine(next, train, settings.obstacleMask)) return std::nullopt;
        // An upper bound only; IsOver ends the shot earlier when the train has gone by or stands.
        next.shotLeft = LongestFixedShot;
    } else {
        next.shotLeft = Random::Range(settings.carriedShotTime.x, settings.carriedShotTime.y);
        next.cineFov = EntryFor<CarriedShot>(AttachedShots, shot).fieldOfView;
    }
    return next;
}

bool CinematicDirector::PlaceBesideLine(Take& fixed, const FilmedTrain& train, std::uint32_t obstacleMask) {
    const Vec3 focus = fixed.shotFocus->Owner().Position();
    // At 10 m/s the draw gives 30 to 60 m, of which anything under 35 m is raised to 35.
    const float ahead = Clamp(train.Speed() * SecondsAhead.Draw(), MetersAhead.least, MetersAhead.most);
    // PointAhead measures from the front of the train, so a focus farther back adds its distance
    // from the front vehicle.
    const auto point = PointAhead(train, ahead + Distance(train.Front().Owner().Position(), focus));
    if (!point) return false;

    const FixedShot& plan = EntryFor<FixedShot>(FixedShots, fixed.shot);
    const Vec3 offset{plan.across.Draw() * fixed.shotSide, 0, plan.along.Draw()};
    fixed.shotAnchor = point->position + LookRotation(point->along) * offset;
    const auto height = StandingHeight(plan, fixed.shotAnchor, point->position.y, obstacleMask);
    if (!height) return false;
    // The height can be set only now, since it depends on the ground at the chosen spot. After a
    // refusal the take is half filled, and SetUp drops it.
    fixed.shotAnchor.y = *height;
    fixed.cineFov = plan.fieldOfView.Draw();

    const auto sees = [&](Vec3 target) {
        return !CameraProbes::IsSightBlocked(fixed.shotAnchor, target + Axis::Up * FocusHeight, obstacleMask);
    };
    // Both the spot where the train will pass and the vehicle where it is now must be in view, or
    // the shot would open on a wall.
    return sees(point->position) && sees(focus);
}

std::optional<CinematicDirector::TrackPoint> CinematicDirector::PointAhead(const FilmedTrain& train, float ahead) {
    constexpr float LongestTrain = 400, TangentReach = 3;  // metres
    const TrainConsist* consist = train.Consist();
    if (!consist) return std::nullopt;

    const TrackCursor front = consist->EndCouplerCursor(train.LeadsWithEndA());
    // The walk begins at the rear and runs under the train, so the rear's cursor is reversed to
    // point inwards. The front is then found on that same path, and what follows it is the track
    // ahead. A train too long for the extra 400 m gets no point.
    cineWalker.Walk(consist->EndCouplerCursor(!train.LeadsWithEndA()).Reversed(), ahead + LongestTrain);
    const auto toFront = cineWalker.TryLocate(front.segment, front.distance);
    // The 3 m beyond the point are needed for the direction measured below.
    if (!toFront || cineWalker.Length() < *toFront + ahead + TangentReach) return std::nullopt;

    const float distance = *toFront + ahead;
    const Vec3 along = Flat(cineWalker.PointAt(distance + TangentReach) - cineWalker.PointAt(distance - TangentReach));
    // Without a level direction the vector cannot be normalised.
    if (LengthSquared(along) < 1e-4f) return std::nullopt;
    return TrackPoint{cineWalker.PointAt(distance), Normalized(along)};
}

}  // namespace Railway
