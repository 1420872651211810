/*
 * Places a signal beside the track and shows its aspect through lamp materials and halos. Enabling
 * lists it and registers it with `RailSignals`, which then drives `SetAspect`; the start builds
 * lamps if none were supplied and paints them. Later repaints come only from a change of aspect.
 */
#include "game/trains/RailSignal.h"

#include "engine/render/MeshRenderer.h"
#include "game/trains/RailSignals.h"
#include "game/trains/SignalLook.h"

namespace Railway {

namespace {

constexpr float FootBelowRail = 0.4f;  // metres

std::vector<Ref<RailSignal>> all;

const StartupHook resetHook(StartupHook::Reset, [] { all.clear(); });

}  // namespace

const std::vector<Ref<RailSignal>>& RailSignal::All() {
    return all;
}

TrackCursor RailSignal::Cursor() const {
    return {segment, segment ? Clamp(distance, 0, segment->Length()) : 0, direction < 0 ? -1 : 1};
}

std::optional<float> RailSignal::DistanceOn(const TrackSpan& span) const {
    const TrackCursor place = Cursor();
    // Directions must match, so a walk the other way does not meet the signal.
    return place.direction == span.direction ? span.Contains(place.segment, place.distance) : std::nullopt;
}

void RailSignal::SetAspect(SignalAspect next) {
    // `RailSignals` sets the aspect again in each round. Returning here keeps `aspectSince` at the
    // real change; otherwise the grace period after a fresh red would keep restarting.
    if (std::exchange(aspect, next) == next) return;
    aspectSince = Time::Now();
    Apply();
}

void RailSignal::SetVisible(bool on) {
    if (!visual || visible == on) return;
    visible = on;
    visual->SetActive(on);
}

void RailSignal::OnEnable() {
    all.push_back(this);
    RailSignals::GetOrCreate()->Register(this);
}

void RailSignal::OnDisable() {
    std::erase(all, Ref<RailSignal>(this));
    // `GetOrCreate` would build a new system here just to leave it.
    if (RailSignals::Instance) RailSignals::Instance->Unregister(this);
}

void RailSignal::OnStart() {
    if (!lampRed && !lampGreen && Cursor().IsValid()) BuildVisual();
    // Needed even if no aspect was set: red is the initial value, so setting red paints nothing.
    Apply();
}

void RailSignal::BuildVisual() {
    const TrackPose pose = Cursor().GetPose();
    // On nearly vertical track the level part is close to 0 and cannot be normalised, hence the
    // fixed axis.
    const Vec3 travel = LengthSquared(Flat(pose.forward)) < 1e-4f ? Axis::Forward : Normalized(Flat(pose.forward));
    const Vec3 foot = pose.position + Cross(Axis::Up, travel) * sideOffset + Axis::Down * FootBelowRail;

    const SignalLook look = SignalLook::Build(Owner(), foot, -travel, dwarf);
    visual = look.root;
    lampRed = look.lampRed;
    lampYellow = look.lampYellow;
    lampGreen = look.lampGreen;
    haloR = look.haloR;
    haloY = look.haloY;
    haloG = look.haloG;
}

void RailSignal::Apply() {
    const auto show = [this](SignalAspect color, MeshRenderer* lamp, Object* halo) {
        if (lamp) lamp->SetMaterial(SignalLook::LampMaterial(color, color == aspect));
        if (halo) halo->SetActive(color == aspect);
    };
    show(SignalAspect::Red, lampRed, haloR);
    show(SignalAspect::Yellow, lampYellow, haloY);
    show(SignalAspect::Green, lampGreen, haloG);
}

}  // namespace Railway
