/*
 * Draws small scenes offscreen and checks either pixels or the frame's counts of calls, triangles
 * and state changes. The fixture supplies a camera at z = -5 that looks along positive z. Tests
 * place objects in front of it, take a shot and compare colours at projected points. A shot shows
 * the scene as it stands at that moment, so many tests change one thing and shoot again.
 */
#include "engine/render/Environment.h"
#include "engine/render/LodGroup.h"
#include "engine/render/Mesh.h"
#include "engine/render/Props.h"
#include "engine/render/Quality.h"
#include "engine/render/RenderTexture.h"

namespace Engine::Testing {
namespace {

class Drawing : public OffscreenTest {
protected:
    // Draws a new frame on each call and reads the centre of the picture, where a point 5 m ahead
    // of the camera lands. From the camera's starting place that point is the origin.
    Color Middle() { return PixelAt(Shot(), camera, camera.Owner().TransformPoint({0, 0, 5})); }

    Camera& camera = AddCamera({0, 0, -5}, {});
};

TEST_F(Drawing, RightIsRightUpIsUpAndFrontsAreClockwise) {
    Put(Primitive::Quad, {2, 0, 0}, Paint(Red));
    Put(Primitive::Quad, {0, 2, 0}, Paint(Green), {-1, 1, 1});
    // Turned away from the camera, this quad must vanish and leave the middle black, unlike the
    // unlit one below.
    Put(Primitive::Quad, {}, Paint(Blue)).Owner().SetRotation(Euler(0, 180, 0));
    Put(Primitive::Quad, {-2, 0, 0}, Material::Unlit(Green)).Owner().SetRotation(Euler(0, 180, 0));
    // At 5 m a metre covers about 20.8 of the 120 rows, so 2 m lie about 41 pixels from the centre
    // at (80, 60): hence 39, 121 and 101.
    const Image image = Shot();
    EXPECT_EQ(image.At(39, 60), Color32(Green)) << "the unlit base shows both sides";
    EXPECT_EQ(image.At(121, 60), Color32(Red));
    EXPECT_EQ(image.At(80, 101), Color32(Green)) << "a mirrored object keeps its front";
    EXPECT_EQ(image.At(80, 60), Color32(Color::Black));
}

TEST_F(Drawing, BlendsByQueueAndThenFromFarToNear) {
    Put(Primitive::Quad, {0, 0, -1}, Material::Unlit(Red.WithAlpha(0.5f)));
    const MeshRenderer& far = Put(Primitive::Quad, {0, 0, 1}, Material::Unlit(Blue.WithAlpha(0.5f)));
    // Over black, the farther blue gives (0, 0, 0.5), then red at half strength makes it (0.5, 0,
    // 0.25).
    EXPECT_TRUE(IsNear(Middle(), {0.5f, 0, 0.25f}));
    // The queue outranks distance: red now goes first and gives (0.5, 0, 0), then blue makes it
    // (0.25, 0, 0.5) although it lies behind.
    far.GetMaterial()->renderQueue = RenderQueue::Transparent + 100;
    EXPECT_TRUE(IsNear(Middle(), {0.25f, 0, 0.5f}));
    // The opaque quad stands between the two. It hides blue by depth, whatever blue's queue, and
    // red over green gives (0.5, 0.5, 0).
    Put(Primitive::Quad, {}, Paint(Green));
    EXPECT_TRUE(IsNear(Middle(), {0.5f, 0.5f, 0}));
}

TEST_F(Drawing, MultipliesPaletteVertexAndRendererColoursPerSubMesh) {
    MeshData data;
    data.Append(Primitives::Get(Primitive::Quad)->Data(), Compose({-1, 0, 0}), 0, {1, 0.5f, 1});
    data.Append(Primitives::Get(Primitive::Quad)->Data(), Compose({1, 0, 0}), 1);
    // With two texels and point filtering, u = 0.55 falls at 1.1 and so in texel 1, the one that
    // changes below.
    std::ranges::fill(data.uvs, Vec2(0.55f, 0.5f));
    const auto material = Paint(Color::White);
    material->texture = Texture::Create("Palette", 2, 1, {.filter = TextureFilter::Point}, Blue);
    MeshRenderer& renderer = Object::Create("Pair").Add<MeshRenderer>(Mesh::Create("Pair", data, MeshAccess::DrawOnly),
                                                                      std::vector{material, material});
    // Draws with the blue palette first, so that the later change has to reach a texture already
    // in use.
    Shot();

    material->texture->SetPixel(1, 0, Color{1, 1, 0});
    // The override is limited to slot 1. The left quad shows yellow times its vertex colour (1,
    // 0.5, 1), which is (1, 0.5, 0); the right one shows yellow times green, which is green.
    renderer.overrides = {.color = Green, .slot = 1};
    const Image image = Shot();
    EXPECT_TRUE(IsNear(PixelAt(image, camera, {-1, 0, 0}), {1, 0.5f, 0}));
    EXPECT_TRUE(IsNear(PixelAt(image, camera, {1, 0, 0}), Green));
}

TEST_F(Drawing, AnUnreadableTextureLetsItsPixelsGoOnceDrawnAndStillShowsThem) {
    const auto texture = Texture::Create("Unread", 4, 4, {.filter = TextureFilter::Point, .readable = false}, Blue);
    const auto listed = [&] {
        for (const GraphicsAssetInfo& row : GraphicsAsset::ListLoaded(GraphicsAssetKind::Texture))
            if (row.name == "Unread") return row;
        return GraphicsAssetInfo{};
    };
    EXPECT_FALSE(listed().readable);
    EXPECT_EQ(texture->GetPixel(1, 1), Color32(Blue)) << "until it is on the GPU";
    Put(Primitive::Quad, {}, Paint(Color::White), Vec3(4)).GetMaterial()->texture = texture;
    EXPECT_TRUE(IsNear(Middle(), Blue));

    EXPECT_EQ(listed().bytes, 4 * 4 * 4) << "the GPU's copy alone";
    EXPECT_EQ(texture->GetPixel(1, 1), Color32(0, 0, 0, 0));
    // The pixels are no longer in memory, so neither this write nor the new wrap mode may disturb
    // the picture on the GPU.
    texture->SetPixel(1, 1, Red);
    texture->SetWrap(TextureWrap::Repeat);
    EXPECT_TRUE(IsNear(Middle(), Blue));
}

TEST_F(Drawing, ALitMeshWithoutColoursDrawsAsIfTheyWereWhite) {
    LightOutdoors();
    const auto material = Material::Lit(Color{0.9f, 0.6f, 0.3f});
    const auto quad = [](std::optional<Color32> color) {
        MeshData data = Primitives::Get(Primitive::Quad)->Data();
        if (color) data.colors.assign(data.positions.size(), *color);
        return Mesh::Create("Quad", std::move(data));
    };
    Put(Primitive::Quad, {-1.2f, 0, 0}, material).SetMesh(quad(Color32(Color::White)));
    Put(Primitive::Quad, {0, 0, 0}, material).SetMesh(quad(std::nullopt));
    Put(Primitive::Quad, {1.2f, 0, 0}, material).SetMesh(quad(Color32(Red)));
    const Image image = Shot();
    const Color plain = PixelAt(image, camera, {0, 0, 0});
    // Keeps the equality below from passing merely because both quads are black.
    EXPECT_GT(Brightness(plain), 0.2f);
    EXPECT_EQ(Color32(PixelAt(image, camera, {-1.2f, 0, 0})), Color32(plain));
    const Color red = PixelAt(image, camera, {1.2f, 0, 0});
    EXPECT_LT(red.g, plain.g - 0.2f) << "the vertex colours tint it";
    EXPECT_NEAR(red.r, plain.r, 0.05f);
}

// Compares a sphere turned and scaled by its object with one whose vertices were transformed
// beforehand. Uneven scales need normals treated differently from positions, and a negative scale
// on one axis also reverses the winding.
TEST_F(Drawing, ACopyTurnedAndScaledIsLitAsTheSameShapeBuiltInPlace) {
    LightOutdoors();
    camera.Owner().SetPosition({0, 0, -4});
    const auto material = Material::Lit(Color{0.8f, 0.7f, 0.6f});
    for (const Vec3 scale : {Vec3(1.6f), Vec3(-1.6f, 1.6f, 1.6f), Vec3(2.2f, 0.7f, 1.3f), Vec3(2.2f, -0.7f, 1.3f)}) {
        const Quat turn = Euler(30, 40, 10);
        MeshRenderer& copy = Put(Primitive::Sphere, {}, material, scale);
        copy.Owner().SetRotation(turn);
        const Image image = Shot();
        copy.Owner().DestroyNow();

        MeshData built;
        built.Append(Primitives::Get(Primitive::Sphere)->Data(), Compose({}, turn, scale));
        Object& inPlace = Object::Create("Built");
        inPlace.Add<MeshRenderer>(Mesh::Create("Built", std::move(built)), material);
        const Image expected = Shot();
        // More than 2000 pixels must differ from the corner's colour, so two empty pictures cannot
        // count as a match.
        EXPECT_GT(CountDifferences(expected, Image(expected.width, expected.height, expected.At(0, 0)), 20), 2000);
        EXPECT_LT(CountDifferences(expected, image, 4), 40) << scale.x << ", " << scale.y;
        inPlace.DestroyNow();
    }
}

TEST_F(Drawing, SortsByProgramAndCountsWhatItDrewAndWhatCastShadows) {
    LightOutdoors();
    // Without a sky the counts below hold the cubes alone.
    Environment::Sky = nullptr;
    const auto lit = Material::Lit(), unlit = Paint(Red);
    for (int i = 0; i < 40; ++i) {
        // Materials alternate from cube to cube, so drawing in order of creation would switch at
        // every step.
        MeshRenderer& cube = Put(Primitive::Cube, {i % 8 - 3.5f, i / 8 - 2.f, 2}, i % 2 ? lit : unlit, Vec3(0.5f));
        cube.SetMesh(Mesh::Create("Own", Primitives::Get(Primitive::Cube)->Data()));  // so that none share a call
        if (i < 4) cube.shadows = ShadowCasting::Off;
    }
    Shot();
    const RenderStats stats = *Graphics::Stats();
    EXPECT_EQ(stats.stateChanges, 3) << "the shadows' program, then each material once";
    EXPECT_EQ(stats.shadowCasters, 36);
    // Each of the 40 cubes is drawn once for the picture, and the 36 casters once more for the
    // shadows: 76 calls of 12 triangles.
    EXPECT_EQ(stats.drawCalls, 40 + 36);
    EXPECT_EQ(stats.triangles, (40 + 36) * 12);
}

TEST_F(Drawing, ReachesVerticesBeyondSixteenBits) {
    // The padding makes the quad's indices start at 70000. Cut to 16 bits they would start at
    // 4464, among padding vertices that share one point, and nothing would show.
    MeshData data{.positions = std::vector(70000, Vec3())};
    data.Append(Primitives::Get(Primitive::Quad)->Data());
    Object::Create("Large").Add<MeshRenderer>(Mesh::Create("Large", data), Paint(Red));
    EXPECT_TRUE(IsNear(Middle(), Red));
}

TEST_F(Drawing, DrawsCopiesInOneCallAndOnlyThoseInView) {
    const auto material = Paint(Color::White);
    // The first 100 stand ahead at z = 20 to 119, the other 200 behind the camera. Colour is set
    // per renderer and must not break up the shared call.
    for (int i = 0; i < 300; ++i) Put(Primitive::Cube, {0, 0, i < 100 ? 20 + i : -20 - i}, material).SetColor(Red);
    Run();
    const Mat4 copies[] = {Compose({2, 0, 0}), Compose({900, 0, 0})};
    Graphics::DrawInstanced({Primitives::Get(Primitive::Cube), 0, material}, copies);
    const Image image = Graphics::Capture().value();
    EXPECT_TRUE(IsNear(PixelAt(image, camera, {0, 0, 20}), Red));
    EXPECT_TRUE(IsNear(PixelAt(image, camera, {2, 0, 0}), Color::White));
    EXPECT_EQ(Graphics::Stats()->drawCalls, 1);
    // The 100 cubes ahead plus the copy at x = 2; the one at x = 900 is out of view.
    EXPECT_EQ(Graphics::Stats()->triangles, 101 * 12);

    Shot();
    EXPECT_EQ(Graphics::Stats()->triangles, 100 * 12) << "added copies last for one frame";
}

TEST_F(Drawing, FollowsRenderersThatMoveHideAndGo) {
    Object& parent = Object::Create("Parent");
    MeshRenderer& renderer = Put(Primitive::Cube, {3000, 0, 0}, Paint(Red));
    renderer.Owner().SetParent(&parent);
    EXPECT_TRUE(IsNear(Middle(), Color::Black));
    // Only the parent moves, so the child's place has to follow it, both for drawing and for
    // culling.
    parent.SetPosition({-3000, 0, 0});
    EXPECT_TRUE(IsNear(Middle(), Red));

    Object& clone = parent.Clone();
    // The clone stands in the same place, so only removing the original shows that it draws by
    // itself.
    parent.DestroyNow();
    EXPECT_TRUE(IsNear(Middle(), Red));
    MeshRenderer& copy = *clone.GetInChildren<MeshRenderer>();
    copy.forceOff = true;
    EXPECT_TRUE(IsNear(Middle(), Color::Black));
    copy.forceOff = false;
    copy.Owner().SetLayer(4);
    camera.cullingMask = ~(1u << 4);
    EXPECT_TRUE(IsNear(Middle(), Color::Black));
}

TEST_F(Drawing, AStreamedRendererKeepsItsBoundsWithoutAMesh) {
    MeshRenderer& renderer = Object::Create("Cell").Add<MeshRenderer>(nullptr, Paint(Red));
    // Bounds given by hand must survive a frame that has no mesh to derive them from.
    renderer.SetWorldBounds(Bounds::Around({}, Vec3(64)));
    EXPECT_TRUE(IsNear(Middle(), Color::Black));
    EXPECT_EQ(renderer.WorldBounds().Size(), Vec3(64));
    renderer.SetMesh(Primitives::Get(Primitive::Cube));
    EXPECT_TRUE(IsNear(Middle(), Red));
}

TEST_F(Drawing, PicksTheLevelOfDetailByScreenHeightAndBias) {
    MeshRenderer& fine = Put(Primitive::Cube, {}, Paint(Red));
    MeshRenderer& coarse = Put(Primitive::Cube, {}, Paint(Green));
    // A level serves while height times bias reaches its threshold: 0.173 passes 0.15, 0.138
    // passes only 0.05, and 0.043 passes neither, so nothing is drawn.
    fine.Owner().Add<LodGroup>().SetLevels({{0.15f, {fine}}, {0.05f, {coarse}}});
    // From 5 m a metre fills 0.173 of the screen.
    for (const auto& [bias, color] : {std::pair(1.f, Red), std::pair(0.8f, Green), std::pair(0.25f, Color::Black)}) {
        Quality::LodBias = bias;
        EXPECT_TRUE(IsNear(Middle(), color)) << bias;
    }
}

TEST_F(Drawing, SwapsInTheDistantMesh) {
    const auto mesh = Mesh::Create("Tree", Primitives::Get(Primitive::Cube)->Data());
    mesh->SetDistantMesh(Primitives::Get(Primitive::Quad), 50);
    // The choice is made per object although both share the mesh: at 5 m it keeps its 12
    // triangles, at 105 m it gets the quad's 2.
    for (float z : {0.f, 100.f}) Put(Primitive::Cube, {0, 0, z}, Paint(Red)).SetMesh(mesh);
    Shot();
    EXPECT_EQ(Graphics::Stats()->triangles, 12 + 2);
}

TEST_F(Drawing, TheDeepestCameraIsOnTheScreen) {
    Camera& other = Object::Create("Other").Add<Camera>();
    other.CopyFrom(camera);
    other.background = Blue;
    EXPECT_TRUE(IsNear(Middle(), Color::Black)) << "the main camera wins a tie";
    other.depth = 5;
    EXPECT_TRUE(IsNear(Middle(), Blue));
}

TEST_F(Drawing, FillsATargetUprightAndSteadyFarFromTheOriginWithoutDrawingTheScreen) {
    Object& studio = Object::Create("Studio");
    Camera& lens = studio.AddChild("Lens", {0, 0, -2}).Add<Camera>();
    lens.target = RenderTexture::Create("Work", 64, 64, 4);
    lens.background = Color::Clear;
    Primitives::Create(Primitive::Quad, "Model", &studio, Paint(Red))
        .Owner()
        .SetLocalPose({0, 0.6f, 0}, Euler(0, 0, 20));
    const auto kept = RenderTexture::Create("Kept", 64, 64, 1, false);
    // Moves the whole studio, draws a frame and copies the multisampled target into the
    // single-sample one, which is then read back.
    const auto preview = [&](Vec3 place) {
        studio.SetPosition(place);
        Run();
        kept->CopyFrom(*lens.target);
        return kept->ReadPixels().value();
    };

    // Near 20000 neighbouring floats are about 0.002 apart, enough to disturb edges if vertices
    // were placed in world space. The picture must still equal the one at 50 exactly.
    const Image image = preview({0, -20000, 0});
    EXPECT_EQ(image.At(32, 48), Color32(Red));
    EXPECT_EQ(image.At(32, 16), Color32(Color::Clear));
    EXPECT_TRUE(std::ranges::any_of(image.pixels, [](Color32 p) { return p.a > 0 && p.a < 255; })) << "multisampled";
    EXPECT_EQ(CountDifferences(image, preview({0, 50, 0}), 0), 0);

    // The quad is 4 m high, so y = 1 is three quarters up and shows row 48 of 64, found red above.
    // Upside down it would show row 16, which is clear.
    Put(Primitive::Quad, {}, Paint(Color::White), Vec3(4)).GetMaterial()->texture = kept;
    EXPECT_TRUE(IsNear(PixelAt(Shot(), camera, {0, 1, 0}), Red));
}

}  // namespace
}  // namespace Engine::Testing
