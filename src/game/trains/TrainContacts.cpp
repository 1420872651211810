#include "game/trains/TrainContacts.h"

#include "game/trains/Derailment.h"
#include "game/trains/LocomotiveController.h"
#include "game/trains/TrainManager.h"

#include <optional>

namespace Railway {

namespace {

constexpr float LeastImpactSpeed = 0.05f;  ///< m/s
constexpr float HardPushSpeed = 1.5f;      ///< m/s of closing speed above which a push is an impact
constexpr std::size_t ManyContacts = 16;

constexpr float BoundsMargin = 14;     ///< metres from a vehicle's middle that it may reach
constexpr float StandingSpeed = 0.3f;  ///< m/s; two consists slower than this do not hit each other
constexpr float ClearHeight = 4;       ///< metres; higher up, one passes over the other
constexpr float VehicleWidth = 2.9f;   ///< metres; centre lines that are nearer collide
constexpr float TipShare = 0.02f;      ///< of a vehicle's length, at each end
constexpr float InLineCosine = 0.97f;  ///< two vehicles this parallel lie along one line
constexpr float LeastSquaredLength = 1e-6f;

/// A vehicle reduced to the line from its front coupler to its rear one.
struct CenterLine {
    Vec3 front, rear;

    explicit CenterLine(const RailVehicle& vehicle)
        : front(vehicle.GetCouplerWorldPosition(RailVehicle::End::Front)),
          rear(vehicle.GetCouplerWorldPosition(RailVehicle::End::Rear)) {}

