#include "game/trains/RailSignal.h"

#include "engine/render/MeshRenderer.h"
#include "game/trains/RailSignals.h"
#include "game/trains/SignalLook.h"

namespace Railway {

namespace {

constexpr float FootBelowRail = 0.4f;  // metres

std::vector<Ref<RailSignal>> all;

const StartupHook resetHook(StartupHook::Reset, [] { all.clear(); });

size_t IndexOf(SignalAspect aspect) {
    return static_cast<size_t>(aspect);
}

}  // namespace

const std::vector<Ref<RailSignal>>& RailSignal::All() {
    return all;
}

TrackCursor RailSignal::Cursor() const {
    return {segment, segment ? Clamp(distance, 0, segment->Length()) : 0, direction};
}

std::optional<float> RailSignal::DistanceOn(const TrackSpan& span) const {
    const TrackCursor place = Cursor();
    return place.direction == span.direction ? span.Contains(place.segment, place.distance) : std::nullopt;
}

void RailSignal::SetAspect(SignalAspect next) {
    if (std::exchange(aspect, next) == next) return;
    aspectSince = Time::Now();
    Apply();
}

void RailSignal::SetVisible(bool on) {
    if (visual && visual->IsActiveSelf() != on) visual->SetActive(on);
}

void RailSignal::OnEnable() {
    all.push_back(this);
    RailSignals::GetOrCreate()->Register(this);
}

void RailSignal::OnDisable() {
    std::erase(all, Ref<RailSignal>(this));
    if (RailSignals::Instance) RailSignals::Instance->Unregister(this);
}

void RailSignal::OnStart() {
    if (!lampRed && !lampGreen && Cursor().IsValid()) BuildVisual();
    Apply();
}

void RailSignal::BuildVisual() {
    const TrackPose pose = Cursor().GetPose();
    const Vec3 travel = LengthSquared(Flat(pose.forward)) < 1e-4f ? Axis::Forward : Normalized(Flat(pose.forward));
    const Vec3 foot = pose.position + Cross(Axis::Up, travel) * sideOffset + Axis::Down * FootBelowRail;

    const SignalLook look = SignalLook::Build(Owner(), foot, -travel, dwarf);
    visual = look.root;
    halos = look.halos;
    lampGreen = look.lamps[IndexOf(SignalAspect::Green)];
    lampYellow = look.lamps[IndexOf(SignalAspect::Yellow)];
    lampRed = look.lamps[IndexOf(SignalAspect::Red)];
}

void RailSignal::Apply() {
    const auto show = [this](SignalAspect color, MeshRenderer* lamp) {
        if (lamp) lamp->SetMaterial(SignalLook::LampMaterial(color, color == aspect));
        if (const auto& halo = halos[IndexOf(color)]) halo->SetActive(color == aspect);
    };
    show(SignalAspect::Green, lampGreen);
    show(SignalAspect::Yellow, lampYellow);
    show(SignalAspect::Red, lampRed);
}

}  // namespace Railway
