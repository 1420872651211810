/*
 * A timed look for running vehicles sets `closed`, and the bell, arms, plates and lamps then
 * follow that one flag on each update. The arms must move before the plates, which read the arms'
 * new angle to learn whether they may rise. All crossings share one list of vehicles, renewed when
 * it is over two seconds old.
 */
#include "game/traffic/LevelCrossing.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Profiler.h"
#include "engine/sound/AudioSource.h"
#include "game/audio/AmbientClips.h"
#include "game/core/GameState.h"
#include "game/core/RailwayGame.h"
#include "game/trains/RailVehicle.h"

#include <algorithm>

namespace Railway {

using namespace Game;

namespace {

constexpr float CheckInterval = 0.3f;  // seconds
constexpr float SnapshotLife = 2;      // seconds
constexpr float ArmsDownWithin = 1;    // degrees
constexpr float BellNear = 15;         // metres; full volume within
constexpr float BellFar = 160;         // metres; silent beyond

/// The scene's rail vehicles, and when they were looked for. The search is too costly for each crossing to make its
/// own.
std::vector<Ref<RailVehicle>> vehicles;
float vehiclesAt = -10;  // seconds of game time

const StartupHook resetHook(StartupHook::Reset, [] {
    vehicles.clear();
    vehiclesAt = -10;
});

const std::vector<Ref<RailVehicle>>& RecentVehicles() {
    const float now = Time::Now();
    // The second test catches a clock that has gone back, which would otherwise keep the old list
    // until time caught up. A vehicle added after a search can stay unnoticed until the list
    // expires, and one that is gone leaves an empty reference, so users must test each entry.
    if (now - vehiclesAt > SnapshotLife || now < vehiclesAt) {
        const std::vector<RailVehicle*> found = Scene::FindAll<RailVehicle>();
        vehicles.assign(found.begin(), found.end());
        vehiclesAt = now;
    }
    return vehicles;
}

void Tilt(const std::vector<Ref<Object>>& pivots, float degrees) {
    if (pivots.empty()) return;
    const Quat rotation = AngleAxis(degrees, Axis::Right);
    for (const auto& pivot : pivots)
        if (pivot && pivot->LocalRotation() != rotation) pivot->SetLocalRotation(rotation);
}

float PlayersVolume() {
    if (!RailwayGame::IsReady()) return 1;
    const SettingsState& settings = RailwayGame::Instance->State().settings;
    return Clamp01(settings.sfxVolume * settings.ambientVolume);
}

}  // namespace

float LevelCrossing::BarrierDistance() const {
    if (barrierDistance > 0) return barrierDistance;
    // The farthest arm pivot counts, so pivots 4 m and 5 m out give 5. The result is kept from the
    // first call on, and arms that are added or moved later don't change it; a positive
    // `barrierDistance` still takes precedence.
    if (!barrierCached) {
        barrierCached = 0;
        for (const auto& arm : arms)
            if (arm) barrierCached = std::max(*barrierCached, Length(OnMap(arm->Position() - Owner().Position())));
    }
    return *barrierCached;
}

void LevelCrossing::OnStart() {
    // Starting at the open angle spares the arms a swing up from 0° when the scene begins.
    angle = openAngle;
}

const ProfilerMarker ProfMarker("Railway.LevelCrossing");

void LevelCrossing::OnUpdate() {
    const ProfilerMarker::Scope timed = ProfMarker.Time();
    const float dt = Time::Delta();
    if ((check -= dt) <= 0) {
        check = CheckInterval;
        closed = TrainNear();
    }
    UpdateBell();
    UpdateArms(dt);
    UpdateBlockers(dt);
    UpdateLamps();
}

bool LevelCrossing::TrainNear() const {
    const Vec2 here = OnMap(Owner().Position());
    return std::ranges::any_of(RecentVehicles(), [&](const Ref<RailVehicle>& vehicle) {
        return vehicle && vehicle->IsRunning() && Distance(OnMap(vehicle->Owner().Position()), here) < closeDistance;
    });
}

void LevelCrossing::UpdateBell() {
    if (!closed) {
        if (bell && bell->IsPlaying()) bell->Stop();
        return;
    }
    if (!bell) {
        bell = Owner().AddWith<AudioSource>([](AudioSource& source) {
            source.SetClip(AmbientClips::Bell());
            source.loop = true;
            source.spatial = true;
            source.minDistance = BellNear;
            source.maxDistance = BellFar;
        });
    }
    // Written on each update while closed, so a change of the player's settings is heard while the
    // bell rings.
    bell->volume = bellVolume * PlayersVolume();
    if (!bell->IsPlaying()) bell->Play();
}

void LevelCrossing::UpdateArms(float dt) {
    angle = MoveTowards(angle, closed ? 0 : openAngle, armSpeed * dt);
    Tilt(arms, angle);
}

void LevelCrossing::UpdateBlockers(float dt) {
    closedFor = closed ? closedFor + dt : 0;
    // All three conditions must hold. With the default values the arms need (82 - 1) / 30 = 2.7
    // seconds to come within a degree of closed, so they hold the plates back longer than the 1.5
    // second delay does. When the crossing opens, the plates sink at once, together with the
    // rising arms.
    const bool raised = closed && std::abs(angle) < ArmsDownWithin && closedFor > blockerDelay;
    blockerT = MoveTowards(blockerT, raised ? blockerAngle : 0, blockerSpeed * dt);
    Tilt(blockers, -blockerT);
}

void LevelCrossing::UpdateLamps() {
    if (!lampOn || !lampOff) return;
    // Even lamps are lit in the first half of each second, odd ones in the second half. The clock
    // is common to all crossings, so they flash in step.
    const bool evenLampsTurn = Repeat(Time::Now(), 1) < 0.5f;
    for (size_t i = 0; i < lamps.size(); ++i) {
        const bool lit = closed && (steady || (i % 2 == 0) == evenLampsTurn);
        const std::shared_ptr<Material>& material = lit ? lampOn : lampOff;
        if (lamps[i] && lamps[i]->GetMaterial() != material) lamps[i]->SetMaterial(material);
    }
}

}  // namespace Railway