    Vec3 At(float share) const { return Lerp(front, rear, share); }
    Vec3 Along() const { return rear - front; }
};

/// Where on each of two lines, 0..1, they come nearest to each other on the map.
std::pair<float, float> SegSeg2D(const CenterLine& first, const CenterLine& second) {
    const Vec2 d1 = OnMap(first.Along()), d2 = OnMap(second.Along()), r = OnMap(first.front - second.front);
    const float a = Dot(d1, d1), e = Dot(d2, d2);
    if (a < LeastSquaredLength || e < LeastSquaredLength) return {0, 0};

    const float b = Dot(d1, d2), c = Dot(d1, r), f = Dot(d2, r);
    const float denominator = a * e - b * b;
    const float s = denominator > LeastSquaredLength ? Clamp01((b * f - c * e) / denominator) : 0;
    const float t = (b * s + f) / e;
    if (t < 0) return {Clamp01(-c / a), 0};
    if (t > 1) return {Clamp01((b - c) / a), 1};
    return {s, t};
}

/// Where two vehicles overlap, unless they merely stand end to end, which is the business of contacts.
std::optional<Vec3> SideTouch(const CenterLine& first, const CenterLine& second) {
    if (std::abs(first.At(0.5f).y - second.At(0.5f).y) > ClearHeight) return {};
    const auto [s, t] = SegSeg2D(first, second);
    if (Distance(OnMap(first.At(s)), OnMap(second.At(t))) > VehicleWidth) return {};

    const auto isTip = [](float share) { return share < TipShare || share > 1 - TipShare; };
    const bool inLine = std::abs(Dot(Normalized(first.Along()), Normalized(second.Along()))) > InLineCosine;
    if (isTip(s) && isTip(t) && inLine) return {};
    return (first.At(s) + second.At(t)) / 2.f;
}

struct SideHit {
    float relativeSpeed;
    Vec3 point;
};

std::optional<SideHit> FindSideHit(const TrainConsist& a, const TrainConsist& b, float leastSpeed) {
    for (const auto& first : a.Vehicles()) {
        const CenterLine firstLine(*first);
        for (const auto& second : b.Vehicles()) {
            const std::optional<Vec3> point = SideTouch(firstLine, CenterLine(*second));
            if (!point) continue;
            const float relativeSpeed = Length(first->TowardA() * a.Speed() - second->TowardA() * b.Speed());
            if (relativeSpeed >= leastSpeed) return SideHit{relativeSpeed, *point};
        }
    }
    return {};
}

Rect BoundsOnMap(const TrainConsist& consist) {
    Bounds bounds;
    for (const auto& vehicle : consist.Vehicles()) bounds.Include(vehicle->Owner().Position());
    bounds = bounds.Grown(BoundsMargin);
    return Rect::Between(OnMap(bounds.min), OnMap(bounds.max));
}

bool MayCrash(const TrainConsist& a, const TrainConsist& b) {
    const auto& rule = TrainManager::CrashRule;
    return rule && !a.Derailed() && !b.Derailed() && (rule(a, b) || rule(b, a));
}

Vec3 CouplerPosition(const ConsistEnd& end) {
    return end.Vehicle()->GetCouplerWorldPosition(end.Vehicle()->EndFacing(end.endA));
}

/// Both go on at the speed that keeps their momentum.
void Push(const ConsistEnd& a, const ConsistEnd& b) {
    const float massA = a.consist->TotalMass(), massB = b.consist->TotalMass();
    const float common = (a.OutwardSpeed() * massA - b.OutwardSpeed() * massB) / (massA + massB);
    a.consist->SetSpeedToward(a.endA, common);
    b.consist->SetSpeedToward(b.endA, -common);
}

}  // namespace

TrainContacts::TrainContacts(TrainManager& manager) : manager(manager) {
    noted.reserve(ManyContacts);
}

void TrainContacts::ResolveNoted() {
    for (const Contact& contact : noted) ResolveContact(contact);
    noted.clear();
}

void TrainContacts::ResolveContact(const Contact& contact) {
    const auto& [a, b] = contact;
    // An earlier contact of this step may have merged either away.
    if (a.consist->IsEmpty() || b.consist->IsEmpty()) return;
    const float closingSpeed = a.OutwardSpeed() + b.OutwardSpeed();
    if (closingSpeed <= 0) return;

    if (ToKmh(closingSpeed) >= manager.derailMinSpeedKmh && MayCrash(*a.consist, *b.consist)) {
        Crash(a.consist, b.consist, closingSpeed, (CouplerPosition(a) + CouplerPosition(b)) / 2.f);
        return;
    }
    if (manager.CoupleOnContact(a, b)) return;

    Push(a, b);
    if (closingSpeed <= HardPushSpeed) return;
    Impact(*a.consist, closingSpeed);
    Impact(*b.consist, closingSpeed);
}

void TrainContacts::DetectSideCrashes() {
    if (!TrainManager::CrashRule) return;
    const auto& consists = manager.Consists();
    consistBounds.clear();
    for (const auto& consist : consists) consistBounds.push_back(BoundsOnMap(*consist));

    for (std::size_t i = 0; i < consists.size(); ++i) {
        for (std::size_t j = i + 1; j < consists.size(); ++j) {
            const TrainConsist &a = *consists[i], &b = *consists[j];
            if (std::max(std::abs(a.Speed()), std::abs(b.Speed())) < StandingSpeed) continue;
            if (!consistBounds[i].Overlaps(consistBounds[j]) || !MayCrash(a, b)) continue;
            if (const auto hit = FindSideHit(a, b, FromKmh(manager.derailMinSpeedKmh)))
                return Crash(consists[i], consists[j], hit->relativeSpeed, hit->point);
        }
    }
}

void TrainContacts::Crash(std::shared_ptr<TrainConsist> a, std::shared_ptr<TrainConsist> b, float closingSpeed,
                          Vec3 point) {
    Impact(*a, closingSpeed);
    Impact(*b, closingSpeed);
    Derailment::Derail(*a, point, closingSpeed, manager);
    Derailment::Derail(*b, point, closingSpeed, manager);
    TrainManager::Crashed.RaiseGuarded(*a, *b, closingSpeed, point);
}

void TrainContacts::Impact(const TrainConsist& consist, float speed) {
    if (speed < LeastImpactSpeed) return;
    for (const auto& vehicle : consist.Vehicles())
        if (LocomotiveController* locomotive = vehicle->Locomotive()) locomotive->OnImpact(speed);
}

}  // namespace Railway
