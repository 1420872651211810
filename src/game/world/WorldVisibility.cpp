/*
 * Hides small scenery by switching `forceOff` on renderers beyond their category's distance.
 * `OnReady` starts `Build`, which clears the old state, lets a `Survey` collect renderers over
 * several frames and hands them to `Adopt`. From then on `OnLateUpdate` sweeps a slice of
 * `entries` each frame, or the whole list at once when the graphics level or photo mode changes.
 * While a survey runs the list is empty, so nothing is hidden by it.
 */
#include "game/world/WorldVisibility.h"

#include "engine/render/LodGroup.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Profiler.h"
#include "game/core/ActiveCamera.h"
#include "game/core/Analytics.h"
#include "game/core/GroundHeight.h"
#include "game/core/RailwayGame.h"
#include "game/graphics/GraphicsOptions.h"
#include "game/photo/PhotoMode.h"
#include "game/stations/SignLabel.h"
#include "game/stations/StationSign.h"
#include "game/track/RailSwitch.h"
#include "game/track/TrackSegment.h"
#include "game/traffic/LevelCrossing.h"
#include "game/trains/RailSignal.h"
#include "game/trains/RailVehicle.h"
#include "game/world/WorldRegistry.h"

#include <fmt/ranges.h>

#include <unordered_set>

namespace Railway::Game {

namespace {

// A sweep takes the larger of the two shares: 8000 entries go 1000 a frame in 8 frames, 1000
// entries go 256 a frame in 4.
constexpr size_t SmallestSweep = 256, SweepFrames = 8;
constexpr size_t ExpectedRenderers = 8192;
constexpr float HighestBottom = 6;  ///< metres above the ground; what is raised further is seen from afar

struct SizeClass {
    float below;  ///< metres along the longest side
    WorldCategory category;
};
// Must stay in ascending order, as the first limit that the longest side is below decides: 3 m
// gives `RoadObject`, while exactly 10 m fits none and stays unmanaged.
constexpr SizeClass SizeClasses[]{
    {1.5f, WorldCategory::SmallDecor}, {4, WorldCategory::RoadObject}, {10, WorldCategory::BuildingDetail}};

const StartupHook readyHook(StartupHook::AfterLoad, [] {
    RailwayGame::Ready.Remove(&WorldVisibility::OnReady);
    RailwayGame::Ready.Add(&WorldVisibility::OnReady);
});

template <class... Kind> bool IsPartOf(const Component& component) {
    return (component.Owner().GetInParents<Kind>(Include::Inactive) || ...);
}

bool IsCritical(const Renderer& renderer) {
    return IsPartOf<TrackSegment, RailSignal, RailSwitch, LevelCrossing, RailVehicle>(renderer);
}

std::optional<WorldCategory> CategoryBySize(const MeshRenderer& renderer) {
    // Only static renderers qualify, because `Adopt` reads the bounds once and `Sweep` never
    // refreshes them.
    if (!renderer.isStatic || IsPartOf<LodGroup>(renderer) || IsCritical(renderer)) return std::nullopt;
    const Bounds bounds = renderer.WorldBounds();
    if (bounds.min.y - GroundHeight::At(bounds.Center(), bounds.min.y) > HighestBottom) return std::nullopt;
    const Vec3 size = bounds.Size();
    for (const auto& [below, category] : SizeClasses)
        if (std::max({size.x, size.y, size.z}) < below) return category;
    return std::nullopt;
}

/// As references, which survive the wait for another frame.
template <class T> std::vector<Ref<T>> AllInScene() {
    const std::vector<T*> found = Scene::FindAll<T>();
    return {found.begin(), found.end()};
}

}  // namespace

/// One gathering of the scene's renderers, a frame's share at a time.
class WorldVisibility::Survey {
public:
    Survey() {
        found.reserve(ExpectedRenderers);
        seen.reserve(ExpectedRenderers);
    }

    std::vector<Entry> found;

    Routine ReadRegistries() {
        for (const Ref<WorldRegistry>& registry : AllInScene<WorldRegistry>()) {
            // The registry is tested again on each turn, since it may be destroyed during the wait
            // at the end of the last one.
            for (int i = 0; registry && i < registry->Count(); ++i) {
                const Ref<Renderer> renderer = registry->RendererAt(i);
                // The first registry entry for a renderer sets its category. Critical ones enter
                // `seen` too, so a second listing is passed over without another look at their
                // parents.
                if (!renderer || !seen.insert(renderer).second || IsCritical(*renderer)) continue;
                found.push_back({renderer, registry->CategoryAt(i)});
                if (FrameIsSpent()) co_await NextFrame();
            }
        }
    }

    template <class Sign> Routine FindLabels() {
        for (const Ref<Sign>& sign : AllInScene<Sign>()) {
            if (FrameIsSpent()) co_await NextFrame();
            if (!sign || IsPartOf<RailVehicle>(*sign)) continue;
            for (Renderer* renderer : sign->Owner().template GetAllInChildren<Renderer>()) {
                const auto material = renderer->GetMaterial();
                // A renderer enters `seen` only if its material passes, so an opaque part of a
                // sign is still left for `ClassifyTheRest` to judge by size.
                if (material && material->renderQueue >= RenderQueue::LastOpaque && seen.insert(renderer).second)
                    found.push_back({renderer, WorldCategory::Label});
            }
        }
    }

    Routine ClassifyTheRest() {
        for (const Ref<MeshRenderer>& renderer : AllInScene<MeshRenderer>()) {
            if (FrameIsSpent()) co_await NextFrame();
            if (!renderer || seen.contains(renderer)) continue;
            if (const auto category = CategoryBySize(*renderer)) found.push_back({renderer, *category});
        }
    }

private:
    // `work` runs on through all the gathering steps, so calls 1500, 3000 and so on end a frame
    // whichever step makes them.
    bool FrameIsSpent() { return ++work % PerFrame == 0; }

