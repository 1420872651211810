/*
 * Checks how a segment's curve becomes a track mesh and when that mesh is built. The sampler turns
 * the curve into a spine, and the builder sweeps the rails, sleepers and ballast along it, or a
 * repeated module takes their place. With streaming on, the camera's distance sets each segment's
 * detail: 0 for no mesh, 1 for a lite one, 2 for a full one. Streaming looks at the camera in
 * ticks and spreads rebuilds over frames, so the tests choose their frame lengths with care.
 */
#include "MeshChecks.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/system/FrameBudget.h"
#include "game/track/LowPolyMesh.h"
#include "game/track/PrefabTrackBuilder.h"
#include "game/track/RuntimeMaterials.h"
#include "game/track/TrackMeshBuilder.h"
#include "game/track/TrackProfile.h"
#include "game/track/TrackStreaming.h"
#include "support/TrackLayout.h"

#include <gtest/gtest.h>

namespace Railway {
namespace {

// Ten triangles of three indices, as five faces of a box take.
constexpr int IndicesPerSleeper = 30;

class TrackGeometryTest : public testing::Test {
protected:
    Scene scene;
    TrackLayout track{TrackLayout::Look::Built};

    static MeshRenderer& RendererOf(const TrackSegment& segment) {
        return *segment.Owner().GetInChildren<MeshRenderer>();
    }
    static int Sleepers(const MeshData& mesh) {
        return static_cast<int>(mesh.subMeshes[TrackMeshBuilder::Sleepers].size()) / IndicesPerSleeper;
    }
    static int Sleepers(const TrackSegment& segment) {
        return RendererOf(segment).GetMesh()->Range(TrackMeshBuilder::Sleepers, TrackMeshBuilder::Ballast).count /
               IndicesPerSleeper;
    }
    void Settle() {
        for (int i = 0; i < 30; ++i) scene.RunFrame(0.25f);
    }
};

TEST_F(TrackGeometryTest, TheSpineIsDenseInBendsAndSparseOnStraights) {
    std::vector<TrackPathSample> arc;
    // The two limits are 2 degrees and 4 m between samples. On a radius of 50 m two degrees are
    // 1.75 m, so here the angle decides: 90 / 2 gives about 46 samples out of the 400 steps tried.
    ASSERT_TRUE(TrackPathSampler::Sample([](float t) { return AngleAxis(90 * t, Axis::Up) * Vec3(50, 0, 0); }, 400, 2,
                                         4, Axis::Forward, {}, arc));
    EXPECT_EQ(arc.front().tangent, Axis::Back) << "the curve decides the sign";
    EXPECT_NEAR(arc.back().distance, 25 * Pi, 0.01f);
    EXPECT_LT(arc.size(), 55u);
    for (size_t i = 1; i < arc.size(); ++i) EXPECT_LE(Angle(arc[i - 1].tangent, arc[i].tangent), 2.01f);

    std::vector<TrackPathSample> line;
    ASSERT_TRUE(TrackPathSampler::Sample([](float t) { return Vec3(0, 0, 32 * t); }, 128, 2, 4, {}, {}, line));
    // A straight never reaches the angle limit, so the 4 m limit decides: 32 / 4 = 8 steps and 9
    // samples.
    EXPECT_EQ(line.size(), 9u);
    // A curve that stays on one point has no direction. The sampler fails and also empties the
    // list, which still held the 9 samples of the straight.
    EXPECT_FALSE(TrackPathSampler::Sample([](float) { return Vec3(1); }, 8, 2, 4, {}, {}, line));
    EXPECT_TRUE(line.empty());
}

TEST_F(TrackGeometryTest, TheBuilderFitsSleepersAndCapsOpenEnds) {
    // The second sample has no tangent of its own, and the build must still succeed.
    const TrackPathSample spine[] = {{{0, 0, 0}, Axis::Forward, 0}, {{0, 0, 10}, {}, 10}};
    const TrackProfile profile;
    const auto build = [&](TrackMeshOptions options) {
        MeshData mesh;
        EXPECT_TRUE(TrackMeshBuilder::Build(mesh, spine, profile, {}, options));
        return mesh;
    };

    const auto plain = build({});
    EXPECT_EQ(Sleepers(plain), 18);
    // Skipping 6 of the 10 m leaves 4 m, which take 7 sleepers.
    EXPECT_EQ(Sleepers(build({.sleeperSkipStart = 6})), 7);
    EXPECT_EQ(Sleepers(build({.lite = true})), 0);
    // A closed end adds 12 vertices for each rail and 4 for the bed.
    EXPECT_EQ(build({.capEnd = true}).VertexCount(), plain.VertexCount() + 2 * 12 + 4);
    EXPECT_TRUE(FacesOutward(build({.capStart = true, .capEnd = true})));
    EXPECT_NEAR(Distance(plain.ComputeBounds().min, Vec3(-2.6f, -0.66f, 0)), 0, 1e-4f);
    // The top is at 0: the spine runs at the height of the rail head, and everything else hangs
    // below it.
    EXPECT_NEAR(Distance(plain.ComputeBounds().max, Vec3(2.6f, 0, 10)), 0, 1e-4f);

    const auto lowered = build({.ballastOffsetY = -0.003f});
    // The sleepers lie below 0, so a search for their top that began at 0 would never find it.
    float sleeperTop = -Infinity;
    for (const std::uint32_t i : lowered.subMeshes[TrackMeshBuilder::Sleepers])
        sleeperTop = std::max(sleeperTop, lowered.positions[i].y);
    EXPECT_FLOAT_EQ(sleeperTop, -profile.railHeight) << "a lowered bed leaves the sleepers under the rails";
    float railOutside = 0;
    for (const std::uint32_t i : plain.subMeshes[TrackMeshBuilder::Rails])
        railOutside = std::max(railOutside, plain.positions[i].x);
    EXPECT_FLOAT_EQ(railOutside, 0.7975f + 0.15f / 2) << "the right rail's foot, about its centre line";

    // A failed build leaves the mesh as it was.
    MeshData kept = plain;
    // A spine that runs along the up vector leaves no sideways direction in which to lay out the
    // profile.
    const TrackPathSample vertical[] = {{{}, Axis::Up, 0}, {{0, 10, 0}, Axis::Up, 10}};
    const TrackPathSample tooShort[] = {{{}, Axis::Forward, 0}, {{0, 0, 0.0005f}, Axis::Forward, 0.0005f}};
    EXPECT_FALSE(TrackMeshBuilder::Build(kept, vertical, profile, Axis::Up, {}));
    EXPECT_FALSE(TrackMeshBuilder::Build(kept, std::span(spine, 1), profile, Axis::Up, {}));
    EXPECT_FALSE(TrackMeshBuilder::Build(kept, tooShort, profile, Axis::Up, {}));
    EXPECT_EQ(kept.VertexCount(), plain.VertexCount());
    EXPECT_TRUE(TrackMeshBuilder::BuildCollider(kept, tooShort, profile, Axis::Up, {})) << "a collider of any length";
    // Unlike the failed builds, the collider has replaced the contents of the mesh: positions and
    // one list of indices are left.
    EXPECT_TRUE(kept.normals.empty() && kept.uvs.empty() && kept.subMeshes.size() == 1);
}

TEST_F(TrackGeometryTest, TheGamesTrackStaysCheapEvenFarFromTheOrigin) {
    // At 9000 m neighbouring floats are about a millimetre apart. Were that noise taken for bends,
    // the spine would gain samples and the mesh triangles. The bend is some 314 m long, which
    // allows about 4700.
    const TrackSegment& bend = track.Bend(track.Node({9000, 40, -7000}, 33), 600, 30);
    scene.RunFrame(0.02f);
    const Mesh& mesh = *RendererOf(bend).GetMesh();
    EXPECT_LT(static_cast<float>(mesh.TriangleCount()), 15 * bend.Length());
}

TEST_F(TrackGeometryTest, LaterBranchesOfASwitchSkipSleepersAndAProfileEditRebuilds) {
    const auto turnout = track.Fork(*track.Straight(50).EndNode(), 60, 4);
    TrackProfile& profile = *track.Network().profile;
    // Builds the track with the old profile first, so that the counts below can only come from a
    // rebuild.
    scene.RunFrame(0.02f);
    profile.sleeperSpacing = 1;
    profile.railHeadHeight = 5;
    profile.Validate();
    scene.RunFrame(0.02f);
    EXPECT_FLOAT_EQ(profile.railHeadHeight, 0.8f * profile.railHeight);
    EXPECT_EQ(Sleepers(turnout.straight), 60);
    // At one sleeper a metre the 60 m branch has lost its first 6, where it still runs beside the
    // straight one.
    EXPECT_EQ(Sleepers(turnout.diverging), 54);
}

TEST_F(TrackGeometryTest, AModuleIsRepeatedAWholeNumberOfTimesWithItsTopOnTheCurve) {
    LowPolyMesh kit;
    kit.Box({0, 0.25f, 0}, {3, 0.5f, 2}, Color::Gray);
    Object& module = Object::CreateInactive("Module");
    Object& part = module.AddChild("Mirrored part");
    // Mirroring turns the triangles inside out, so the builder has to reverse their order again;
    // the winding check below would fail otherwise.
    part.SetLocalScale({1, 1, -1});
    part.Add<MeshRenderer>(kit.ToMesh("Module"), RuntimeMaterials::Lit(Color::Gray));

    RailNetwork& network = track.Network();
    network.geometryMode = RailNetwork::GeometryMode::Prefab;
    network.trackPrefab = module;
    // The box is 3 m long in x, so x has to be turned to run along the track. Its 2 m in z then
    // become the width, from -1 to 1.
    network.prefabForward = ModelAxis::PlusX;
    network.prefabMaterialOverrides = {RuntimeMaterials::Lit(Color::White)};
    const TrackSegment& line = track.Straight(10);
    network.RebuildAllNow();

    const Mesh& mesh = *RendererOf(line).GetMesh();
    // 10 / 3 is rounded to 3 copies, each stretched to 3.33 m so that they fill the line exactly.
    EXPECT_EQ(mesh.TriangleCount(), 3 * 12);
    TrackModel copy;
    ASSERT_TRUE(PrefabTrackBuilder::Build(copy.mesh, line, line.Owner(), network, copy.materials));
    EXPECT_TRUE(FacesOutward(copy.mesh));
    EXPECT_NEAR(Distance(mesh.LocalBounds().min, Vec3(-1, -0.5f, 0)), 0, 1e-3f);
    EXPECT_NEAR(Distance(mesh.LocalBounds().max, Vec3(1, 0, 10)), 0, 1e-3f);
    EXPECT_EQ(RendererOf(line).GetMaterial(), network.prefabMaterialOverrides[0]);

    // The given length now sets the pitch in place of the measured 3 m: 10 / 2 = 5 copies, each
    // reaching into the next.
    network.moduleLength = 2;
    network.RebuildAllNow();
    const Mesh& overlapping = *RendererOf(line).GetMesh();
    EXPECT_EQ(overlapping.TriangleCount(), 5 * 12);
    EXPECT_NEAR(overlapping.LocalBounds().max.z, 10, 1e-3f) << "the last copy's overhang squashed onto the end";
}

TEST_F(TrackGeometryTest, WithoutAModuleTheRendererStaysEmptyAndTheStreamedFormMovesTheCollider) {
    RailNetwork& network = track.Network();
    const TrackSegment& line = track.Straight(20);
    network.RebuildAllNow();
    const Object* geometry = line.Owner().Find("Geometry");
    ASSERT_TRUE(geometry);
    EXPECT_TRUE(geometry->Get<MeshCollider>()) << "the plain form's collider is the visible track itself";
    EXPECT_EQ(RendererOf(line).shadows, ShadowCasting::On);

    network.geometryMode = RailNetwork::GeometryMode::Prefab;
    network.RebuildAllNow();
    EXPECT_EQ(line.Owner().Find("Geometry"), geometry);
    EXPECT_FALSE(RendererOf(line).IsEnabled());
    EXPECT_FALSE(RendererOf(line).GetMesh());
    EXPECT_FALSE(line.Owner().GetInChildren<MeshCollider>());

    network.geometryMode = RailNetwork::GeometryMode::Procedural;
    // Goes back to the plain form first, so that there is a collider on the visible track for the
    // streamed form to move.
    network.RebuildAllNow();
    network.streamGeometry = true;
    TrackStreaming::Ensure();
    network.RebuildAllNow();
    EXPECT_FALSE(geometry->Get<MeshCollider>());
    // The visible mesh comes and goes with the distance. On a child of its own the collider can
    // outlast it.
    const Object* strip = geometry->Find("Collider");
    ASSERT_TRUE(strip);
    EXPECT_TRUE(strip->Get<MeshCollider>());
}

TEST_F(TrackGeometryTest, DetailFollowsTheCameraWithHysteresisAndTheColliderStays) {
    track.Network().streamGeometry = true;
    TrackStreaming::Ensure();
    const TrackSegment& line = track.Straight(100);
    Object& camera = Object::Create("Camera").Add<Camera>().Owner();

    // Each pair is a distance and the detail expected there. The same place can give either level:
    // at 1100 nothing is built on the way in, while at 1200 the lite mesh is kept on the way out.
    const std::pair<float, int> journey[] = {{1100, 0}, {1050, 1}, {350, 1},  {290, 2},
                                             {370, 2},  {390, 1},  {1200, 1}, {1220, 0}};
    // Set before the first frame, as a camera left at the origin would have the track built from
    // the start.
    camera.SetPosition({1104, 500, 50});
    for (const auto& [distance, detail] : journey) {
        // Slowly, so that the look-ahead point stays near the camera.
        const Vec3 target(distance + 3, 500, 50);
        // The comparison may be exact because MoveTowards ends on the target itself. Half a metre
        // every quarter of a second is 2 m/s.
        while (camera.Position() != target) {
            camera.SetPosition(MoveTowards(camera.Position(), target, 0.5f));
            scene.RunFrame(0.25f);
        }
        EXPECT_EQ(line.BuiltDetail(), detail) << "at " << distance;
        EXPECT_EQ(RendererOf(line).IsEnabled(), detail > 0);
        // Holds at detail 0 too, where nothing is drawn.
        EXPECT_TRUE(line.Owner().GetInChildren<MeshCollider>());
    }
}

TEST_F(TrackGeometryTest, AfterAJumpTheTrackInViewIsBuiltAtTheNextTick) {
    track.Network().streamGeometry = true;
    TrackStreaming::Ensure();
    std::vector<TrackSegment*> yard;
    // The yard reaches from 5000 to 5195, so after the jump every segment is within the 300 m for
    // full detail.
    for (int i = 0; i < 40; ++i) yard.push_back(&track.Straight(300, {5000.0f + 5 * i, 0, 0}));
    Object& camera = Object::Create("Camera").Add<Camera>().Owner();
    Settle();
    ASSERT_EQ(TrackStreaming::FullCount() + TrackStreaming::LiteCount(), 0);

    camera.SetPosition({5000, 10, 0});
    // Only 0.1 s have passed since the jump; the next frame brings that to 0.3 s, beyond the tick.
    scene.RunFrame(0.1f);
    EXPECT_EQ(TrackStreaming::FullCount(), 0) << "a jump waits for the tick like any move";
    scene.RunFrame(0.2f);
    EXPECT_EQ(TrackStreaming::FullCount(), 40) << "and is then built at once";
}

// With a draw distance of 1000 m: full within 300 m, and kept to 380 m; a mesh within 1060 m, and kept to 1210 m.
TEST_F(TrackGeometryTest, ASegmentsLevelHangsOnItsDistanceAcrossTheGroundAndOnWhatItHas) {
    EXPECT_EQ(TrackStreaming::DistXZ({5, 90, 5}, {{0, 0, 0}, {10, 2, 10}}), 0) << "above the box";
    // 3 m past the box in x and 4 m in z give 5; the 40 m of height are left out.
    EXPECT_EQ(TrackStreaming::DistXZ({13, -40, 14}, {{0, 0, 0}, {10, 2, 10}}), 5);

    track.Network().streamGeometry = true;
    TrackStreaming::Ensure();
    const TrackSegment& line = track.Straight(100);
    Object& camera = Object::Create("Camera").Add<Camera>().Owner();
    const struct {
        float distance;
        // At 350 a full mesh stays full, while a lite or missing one gets no better than lite. At
        // 1065 a lite mesh is kept but a missing one is not built.
        int current, level;
    } cases[] = {{250, 0, 2},  {350, 2, 2},  {350, 1, 1},  {350, 0, 1},  {390, 2, 1}, {1200, 1, 1},
                 {1215, 2, 0}, {1215, 1, 0}, {1059, 0, 1}, {1065, 0, 0}, {1065, 1, 1}};
    for (const auto& [distance, current, level] : cases) {
        // 50 is halfway along the segment, so the distance is the one in x alone.
        camera.SetPosition({line.WorldBounds().max.x + distance, 60, 50});
        // The point looked at runs ahead of a moving camera, and the jump between two cases would
        // count as speed.
        for (int tick = 0; tick < 2; ++tick) scene.RunFrame(0.25f);  // the second sees the camera stand still
        float judgedBy = 0;
        // The current detail is passed in, so a case does not depend on what the segment has
        // really built.
        EXPECT_EQ(TrackStreaming::Instance->Level(line, current, judgedBy), level) << distance << " m, " << current;
        EXPECT_NEAR(judgedBy, distance, 0.01f);
    }
}

// On a simulated clock every rebuild counts half a millisecond: sixteen fit in a loading frame's budget.
TEST_F(TrackGeometryTest, QueuedRisesGoNearestFirstOverFramesAndPassOverASegmentSwitchedOff) {
    FrameBudget::Simulated = true;
    track.Network().streamGeometry = true;
    TrackStreaming::Ensure();
    std::vector<TrackSegment*> yard;
    for (int i = 0; i < 20; ++i) yard.push_back(&track.Straight(300, {600.0f + 5 * i, 0, 0}));
    Object& camera = Object::Create("Camera").Add<Camera>().Owner();
    camera.SetPosition({-2000, 10, 0});
    // From -2000 the yard is at least 2600 m away, so it starts with nothing built.
    Settle();
    camera.SetPosition({0, 10, 0});
    scene.RunFrame(0.25f);
    // The yard is laid out by rising distance, so the index is also the place in the queue. The
    // last four have to wait for the next frame.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(yard[i]->BuiltDetail(), i < 16 ? 1 : 0) << i;

    yard.back()->SetEnabled(false);
    // Far shorter than a tick: the queue is worked off in every frame, not only when the distances
    // are judged anew.
    scene.RunFrame(0.02f);
    for (int i = 16; i < 19; ++i) EXPECT_EQ(yard[i]->BuiltDetail(), 1) << i;
    EXPECT_EQ(yard.back()->BuiltDetail(), 0);
    EXPECT_FALSE(RendererOf(*yard.back()).IsEnabled()) << "a segment switched off stays hidden";
    // The flag is static and would put the tests that follow on the simulated clock as well.
    FrameBudget::Simulated = false;
}

}  // namespace
}  // namespace Railway
