/*
 * Checks render assets mostly as plain data: built-in shapes, joined and rejected meshes, material
 * properties, the list of loaded assets and image encoding. A helper tests winding and normals,
 * and both the shape test and the joining test rely on it. The last two tests go further: one
 * draws the same texture in two windows in turn, the other runs frames with no window and checks
 * what game code still sees.
 */
#include "engine/render/Mesh.h"
#include "engine/render/Props.h"
#include "engine/render/Texture.h"

namespace Engine::Testing {
namespace {

// Takes a triangle's front from the cross product of its edges in index order, so corners (0,0,0),
// (0,1,0), (1,0,0) face (0,0,-1). The front must point away from `inside` and agree with the
// normal at the triangle's first corner. The point has to lie behind every face, as it can in a
// convex shape. A triangle without area gives 0 and fails.
void ExpectFacesOutward(const MeshData& mesh, Vec3 inside) {
    for (const MeshData::Indices& indices : mesh.subMeshes) {
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            const Vec3 a = mesh.positions[indices[i]];
            const Vec3 front = Cross(mesh.positions[indices[i + 1]] - a, mesh.positions[indices[i + 2]] - a);
            ASSERT_GT(Dot(front, a - inside), 0);
            ASSERT_GT(Dot(front, mesh.normals[indices[i]]), 0);
        }
    }
}

TEST(Primitives, HaveTheirSizesAndFaceOutward) {
    const std::pair<Primitive, Vec3> cases[] = {{Primitive::Cube, {1, 1, 1}},
                                                {Primitive::Sphere, {1, 1, 1}},
                                                {Primitive::Cylinder, {1, 2, 1}},
                                                {Primitive::Capsule, {1, 2, 1}},
                                                {Primitive::Quad, {1, 1, 0}}};
    for (const auto& [shape, size] : cases) {
        const Mesh& mesh = *Primitives::Get(shape);
        SCOPED_TRACE(mesh.name);
        EXPECT_LT(Distance(mesh.LocalBounds().Size(), size), 1e-5f);
        EXPECT_LT(Length(mesh.LocalBounds().Center()), 1e-5f);
        // The point sits off the centre because the quad is flat at z = 0, where the centre itself
        // would give a dot product of 0.
        ExpectFacesOutward(mesh.Data(), {0, 0, 0.1f});
    }
}

TEST(MeshData, CombinesPartsIntoSubMeshesEvenMirrored) {
    const MeshData& cube = Primitives::Get(Primitive::Cube)->Data();
    MeshData whole;
    whole.Append(cube);
    // The negative x scale mirrors the cube, which reverses its winding unless the indices are
    // turned round. The offset is small, so the origin stays inside both cubes, as the check below
    // needs.
    whole.Append(cube, Compose({0.1f, 0, 0}, Euler(0, 30, 0), {-2, 3, 1}), 1, Red);

    ASSERT_EQ(whole.subMeshes.size(), 2u);
    EXPECT_EQ(whole.TriangleCount(), 24);
    EXPECT_EQ(whole.colors.at(whole.subMeshes[0][0]), Color32(Color::White));
    EXPECT_EQ(whole.colors.at(whole.subMeshes[1][0]), Color32(Red));
    ExpectFacesOutward(whole, {});
}

TEST(Mesh, RefusesWhatDoesNotFitItsVertices) {
    const std::vector<Vec3> corners{{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
    // In turn: an index past the last of three vertices, a count that is no multiple of three, and
    // one uv for three positions.
    EXPECT_THROW(Mesh::Create("", {.positions = corners, .subMeshes = {{0, 1, 3}}}), std::invalid_argument);
    EXPECT_THROW(Mesh::Create("", {.positions = corners, .subMeshes = {{0, 1}}}), std::invalid_argument);
    EXPECT_THROW(Mesh::Create("", {.positions = corners, .uvs = {Vec2()}}), std::invalid_argument);
}

TEST(Material, NamedPropertiesReachTheFieldsThatItsShaderHas) {
    const auto lit = Material::Lit();
    lit->Set("_Color", Red);
    // The lit shader has no such property, so this must be ignored without an error and leave the
    // field alone.
    lit->Set("_Exposure", 9.f);
    EXPECT_EQ(lit->Get<Color>("_BaseColor"), Red);
    EXPECT_FALSE(lit->HasProperty("_Exposure"));
    EXPECT_NE(lit->exposure, 9);

    const auto sky = Material::Create(*Shader::Find("Sky"));
    const auto copy = sky->Copy();
    copy->Set("_Exposure", 0.2f);
    EXPECT_EQ(copy->exposure, 0.2f);
    EXPECT_NE(sky->exposure, 0.2f);
}

TEST(GraphicsAsset, IsListedForAsLongAsItLives) {
    const auto bytesListed = [] {
        for (const GraphicsAssetInfo& row : GraphicsAsset::ListLoaded())
            if (row.name == "Listed") return row.bytes;
        // Tells a missing asset from one that is listed with 0 bytes.
        return std::int64_t{-1};
    };
    auto texture = Texture::Create("Listed", 16, 8);
    EXPECT_EQ(bytesListed(), 16 * 8 * 4);
    texture.reset();
    EXPECT_EQ(bytesListed(), -1);
}

TEST(Image, SurvivesEncodingTheRightWayUp) {
    Image image(32, 32, Blue);
    for (int y = 16; y < 32; ++y)
        for (int x = 0; x < 32; ++x) image.At(x, y) = Red;

    EXPECT_EQ(Image::Decode(image.EncodePng().value()).value().pixels, image.pixels);
    EXPECT_TRUE(IsNear(Image::Decode(image.EncodeJpeg(92).value()).value().At(4, 28).ToColor(), Red, 0.05f));
    // Columns 30 to 39 are asked for, but the image ends at 31, so the crop is cut to 2 by 4.
    EXPECT_EQ(image.Cropped(30, 16, 10, 4).pixels, Image(2, 4, Red).pixels);
    EXPECT_FALSE(Image::Decode("not a picture"));

    // SVG counts y downwards, so the rectangle fills the upper half. Finding it at y = 6 of 8
    // shows that row 0 of an image is the bottom one. A round trip alone could not, since two
    // flips cancel out.
    const Image drawn =
        Image::FromSvg(R"(<svg width="2" height="2"><rect width="2" height="1" fill="#f00"/></svg>)", 8, 8).value();
    EXPECT_EQ(drawn.At(4, 6), Color32(Red));
    EXPECT_EQ(drawn.At(4, 1).a, 0);
}

TEST(Graphics, UploadsSharedAssetsAgainToTheNextWindow) {
    const auto material = Paint(Color::White);
    // Held outside the loop, the texture outlives the first window, so the second has to upload it
    // afresh.
    material->texture = Texture::Create("Kept", 1, 1, {}, Green);
    for (int window = 0; window < 2; ++window) {
        Offscreen offscreen;
        const Camera& camera = Offscreen::AddCamera({0, 0, -3}, {});
        Put(Primitive::Cube, {}, material);
        EXPECT_TRUE(IsNear(PixelAt(offscreen.Shot(), camera, {}), Green));
    }
    EXPECT_EQ(Graphics::GpuBytes(), 0);
}

TEST(Graphics, TheGameRunsTheSameWithoutGl) {
    Scene scene;
    Camera& camera = Offscreen::AddCamera({0, 0, -5}, {});
    const MeshRenderer& ahead = Put(Primitive::Cube, {}, Paint(Red));
    const MeshRenderer& behind = Put(Primitive::Cube, {0, 0, -9}, Paint(Red));
    std::string events;
    Camera::BeforeRender.Add([&](Camera&) { events += '<'; });
    Camera::AfterRender.Add([&](Camera&) { events += '>'; });

    scene.RunFrame(0.02f, &Graphics::DrawFrame);
    scene.RunFrame(0.02f, &Graphics::SkipFrame);
    EXPECT_EQ(events, "<><>");
    EXPECT_TRUE(ahead.IsVisible());
    EXPECT_FALSE(behind.IsVisible());
    EXPECT_FALSE(Graphics::Capture());
    EXPECT_FALSE(Graphics::Stats());

    const Vec3 point(1, -2, 7);
    const Ray ray = camera.ScreenToRay(camera.WorldToScreen(point));
    EXPECT_LT(Distance(ray.At(Distance(ray.origin, point)), point), 1e-3f);
}

}  // namespace
}  // namespace Engine::Testing
