/*
 * Keeps a platform's figures in step with the passenger stock of its site. Twice a second of real
 * time a visible crowd compares stock with figures in `Sync`, which sends some away or lets new
 * ones set out; in between, `WalkPeople` moves those under way every frame. A figure goes from
 * `ToPlatform` to `Standing` to `ToStreet`, and `TakePassenger` and `ReceivePassenger` lend it out
 * and bring it back. All crowds share two static registries of the enabled ones, which the static
 * lookups search and from which `OwnShare` works out this platform's part.
 */
#include "game/stations/PlatformCrowd.h"

#include "engine/base/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Profiler.h"
#include "game/core/ActiveCamera.h"
#include "game/core/GameCatalog.h"
#include "game/core/RailwayGame.h"
#include "game/economy/FactoryService.h"
#include "game/stations/PeopleKit.h"
#include "game/stations/StationFootpath.h"
#include "game/stations/Umbrella.h"
#include "game/traffic/CityWalkers.h"
#include "game/traffic/LevelCrossing.h"
#include "game/world/Weather.h"

#include <ranges>
#include <utility>

namespace Railway::Game {

namespace {

using Person = PlatformCrowd::Person;
using State = Person::State;

constexpr float SyncInterval = 0.5f;  // real seconds
constexpr float Reached = 0.01f;      // metres
constexpr float TurnSpeed = 540;      // degrees a second
constexpr float MostHaste = 1.35f;    // of a figure's own pace
constexpr int WaitingPointTries = 8;

// How far from a platform a vehicle still stands at it, in metres
constexpr float ReachInside = 0.5f, ReachAcross = 6, ReachPastEnd = 15, ReachUpOrDown = 4;
// How far in from the edge and the ends passengers board, in metres
constexpr float EdgeInset = 0.55f, EndInset = 0.4f;

const StartupHook resetHook(StartupHook::Reset, &PlatformCrowd::ResetStatics);

/// Along the part of its path that a figure walking in still has before it.
float RemainingDistance(const Person& person, Vec3 from, Vec3 destination) {
    float distance = 0;
    // The path is stored from platform to street, so a figure walking in counts its index down.
    // With `seg` 2 this adds the legs from its place to point 2, to 1 and to 0, and the last leg
    // to the destination follows below.
    for (int i = person.seg; i >= 0; --i) distance += Distance(std::exchange(from, person.path[i]), person.path[i]);
    return distance + Distance(from, destination);
}

Vec3 Target(const Person& person) {
    return person.seg < 0 ? person.waitingPoint : person.path[person.seg];
}

}  // namespace

void Person::Show(const std::shared_ptr<Mesh>& pose) const {
    // A copy of `personTemplate` has no `mf` and keeps its one pose.
    if (mf && mf->GetMesh() != pose) mf->SetMesh(pose);
}

void Person::ShowStride() const {
    Show(PeopleKit::Walking(variant, PeopleKit::WalkFrame(walked)));
}

void PlatformCrowd::ResetStatics() {
    all.clear();
    crowdsPerFactory.clear();
}

void PlatformCrowd::OnEnable() {
    all.push_back(this);
    if (!factoryId.empty()) crowdsPerFactory[factoryId].push_back(this);
}

void PlatformCrowd::OnDisable() {
    // The figures stay in `people`; only the registries forget the crowd, so its neighbours divide
    // the passengers anew at their next sync.
    std::erase(all, this);
    // Under whatever site it was enabled for.
    for (auto& [site, crowds] : crowdsPerFactory) std::erase(crowds, this);
}

void PlatformCrowd::OnStart() {
    // A village path is something to see even without passengers, so it is built at once. Other
    // footpaths wait until a figure needs one.
    if (villagePathMaterial) Access();
}

const ProfilerMarker ProfMarker("Railway.PlatformCrowd");

void PlatformCrowd::OnUpdate() {
    const ProfilerMarker::Scope timed = ProfMarker.Time();
    // Counted in real time, while the walking below uses `Time::Delta`. The timer starts at 0, so
    // the first update looks at once.
    timer -= Time::RealDelta();
    if (timer <= 0) {
        timer = SyncInterval;
        CheckVisibility();
    }
    // A hidden crowd stands still, and walks on from the same places when it is shown again.
    if (root && root->IsActiveSelf()) WalkPeople(Time::Delta());
}

Object& PlatformCrowd::Root() {
    if (!root) root = Owner().AddChild("People");
    return *root;
}

const StationFootpath* PlatformCrowd::Access() {
    // Only a footpath that was found is kept. After a null result the next call searches again.
    if (!access) access = StationFootpath::Build(*this);
    return access.get();
}

void PlatformCrowd::ShowVillagePath(std::shared_ptr<Mesh> mesh) {
    pathMesh = std::move(mesh);
    Object& path = Owner().AddChild("Village footpath");
    path.Add<MeshRenderer>(pathMesh, villagePathMaterial).shadows = ShadowCasting::Off;
}

bool PlatformCrowd::IsRaining() const {
    return Weather::RainAmount() >= umbrellaRain;
}

void PlatformCrowd::CheckVisibility() {
    const auto eye = ActiveCamera::TryGetPosition();
    // Without a camera position the crowd counts as out of sight.
    const bool visible = eye && Distance(*eye, Owner().Position()) <= visibleDistance;
    // A crowd that has not been seen yet gets neither a root nor figures.
    if (!visible && !root) return;
    Root().SetActive(visible);
    if (visible) Sync();
}

void PlatformCrowd::WalkPeople(float dt) {
    for (Person& person : std::views::reverse(people)) {
        if (!person.t || person.state == State::Standing) continue;
        // `Walk` turns an arriving figure to `Standing` itself, so a true result with `ToStreet`
        // means the end of the path in town.
        if (Walk(person, dt) && person.state == State::ToStreet) LeaveToTown(person);
    }
    // `LeaveToTown` clears `t` as the mark for removal. Erasing waits until the loop is done,
    // because it would shift the figures still to be visited.
    std::erase_if(people, [](const Person& person) { return !person.t; });
}

void PlatformCrowd::LeaveToTown(Person& person) const {
    SetUmbrella(person, false);
    // `access` needs no check, since `StartLeaving` sets `ToStreet` only when there is a footpath.
    // If the city has gone meanwhile, the figure is destroyed instead of handed over.
    access->city ? access->city->JoinStreet(access->street, person) : person.t->Destroy();
    person.t = nullptr;
}

PlatformCrowd::Share PlatformCrowd::OwnShare() const {
    const auto site = crowdsPerFactory.find(factoryId);
    // An empty share has stride 0, which `Sync` takes as nothing to show. The same comes out when
    // the site's list is there but has emptied.
    if (site == crowdsPerFactory.end()) return {};
    const std::vector<Ref<PlatformCrowd>>& crowds = site->second;
    // The second of three platforms gets first 1 and stride 3, and so shows passengers 2, 5 and 8.
    return {.first = static_cast<int>(std::ranges::find(crowds, this) - crowds.begin()),
            .stride = static_cast<int>(crowds.size())};
}

int PlatformCrowd::Count(State state) const {
    return static_cast<int>(std::ranges::count(people, state, &Person::state));
}

void PlatformCrowd::Sync() {
    if (!RailwayGame::IsReady() || !RailwayGame::Instance->Catalog() || factoryId.empty()) return;
    const Share share = OwnShare();
    if (share.stride == 0) return;
    const RailwayGame& game = *RailwayGame::Instance;
    const bool hasFootpath = Access();
    const float stock = game.Factories().Stock(factoryId, game.Catalog()->passengersGoodId);
    // Counts the whole passengers that fall to this platform. With a stock of 7.6 and three
    // platforms, the first shows ceil(7 / 3) = 3, the second ceil(6 / 3) = 2 and the third ceil(5
    // / 3) = 2, together 7. The clamp catches the negative result when the stock is smaller than
    // `first`.
    const int target = Clamp(CeilToInt((std::floor(stock) - share.first) / share.stride), 0, maxFigures);

    // The first sync fills the platform with figures already standing there, since the stock was
    // there before anyone looked. Later growth has to walk in.
    const bool firstSync = !std::exchange(initialized, true);
    while (firstSync && Count(State::Standing) + Count(State::ToPlatform) < target)
        Stand(Spawn({.waitingPoint = PickWaitingPoint()}));

    // Figures that came a little early must not turn back, so only a falling stock sends anybody away.
    int surplus = hasFootpath && target < previousTarget ? Count(State::Standing) - target : 0;
    // The surplus is counted down for standing figures alone, because `&&` tests the state first.
    // A negative surplus sends nobody away.
    for (Person& person : people)
        if (person.state == State::Standing && surplus-- > 0) StartLeaving(person);
    previousTarget = target;

    if (hasFootpath) StartArrivals(share, stock, firstSync);
    UpdateUmbrellas();
}

void PlatformCrowd::UpdateUmbrellas() {
    for (Person& person : people) SetUmbrella(person, IsRaining());
}

void PlatformCrowd::StartArrivals(Share share, float stock, bool firstSync) {
    const RailwayGame& game = *RailwayGame::Instance;
    const float perMinute = game.Factories().OutputPerMinute(factoryId, game.Catalog()->passengersGoodId);
    // Nobody sets out for a passenger that the storage cannot hold, unless the stock is already
    // above the limit.
    const float most = std::max(stock, game.Factories().StorageLimit(factoryId));

    for (int figure = Count(State::Standing) + Count(State::ToPlatform); figure < maxFigures; ++figure) {
        // The number of the passenger that the next figure stands for. With first 1 and stride 3,
        // the third figure (index 2) is passenger 1 + 3 * 2 + 1 = 8.
        const float passenger = share.first + share.stride * figure + 1;
        if (passenger > most) return;
        // Seconds until the stock reaches that passenger: at a stock of 7 and 6 a minute,
        // passenger 8 is due in 10. Without output the wait is infinite and the planned figure
        // stays at home.
        const float dueIn = stock >= passenger ? 0 : perMinute > 0 ? (passenger - stock) * 60 / perMinute : Infinity;
        PrepareArrival();
        // It sets out once the walk takes at least as long as the wait. Too early, it stays
        // planned and is asked again at the next sync.
        if (dueIn > plannedDistance / planned->speed) return;

        Person& person = SpawnPlanned();
        if (!firstSync) {
            // A late figure hurries, within limits. For 21 m in 10 s it would need 2.1 m/s, but at
            // a pace of 1.4 it gets no more than 1.4 * 1.35 = 1.89.
            if (dueIn > 0) person.speed = Clamp(plannedDistance / dueIn, person.speed, person.speed * MostHaste);
            // One departure per sync, so that a jump in the stock brings a string of people and
            // not a clump.
            return;
        }
        // The first sync shows the approach as if it had long been under way: with 21 m to walk,
        // 1.4 m/s and 10 s to go, the figure has already covered 7 m.
        PlaceOnApproach(person, plannedDistance - dueIn * person.speed);
    }
}

void PlatformCrowd::PrepareArrival() {
    // The plan is kept until it is used, so its route, pace and waiting point are not drawn again
    // at each sync. Callers make sure of `access` first.
    if (planned) return;
    Person next{.state = State::ToPlatform, .path = access->points};
    if (access->city) access->city->ExtendAlongStreet(access->street, next.path);
    next.seg = static_cast<int>(next.path.size()) - 1;
    next.waitingPoint = PickWaitingPoint();
    next.speed = walkSpeed * Random::Range(0.95f, 1.15f);
    plannedDistance = RemainingDistance(next, next.path.back(), next.waitingPoint);
    planned = std::move(next);
}

Person& PlatformCrowd::SpawnPlanned() {
    // Needs a `PrepareArrival` before it. Emptying `planned` makes the next call plan somebody
    // new.
    return Spawn(*std::exchange(planned, std::nullopt));
}

Person& PlatformCrowd::Spawn(Person person) {
    person.variant = Random::Range(0, PeopleKit::Variants);
    if (personTemplate) {
        person.t = personTemplate->Clone(&Root());
        person.t->SetActive(true);
    } else {
        person.t = PeopleKit::SpawnStanding(Root(), person.variant);
        person.mf = person.t->Get<MeshRenderer>();
    }
    // A figure with a path starts at its last point, out in the street; one without starts at its
    // waiting point.
    person.t->SetPosition(Target(person));
    person.umbrellaOwner = Random::Chance(umbrellaShare);
    SetUmbrella(person, IsRaining());
    // The reference holds only until `people` next grows or shrinks.
    return people.emplace_back(std::move(person));
}

void PlatformCrowd::PlaceOnApproach(Person& person, float distance) const {
    // Stops at the street side of a closed crossing: a figure heading for the point before
    // `gateEnd` has just reached `gateEnd`.
    while (distance > 0 && !(access->IsBarred() && access->gateEnd == person.seg + 1)) {
        const Vec3 from = person.t->Position(), target = Target(person);
        person.t->SetPosition(MoveTowards(from, target, distance));
        distance -= Distance(from, target);
        // A negative rest means that the distance ran out on this leg. At the waiting point it
        // stops as well, and the next `Walk` makes the figure stand.
        if (distance < 0 || person.seg < 0) return;
        --person.seg;
    }
}

Vec3 PlatformCrowd::PickWaitingPoint() const {
    Vec2 spot;
    // If every try lands in an excluded area, the last spot is used all the same, so the search
    // always ends.
    for (int attempt = 0; attempt < WaitingPointTries; ++attempt) {
        // On a side platform people keep back from the edge.
        spot.x =
            width * (trackSide != 0 ? trackSide * Random::Range(-0.45f, 0.2f) : Random::Range(-0.5f, 0.5f) * 0.85f);
        spot.y = length * Random::Range(-0.5f, 0.5f) * 0.95f;
        if (std::ranges::none_of(exclude, [&](const Rect& area) { return area.Contains(spot); })) break;
    }
    return Owner().TransformPoint(AtHeight(spot, 0));
}

void PlatformCrowd::Stand(Person& person) const {
    person.path.clear();
    person.state = State::Standing;
    // On an island platform a figure faces the edge on its own side of the middle.
    const float side = trackSide != 0 ? trackSide : Sign(Owner().InverseTransformPoint(person.waitingPoint).x);
    person.t->SetPose(person.waitingPoint, Owner().Rotation() * Euler(0, side * 90 + Random::Range(-35.f, 35.f), 0));
    person.Show(PeopleKit::Standing(person.variant));
}

void PlatformCrowd::StartLeaving(Person& person) const {
    // Without a footpath there is nowhere to go, so the figure stays and counts among those
    // waiting.
    if (!access) {
        person.state = State::Standing;
        return person.Show(PeopleKit::Standing(person.variant));
    }
    person.state = State::ToStreet;
    person.path = access->points;
    person.seg = 0;
    person.speed = walkSpeed * Random::Range(0.85f, 1.1f);
}

bool PlatformCrowd::WaitsAtGate(const Person& person) const {
    if (!access || !access->IsBarred()) return false;
    const bool leaving = person.state == State::ToStreet;
    const int stop = leaving ? access->gateStart : access->gateEnd;
    // Only a figure standing exactly before the crossing waits. With the gate from point 3 to 5,
    // both sides are heading for 4, a leaver still at 3 and an arrival still at 5; whoever is
    // already between them walks on.
    return person.seg == stop + (leaving ? 1 : -1) && Distance(person.t->Position(), person.path[stop]) <= Reached;
}

bool PlatformCrowd::Walk(Person& person, float dt) const {
    if (WaitsAtGate(person)) {
        person.Show(PeopleKit::Standing(person.variant));
        return false;
    }
    const Vec3 from = person.t->Position(), target = Target(person);
    // The heading is flattened so that figures stay upright on stairs.
    const Vec3 to = MoveTowards(from, target, person.speed * dt), heading = Flat(target - from);
    const Quat facing = person.t->Rotation();
    // Next to the target the heading is too short to give a direction, so the figure keeps the one
    // it has.
    person.t->SetPose(to, Length(heading) > Reached ? RotateTowards(facing, LookRotation(heading), TurnSpeed * dt)
                                                    : facing);
    person.walked += Distance(from, to);
    person.ShowStride();

    if (Distance(to, target) > Reached) return false;
    // Exactly on the point, so that rounding cannot slip a figure past a closed gate.
    person.t->SetPosition(target);
    // Outbound, `seg` counts up, and passing the last index means arrival.
    if (person.state == State::ToStreet) return ++person.seg == std::ssize(person.path);
    // Inbound, it counts down. Reaching point 0 makes it -1 and leaves the walk to the waiting
    // point; only arriving with -1 ends in `Stand`.
    if (person.seg-- >= 0) return false;
    Stand(person);
    return true;
}

int PlatformCrowd::SideOf(Vec3 position, Vec3 right) {
    int side = 0;
    float nearest = Infinity;
    for (const Ref<PlatformCrowd>& crowd : all) {
        const Vec3 local = crowd->Owner().InverseTransformPoint(position);
        // Metres outside the platform's long edge, negative on top of it. At width 3, a point 2.5
        // m from the middle line is 1 m across.
        const float across = std::abs(local.x) - crowd->width / 2, end = crowd->length / 2;
        if (across < -ReachInside || across > ReachAcross || across >= nearest) continue;
        if (std::abs(local.z) - end > ReachPastEnd || std::abs(local.y) > ReachUpOrDown) continue;
        nearest = across;
        // Measured from the nearest place on the middle line, so that a point far along the
        // platform is not judged by the direction of its centre.
        side = Dot(crowd->Owner().TransformPoint({0, 0, Clamp(local.z, -end, end)}) - position, right) >= 0 ? 1 : -1;
    }
    return side;
}

std::optional<PlatformCrowd::BoardingPoint> PlatformCrowd::AtDoor(const std::string& station, Vec3 door, Vec3 outward) {
    std::optional<BoardingPoint> nearest;
    for (const Ref<PlatformCrowd>& crowd : all) {
        if (crowd->factoryId != station) continue;
        const Vec3 local = crowd->Owner().InverseTransformPoint(door);
        const float face = Sign(local.x), end = crowd->length / 2 - EndInset;
        // A side platform takes only doors on its track side; an island takes both.
        if (crowd->trackSide != 0 && crowd->trackSide != face) continue;
        const Vec3 edge =
            crowd->Owner().TransformPoint({(crowd->width / 2 - EdgeInset) * face, 0, Clamp(local.z, -end, end)});
        // The platform lies behind this door, so the doors on the vehicle's other side serve it.
        if (Dot(edge - door, outward) <= 0) continue;
        if (!nearest || Distance(door, edge) < Distance(door, nearest->edge)) nearest = {crowd, edge};
    }
    return nearest;
}

PlatformCrowd* PlatformCrowd::Nearest(const std::string& factoryId, Vec3 point) {
    const auto site = crowdsPerFactory.find(factoryId);
    if (site == crowdsPerFactory.end()) return nullptr;
    PlatformCrowd* nearest = nullptr;
    for (const Ref<PlatformCrowd>& crowd : site->second) {
        if (!nearest || Distance(crowd->Owner().Position(), point) < Distance(nearest->Owner().Position(), point))
            nearest = crowd.Get();
    }
    return nearest;
}

PlatformCrowd::Walker PlatformCrowd::NearestPassenger(Vec3 edge) const {
    Walker nearest;
    for (int i = 0; i < std::ssize(people); ++i) {
        const Person& person = people[i];
        // People on their way to the street have finished their journey and are not taken again.
        if (!person.t || person.state == State::ToStreet) continue;
        const Vec3 from = person.t->Position();
        // Somebody still walking in is measured along the footpath, with the door in place of the
        // waiting point.
        const float distance =
            person.state == State::ToPlatform ? RemainingDistance(person, from, edge) : Distance(from, edge);
        if (distance < nearest.distance) nearest = {i, distance};
    }
    return nearest;
}

float PlatformCrowd::DistanceToPassenger(Vec3 edge) {
    // With nobody here and no footpath, the default distance of `Walker` is returned, which is
    // infinite.
    if (const Walker nearest = NearestPassenger(edge); nearest.index >= 0 || !Access()) return nearest.distance;
    // Whoever is planned here is the one that `TakePassenger` later spawns, so the distance given
    // holds for the same figure.
    PrepareArrival();
    return RemainingDistance(*planned, planned->path.back(), edge);
}

Person PlatformCrowd::TakePassenger(Vec3 edge) {
    auto taken = people.begin();
    if (const int index = NearestPassenger(edge).index; index >= 0) {
        taken += index;
    } else {
        PrepareArrival();
        SpawnPlanned();
        // Spawning may have moved the whole vector, so the iterator from above is no longer valid.
        taken = people.end() - 1;
    }
    Person person = std::move(*taken);
    people.erase(taken);
    // A figure still under way now ends its walk at the door.
    if (person.state == State::ToPlatform) person.waitingPoint = edge;
    SetUmbrella(person, false);
    return person;
}

void PlatformCrowd::ReceivePassenger(Person person) {
    // `StartLeaving` is const and cannot build the footpath, so this has to come before it.
    Access();
    person.t->SetParent(&Root());
    person.t->SetLocalScale(Vec3(1));
    StartLeaving(person);
    SetUmbrella(person, IsRaining());
    people.push_back(std::move(person));
}

}  // namespace Railway::Game
