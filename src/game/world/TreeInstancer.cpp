/*
 * Moves tree drawing from the terrains to TreeBatches. When the game is ready, OnReady starts
 * Build, a routine that sorts the trees over several frames and publishes the grid only when it is
 * complete. From then on Active can be true and OnLateUpdate draws each frame. If any step fails,
 * `batches` stays empty and the terrains go on drawing. On mobile the terrain trees are removed
 * after the handover, which rules out a later return or rebuild.
 */
#include "game/world/TreeInstancer.h"

#include "engine/base/Utf8.h"
#include "engine/render/Terrain.h"
#include "engine/scene/Prefab.h"
#include "engine/system/Device.h"
#include "game/core/ActiveCamera.h"
#include "game/core/Analytics.h"
#include "game/core/FrameHint.h"
#include "game/core/RailwayGame.h"
#include "game/graphics/CrashWatch.h"
#include "game/graphics/GraphicsOptions.h"
#include "game/world/TreeBatches.h"

#include <fmt/format.h>

namespace Railway::Game {

namespace {

const StartupHook resetHook(StartupHook::Reset, &TreeInstancer::ResetStatics);
// Removing the handler first keeps it from being registered twice if this hook runs again.
const StartupHook readyHook(StartupHook::AfterLoad, [] {
    RailwayGame::Ready.Remove(&TreeInstancer::OnReady);
    RailwayGame::Ready.Add(&TreeInstancer::OnReady);
});

// Only logs. The terrains keep the trees because `batches` is empty, which makes Active false.
void LeaveToTerrain(std::string_view reason) {
    Log::Info(fmt::format("[Railway] TreeInstancer: {} — деревья рисует Terrain.", reason));
}

size_t TerrainTreeCount() {
    size_t count = 0;
    for (const Terrain* terrain : Terrain::Active()) count += terrain->Data().Trees().size();
    return count;
}

Rect TerrainExtent() {
    Bounds extent;
    for (const Terrain* terrain : Terrain::Active())
        extent.Include(Bounds{terrain->Position(), terrain->Position() + terrain->Size()});
    return Rect::Between(OnMap(extent.min), OnMap(extent.max));
}

}  // namespace

// Defined here, where TreeBatches is a complete type, as the `unique_ptr` needs that to destroy
// it.
TreeInstancer::TreeInstancer() = default;
TreeInstancer::~TreeInstancer() = default;

void TreeInstancer::ResetStatics() {
    Hidden = off = released = false;
    drawnTrees = drawCalls = 0;
}

// `off` changes before Reapply because the graphics options depend on Active, which reads it.
void TreeInstancer::SetOff(bool value) {
    if (value == off || (value && released)) return;
    off = value;
    GraphicsOptions::Reapply();
}

std::string TreeInstancer::BlockReason() {
    if (CrashWatch::SafeMode()) return "safe";
    const std::string gpu = Utf8::ToLower(Device::Facts.gpuName);
    // The name is in lower case by now, so the match ignores case; both parts must occur in it.
    return gpu.find("powervr") != gpu.npos && gpu.find("ge83") != gpu.npos ? "powervr" : "";
}

// Stopping the routines first ends a Build that still waits between frames, so that two never sort
// at once.
void TreeInstancer::OnReady() {
    if (!instance) instance = &Object::Create("Tree instancer").Add<TreeInstancer>();
    if (released) return;  // the batches are all that is left of the trees
    instance->StopRoutines();
    instance->StartRoutine(instance->Build());
}

Routine TreeInstancer::Build() {
    // From here until the new grid is moved in, Active is false and nothing is drawn from batches.
    batches.reset();
    if (const std::string reason = BlockReason(); !reason.empty()) {
        Analytics::Event("tree_instancer", {{"trees", 0}, {"off", reason}});
        co_return LeaveToTerrain("выключен (" + reason + ")");
    }
    co_await NextFrame();
    co_await NextFrame();
    const size_t total = TerrainTreeCount();
    if (total == 0) co_return;

    // Kept local while it fills, so an early return discards a half-sorted grid.
    auto sorted = std::make_unique<TreeBatches>(TerrainExtent());
    std::vector<Source> sources;
    if (const std::string fault = AddModels(*sorted, sources); !fault.empty()) co_return LeaveToTerrain(fault);

    int handled = 0;
    for (const auto& [terrain, models] : sources) {
        // The terrain may be unloaded while the routine waits, so it is checked, and its tree list
        // fetched, again for each tree.
        for (size_t i = 0; terrain && i < terrain->Data().Trees().size(); ++i) {
            const TreeInstance& tree = terrain->Data().Trees()[i];
            // The cast turns a negative prototype into a huge number, so this one test rejects
            // both ends of the range.
            if (static_cast<size_t>(tree.prototype) < models.size())
                sorted->AddTree(models[tree.prototype], terrain->TreeTransform(tree));
            // Counts skipped trees too, and goes on across terrains: 20000 trees cause three
            // waits, after 6000, 12000 and 18000.
            if (++handled % TreesPerFrame == 0) co_await NextFrame();
        }
        if (!terrain) co_return LeaveToTerrain("рельеф выгружен");
    }

    batches = std::move(sorted);
    // Needs `batches` in place, since the options look at Active. The terrain trees go only after
    // this, once the batches have taken over.
    GraphicsOptions::Reapply();
    if (Device::IsMobile()) ReleaseTerrainTrees();
    const int models = batches->ModelCount(), cells = batches->CellsUsed();
    Analytics::Event("tree_instancer", {{"trees", total}, {"protos", models}, {"cells", cells}});
    Log::Info(fmt::format("[Railway] TreeInstancer: деревьев {}, прототипов {}, клеток {} — рисуются пачками.", total,
                          models, cells));
}

// All or nothing: one unusable prototype leaves every terrain to draw its own trees. Each
// prototype adds exactly one entry, so a tree's prototype number also indexes `models`.
std::string TreeInstancer::AddModels(TreeBatches& sorted, std::vector<Source>& sources) {
    for (Terrain* terrain : Terrain::Active()) {
        Source& source = sources.emplace_back(terrain);
        for (const std::shared_ptr<Prefab>& prototype : terrain->Data().treePrototypes) {
            if (!prototype) return "пустой прототип";
            const auto model = sorted.AddModel(*prototype);
            if (!model) return "прототип " + prototype->Root().name;
            source.models.push_back(*model);
        }
    }
    return {};
}

void TreeInstancer::ReleaseTerrainTrees() {
    FrameHint::Note("trees_release");
    const size_t removed = TerrainTreeCount();
    for (Terrain* terrain : Terrain::Active()) terrain->Data().SetTrees({});
    // Set only if trees were really removed. It then makes SetOff refuse to switch off, and
    // OnReady keep the present batches, since the terrains have nothing left to sort.
    released = removed > 0;
    Log::Info(fmt::format("[Railway] TreeInstancer: деревья убраны из Terrain ({}) — рисуют только пачки.", removed));
}

void TreeInstancer::OnLateUpdate() {
    // Reset before the early return, so the figures read 0 in a frame that draws nothing.
    drawnTrees = drawCalls = 0;
    const Camera* camera = ActiveCamera::Current();
    const float distance = GraphicsOptions::TreeDistance();
    if (!Active() || Hidden || !camera || distance <= 0) return;
    const TreeBatches::Drawn drawn = batches->Draw(*camera, distance, GraphicsOptions::ShadowsOn());
    drawnTrees = drawn.trees;
    drawCalls = drawn.calls;
}

}  // namespace Railway::Game
