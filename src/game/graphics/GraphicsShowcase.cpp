/*
 * Chooses what the graphics screen looks at and where the eye circles it. The first choice is a
 * display train built from catalogue models at a platform of the central station. If that cannot
 * be built, a standing train near a passenger site is taken, then the deployed one, then the
 * station itself, and at last a point ahead of the current view. Each choice comes down to a
 * centre and a radius, from which the eye's position is worked out for a given angle.
 */
#include "game/graphics/GraphicsShowcase.h"

#include "engine/base/Utf8.h"
#include "engine/scene/Prefab.h"
#include "game/core/GameCatalog.h"
#include "game/core/GroundHeight.h"
#include "game/core/RailwayGame.h"
#include "game/track/CargoStation.h"
#include "game/track/TrackNavigator.h"
#include "game/trains/RailVehicle.h"
#include "game/trains/TrainConsist.h"
#include "game/trains/TrainSpawner.h"
#include "game/trains/VehicleVisuals.h"

namespace Railway::Game {
namespace {

constexpr std::string_view Central = "central_station";
constexpr std::string_view HandsomeLocomotives[] = {"ep20", "chs", "tep70", "vl60", "vl80"};  ///< best first
constexpr int Cars = 4;
constexpr float StandingSpeed = 0.5f;  ///< m/s

// Metres
constexpr float OccupiedWithin = 70, AtStationWithin = 150, CentralPreference = 100;
// Half of the 25 m assumed for a model that has no `RailVehicle` to give its measures.
constexpr float UnknownHalfLength = 12.5f;
constexpr float LookHeight = 2, GroundClearance = 3;
constexpr float OrbitMargin = 14, WidestOrbit = 70, StationOrbit = 45, BlindOrbit = 35, BlindDistance = 30;
constexpr float OrbitSlope = 0.32f;

/// A circle round a train, by where its first and last vehicles stand.
GraphicsShowcase Around(Vec3 first, Vec3 last, float share, float narrowest) {
    // The margin makes up for the outer halves of the end vehicles, as the distance runs between
    // their places. With a share of 0.55, 80 m gives 44 + 14 = 58, and 120 m gives 80, which is
    // cut to 70.
    return {(first + last) / 2.f + Axis::Up * LookHeight,
            Clamp(share * Distance(first, last) + OrbitMargin, narrowest, WidestOrbit)};
}

// The id is lowered but the piece is not, so pieces must be written in lower case.
bool IdContains(const CatalogItem& item, std::string_view piece) {
    return Utf8::Contains(Utf8::ToLower(item.id), piece);
}

std::shared_ptr<Prefab> LocomotiveModel(const GameCatalog& catalog) {
    const auto find = [&](std::string_view key) {
        return std::ranges::find_if(catalog.locomotives,
                                    [&](const auto& loco) { return loco->HasPrefab() && IdContains(*loco, key); });
    };
    // The keys form the outer loop, so their order decides and not that of the catalogue.
    for (const std::string_view key : HandsomeLocomotives)
        if (const auto loco = find(key); loco != catalog.locomotives.end()) return (*loco)->Prefab();
    const auto any = find("");
    return any != catalog.locomotives.end() ? (*any)->Prefab() : nullptr;
}

std::shared_ptr<Prefab> CarModel(const GameCatalog& catalog) {
    const WagonDefinition* chosen = nullptr;
    for (const auto& wagon : catalog.wagons) {
        if (!wagon->HasPrefab() || wagon->cargoClass != CargoClass::Passengers) continue;
        // The first passenger car is only a stopgap: any later one with "pass" in its id replaces
        // it, so the last such car wins.
        if (!chosen || IdContains(*wagon, "pass")) chosen = wagon.get();
    }
    return chosen ? chosen->Prefab() : nullptr;
}

/// A free one when there is any.
const CargoStation* CentralPlatform() {
    const std::vector<RailVehicle*> vehicles = Scene::FindAll<RailVehicle>();
    const CargoStation* first = nullptr;
    for (const Ref<CargoStation>& zone : CargoStation::All()) {
        // Without a valid cursor there is no track to set the train on.
        if (zone->factoryId != Central || !zone->Cursor().IsValid()) continue;
        const auto occupies = [&](const RailVehicle* vehicle) {
            return Distance(vehicle->Owner().Position(), zone->Center()) < OccupiedWithin;
        };
        if (std::ranges::none_of(vehicles, occupies)) return zone;
        // Kept in case all the platforms are taken; the display train then stands there
        // regardless.
        if (!first) first = zone;
    }
    return first;
}

/// Couples a model on behind the cursor, which moves to its far coupler. Returns its place on the track.
Vec3 Couple(Object& model, TrackCursor& cursor) {
    const RailVehicle* vehicle = model.Get<RailVehicle>();
    // From the front coupler back to the vehicle's own origin, where the pose is taken. The second
    // move goes on to the rear coupler, where the next vehicle begins.
    TrackNavigator::Move(cursor, -(vehicle ? vehicle->frontCouplerDistance : UnknownHalfLength));
    const TrackPose pose = cursor.GetPose();
    const Quat look = LookRotation(pose.forward);
    // The offsets shift the model alone. The place returned is the point on the track, so they do
    // not affect the orbit.
    if (vehicle)
        model.SetPose(pose.position + Axis::Up * vehicle->heightOffset + pose.forward * vehicle->longitudinalOffset,
                      look * AxisCorrection(vehicle->modelForward));
    else
        model.SetPose(pose.position, look);
    TrackNavigator::Move(cursor, -(vehicle ? vehicle->rearCouplerDistance : UnknownHalfLength));
    return pose.position;
}

std::optional<GraphicsShowcase> BuildShowcase(Object& parent) {
    const GameCatalog* catalog = RailwayGame::Instance->Catalog();
    const CargoStation* platform = CentralPlatform();
    // Tested before anything is created, like the models below, so a failed attempt leaves no
    // half-built train in the scene.
    if (!catalog || !platform) return {};
    const std::shared_ptr<Prefab> locomotive = LocomotiveModel(*catalog), car = CarModel(*catalog);
    if (!locomotive || !car) return {};

    // Stays inactive until its models are placed and stripped.
    Object& train = Object::CreateInactive("Graphics master train", &parent);
    float length = 0;
    // The locomotive and then four cars, five vehicles in all.
    for (int i = 0; i <= Cars; ++i) {
        const RailVehicle* vehicle = (i == 0 ? locomotive : car)->Instantiate(&train).Get<RailVehicle>();
        length += vehicle ? vehicle->CouplerLength() : 2 * UnknownHalfLength;
    }

    TrackCursor cursor = platform->Cursor();
    // The cursor starts half a train ahead, as `Couple` works backwards; this centres the train on
    // the platform's cursor. Five unknown models make 125 m, so it moves 62.5.
    TrackNavigator::Move(cursor, length / 2);
    std::vector<Vec3> places;
    for (Object* model : train.Children()) places.push_back(Couple(*model, cursor));
    // Has to follow the coupling, which reads the measures from each model's `RailVehicle`.
    VehicleVisuals::StripToVisuals(train);
    train.SetActive(true);

    GraphicsShowcase showcase = Around(places.front(), places.back(), 0.55f, 24);
    showcase.train = &train;
    return showcase;
}

bool PassengerSite(const CargoStation& zone) {
    return zone.factoryId == Central || zone.factoryId.starts_with("stop_");
}

// The lowest score wins, and the central station takes 100 off: a train 120 m from its centre
// scores 20 and beats one 30 m from a stop. A train comes up once for each of its vehicles, which
// changes nothing, as an equal score does not replace the best.
std::shared_ptr<TrainConsist> TrainAtStation() {
    std::shared_ptr<TrainConsist> best;
    float bestScore = Infinity;
    for (const RailVehicle* vehicle : Scene::FindAll<RailVehicle>()) {
        const std::shared_ptr<TrainConsist> consist = vehicle->Consist();
        if (!consist || consist->IsEmpty() || std::abs(consist->Speed()) > StandingSpeed) continue;
        const Vec3 middle = consist->Vehicles()[consist->Count() / 2]->Owner().Position();
        for (const Ref<CargoStation>& zone : CargoStation::All()) {
            const bool central = zone->factoryId == Central;
            const float distance = Distance(middle, zone->Center());
            // The limit applies to the true distance, before the preference is taken off.
            if (distance > AtStationWithin || !PassengerSite(*zone)) continue;
            const float score = distance - (central ? CentralPreference : 0);
            if (score >= bestScore) continue;
            bestScore = score;
            best = consist;
        }
    }
    return best;
}

}  // namespace

// Only the first way sets `train`, since the others look at things that are already in the scene.
GraphicsShowcase GraphicsShowcase::PickTarget(Object& parent, const Object& view) {
    if (const auto showcase = BuildShowcase(parent)) return *showcase;

    std::shared_ptr<TrainConsist> consist = TrainAtStation();
    if (!consist) consist = TrainSpawner::DeployedConsist();
    if (consist && !consist->IsEmpty()) {
        const auto& vehicles = consist->Vehicles();
        return Around(vehicles.front()->Owner().Position(), vehicles.back()->Owner().Position(), 0.6f, 22);
    }
    for (const Ref<CargoStation>& zone : CargoStation::All())
        if (zone->factoryId == Central) return {zone->Center() + Axis::Up * LookHeight, StationOrbit};
    return {view.Position() + view.Forward() * BlindDistance, BlindOrbit};
}

// The angle is in degrees round the vertical axis. The height grows with the radius, so the view
// keeps a similar slope: 50 m out, the eye is 0.32 * 50 + 2 = 18 m above the centre.
Vec3 GraphicsShowcase::EyeAt(float angle) const {
    Vec3 eye = center + Euler(0, angle, 0) * Axis::Forward * radius + Axis::Up * (OrbitSlope * radius + LookHeight);
    // Rising ground can push the eye up but never down; where no ground is found, the height stays
    // as computed.
    if (const auto ground = GroundHeight::TrySample(eye)) eye.y = std::max(eye.y, *ground + GroundClearance);
    return eye;
}

}  // namespace Railway::Game