    std::unordered_set<Ref<Renderer>> seen;
    int work = 0;
};

void WorldVisibility::OnReady() {
    if (!instance) instance = &Object::Create("World visibility").Add<WorldVisibility>();
    // A build still under way is stopped first, or its `Adopt` would add to the same totals as the
    // new one's.
    instance->StopRoutines();
    instance->StartRoutine(instance->Build());
}

Routine WorldVisibility::Build() {
    co_await NextFrame();
    // Shows again what the old list hid and zeroes the totals, which `Adopt` only adds to.
    Dispose();
    Survey survey;
    co_await survey.ReadRegistries();
    const int listed = static_cast<int>(survey.found.size());
    co_await survey.FindLabels<SignLabel>();
    co_await survey.FindLabels<StationSign>();
    co_await survey.ClassifyTheRest();
    registered = listed;
    Adopt(std::move(survey.found));
    Report();
}

void WorldVisibility::Adopt(std::vector<Entry> found) {
    entries = std::move(found);
    // Renderers may be destroyed between their gathering and this point, and the loop below
    // dereferences them unchecked.
    std::erase_if(entries, [](const Entry& entry) { return !entry.renderer; });
    for (Entry& entry : entries) {
        entry.bounds = entry.renderer->WorldBounds();
        ++total[static_cast<size_t>(entry.category)];
        if (WorldVisibilityProfile::CastsShadow(entry.category) || entry.renderer->shadows != ShadowCasting::On)
            continue;
        entry.renderer->shadows = ShadowCasting::Off;
        ++shadowsOff;
    }
}

void WorldVisibility::Report() const {
    Analytics::Pairs pairs{{"count", Count()}, {"registered", registered}, {"shadows_off", shadowsOff}};
    for (int category = 1; category < WorldCategoryCount; ++category)
        if (total[category] > 0) pairs.push_back({fmt::format("c{}", category), total[category]});
    Analytics::Event("world_visibility", pairs);
    Log::Info(fmt::format("[Railway] WorldVisibility: объектов {} (из реестра {}), тень выключена у {}. {}", Count(),
                          registered, shadowsOff, Summary()));
}

const ProfilerMarker ProfMarker("Railway.WorldVisibility");

void WorldVisibility::OnLateUpdate() {
    const ProfilerMarker::Scope timed = ProfMarker.Time();
    const auto camera = ActiveCamera::TryGetPosition();
    // An empty list must return here, as the cursor is later taken modulo its size.
    if (entries.empty() || !camera) return;

    const int level = GraphicsOptions::UiLevel();
    // `appliedLevel` is empty after `Dispose` and so differs from any level: the first frame with
    // a new list also sweeps it whole.
    if (PhotoMode::Active() != photo || level != appliedLevel) {
        photo = PhotoMode::Active();
        Recompute(level);
        return Sweep(*camera, 0, entries.size());
    }
    // The last slice stops at the end of the list and the cursor returns to 0: with 1000 entries
    // the slices start at 0, 256, 512 and 768.
    const size_t end = std::min(cursor + std::max(SmallestSweep, entries.size() / SweepFrames), entries.size());
    Sweep(*camera, cursor, end);
    cursor = end % entries.size();
}

void WorldVisibility::Recompute(int level) {
    appliedLevel = level;
    // Squares spare `Sweep` a root for each entry: 50 m is kept as 2500, and 0 stays 0.
    for (int category = 0; category < WorldCategoryCount; ++category)
        dist2[category] = Square(WorldVisibilityProfile::Distance(WorldCategory(category), level));
}

void WorldVisibility::Sweep(Vec3 camera, size_t from, size_t to) {
    for (size_t i = from; i < to; ++i) {
        Entry& entry = entries[i];
        const auto category = static_cast<size_t>(entry.category);
        const bool hide = dist2[category] > 0 && !photo && entry.bounds.DistanceSquared(camera) > dist2[category];
        // Acting only on a change lets `hiddenBy` move by one for each real switch.
        if (hide == entry.hidden || !entry.renderer) continue;
        entry.hidden = entry.renderer->forceOff = hide;
        hiddenBy[category] += hide ? 1 : -1;
    }
}

void WorldVisibility::Dispose() {
    for (const Entry& entry : entries)
        if (entry.hidden && entry.renderer) entry.renderer->forceOff = false;
    entries.clear();
    total = {};
    hiddenBy = {};
    cursor = 0;
    appliedLevel.reset();
    registered = shadowsOff = 0;
}

int WorldVisibility::Hidden() {
    int hidden = 0;
    if (instance)
        for (const int count : instance->hiddenBy) hidden += count;
    return hidden;
}

std::string WorldVisibility::Summary() {
    std::vector<std::string> parts;
    // Category 0 is not listed, and without an instance the loop does not run, which leaves the
    // line empty.
    for (int index = 1; instance && index < WorldCategoryCount; ++index) {
        const auto category = static_cast<WorldCategory>(index);
        if (instance->total[index] == 0) continue;
        parts.push_back(fmt::format("{} {}/{}", WorldVisibilityProfile::Name(category), instance->hiddenBy[index],
                                    instance->total[index]));
        if (const float limit = WorldVisibilityProfile::Distance(category, GraphicsOptions::UiLevel()); limit > 0)
            parts.back() += fmt::format(" ({} м)", RoundToInt(limit));
    }
    return fmt::format("{}", fmt::join(parts, ", "));
}

}  // namespace Railway::Game
