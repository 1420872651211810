#include "game/trains/SignalLook.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Texture.h"
#include "game/track/LowPolyMesh.h"
#include "game/track/LowPolyPalette.h"
#include "game/track/RuntimeMaterials.h"

namespace Railway {

namespace {

constexpr Color Dark{0.1f, 0.1f, 0.11f};
constexpr Color Grey{0.6f, 0.61f, 0.6f};
constexpr Color White{0.93f, 0.93f, 0.9f};

struct LampColors {
    const char* name;
    Color lit, dark, halo;
};

/// By aspect.
constexpr LampColors Lamps[] = {
    {"Green", {0.2f, 1, 0.45f}, {0.04f, 0.18f, 0.08f}, {0.35f, 1, 0.55f, 0.7f}},
    {"Yellow", {1, 0.8f, 0.15f}, {0.2f, 0.16f, 0.04f}, {1, 0.85f, 0.3f, 0.7f}},
    {"Red", {1, 0.16f, 0.1f}, {0.2f, 0.05f, 0.04f}, {1, 0.25f, 0.15f, 0.75f}},
};

/// Where a signal's lamps sit, in metres; +z points at the approaching train.
struct Head {
    float heights[3];  ///< by aspect
    float lampZ, lampSize, haloSize;
    Vec3 hoodOffset, hoodSize;
};

constexpr Head DwarfHead{{0.94f, 1.22f, 0.66f}, 0.15f, 0.2f, 0.75f, {0, 0.13f, 0.22f}, {0.26f, 0.025f, 0.16f}};
constexpr Head MastHead{{6.47f, 6.92f, 6.02f}, 0.16f, 0.27f, 1.15f, {0, 0.2f, 0.26f}, {0.34f, 0.03f, 0.24f}};

struct Block {
    Color color;
    Vec3 center, size;
};

// The footings reach below the foot of the ballast, so that no signal floats on a falling shoulder.
constexpr Block DwarfBlocks[] = {
    {Grey, {0, -0.15f, 0}, {0.7f, 1, 0.6f}},             // footing
    {White, {0, 0.92f, -0.24f}, {0.62f, 1.05f, 0.03f}},  // rim
    {Dark, {0, 0.92f, -0.15f}, {0.52f, 0.95f, 0.04f}},   // backboard
    {Dark, {0, 0.92f, 0}, {0.36f, 0.9f, 0.28f}},         // lamp case
};

constexpr Block MastBlocks[] = {
    {Grey, {0, -0.2f, 0}, {0.8f, 1.2f, 0.8f}},                                                             // footing
    {Dark, {-0.17f, 3.1f, -0.24f}, {0.035f, 5, 0.035f}},                                                   // ladder
    {Dark, {0.17f, 3.1f, -0.24f}, {0.035f, 5, 0.035f}},  {Dark, {0, 5.55f, -0.25f}, {0.9f, 0.05f, 0.5f}},  // platform
    {White, {0, 6.45f, -0.24f}, {0.92f, 1.8f, 0.03f}},                                                     // rim
    {Dark, {0, 6.45f, -0.15f}, {0.8f, 1.68f, 0.04f}},                                                      // backboard
    {Dark, {0, 6.45f, 0}, {0.44f, 1.42f, 0.3f}},                                                           // lamp case
    {Dark, {0, 7.19f, 0}, {0.5f, 0.06f, 0.36f}},                                                           // its cap
    {White, {0, 2.3f, 0.16f}, {0.36f, 0.26f, 0.03f}},  // number plate
    {Dark, {0, 2.3f, 0.21f}, {0.2f, 0.12f, 0.02f}},
};

constexpr float MastHeight = 6, MastRadius = 0.12f;
constexpr Block LowestRung{Dark, {0, 0.9f, -0.24f}, {0.34f, 0.03f, 0.03f}};
constexpr int RungCount = 12;
constexpr float RungSpacing = 0.4f;
constexpr float HoodPitch = -12;   // degrees
constexpr float LensDepth = 0.4f;  // of its diameter
constexpr int LensSides = 12;
constexpr float HaloBeforeLamp = 0.12f;  // metres
constexpr int HaloPixels = 64;
constexpr int HaloQueue = 3100;

std::shared_ptr<Mesh> BodyMesh(std::string name, std::span<const Block> blocks, const Head& head, bool withMast) {
    LowPolyMesh body(LowPolyMesh::Paint::Vertices);
    for (const Block& block : blocks) body.Box(block.center, block.size, block.color);
    for (const float height : head.heights)
        body.Box(head.hoodOffset + Axis::Up * height, head.hoodSize, Dark, Euler(HoodPitch, 0, 0));
    if (withMast) {
        body.Cylinder({}, Axis::Up * MastHeight, MastRadius, Grey, 8, false);
        for (int i = 0; i < RungCount; ++i)
            body.Box(LowestRung.center + Axis::Up * (RungSpacing * static_cast<float>(i)), LowestRung.size, Dark);
    }
    return body.ToMesh(std::move(name));
}

std::shared_ptr<Mesh> LensMesh() {
    LowPolyMesh lens(LowPolyMesh::Paint::Vertices);
    lens.Taper({}, Axis::Forward * (LensDepth / 2), 0.5f, 0, Color::White, LensSides, false);
    return lens.ToMesh("SignalLens");
}

std::shared_ptr<Texture> HaloTexture() {
    constexpr float Middle = (HaloPixels - 1) / 2.0f;
    Image image(HaloPixels, HaloPixels);
    for (int y = 0; y < HaloPixels; ++y)
        for (int x = 0; x < HaloPixels; ++x)
            image.At(x, y) = Color::White.WithAlpha(0.9f * Square(Clamp01(1 - Length(Vec2(x, y) - Middle) / Middle)));
    return Texture::Create("SignalHalo", image);
}

std::shared_ptr<Material> LensMaterial(Color color) {
    const auto material = RuntimeMaterials::Unlit(color);
    material->renderQueue = RenderQueue::Opaque;
    return material;
}

std::shared_ptr<Material> HaloMaterial(Color color, std::shared_ptr<Texture> glow) {
    const auto material = RuntimeMaterials::Unlit(color);
    material->texture = std::move(glow);
    material->twoSided = false;
    material->renderQueue = HaloQueue;
    return material;
}

/// What all signals of a scene share.
struct SignalAssets final : SceneSystem {
    struct Lamp {
        std::shared_ptr<Material> lit, dark, halo;
    };

    std::shared_ptr<Mesh> dwarfBody = BodyMesh("DwarfSignalBody", DwarfBlocks, DwarfHead, false);
    std::shared_ptr<Mesh> mastBody = BodyMesh("MastSignalBody", MastBlocks, MastHead, true);
    std::shared_ptr<Mesh> lens = LensMesh();
    std::vector<Lamp> lamps;

    SignalAssets() {
        const auto glow = HaloTexture();
        for (const LampColors& lamp : Lamps)
            lamps.push_back({LensMaterial(lamp.lit), LensMaterial(lamp.dark), HaloMaterial(lamp.halo, glow)});
    }
};

MeshRenderer& AddPart(Object& part, float size, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material) {
    part.SetLocalScale(Vec3(size));
    auto& renderer = part.Add<MeshRenderer>(std::move(mesh), std::move(material));
    renderer.shadows = ShadowCasting::Off;
    return renderer;
}

}  // namespace

SignalLook SignalLook::Build(Object& parent, Vec3 foot, Vec3 facing, bool dwarf) {
    const SignalAssets& assets = Scene::System<SignalAssets>();
    const Head& head = dwarf ? DwarfHead : MastHead;

    SignalLook look{parent.AddChild("Signal visual")};
    look.root->SetPose(foot, LookRotation(facing));
    LowPolyPalette::Spawn(*look.root, "Body", dwarf ? assets.dwarfBody : assets.mastBody, !dwarf);
    for (size_t i = 0; i < look.lamps.size(); ++i) {
        const std::string name = Lamps[i].name;
        const Vec3 place(0, head.heights[i], head.lampZ);
        look.lamps[i] = AddPart(look.root->AddChild(name, place), head.lampSize, assets.lens, assets.lamps[i].dark);

        Object& halo = look.root->AddChild(name + " halo", place + Axis::Forward * HaloBeforeLamp, Euler(0, 180, 0));
        halo.SetActive(false);
        AddPart(halo, head.haloSize, Primitives::Get(Primitive::Quad), assets.lamps[i].halo);
        look.halos[i] = halo;
    }
    return look;
}

const std::shared_ptr<Material>& SignalLook::LampMaterial(SignalAspect lamp, bool lit) {
    const SignalAssets::Lamp& materials = Scene::System<SignalAssets>().lamps.at(static_cast<size_t>(lamp));
    return lit ? materials.lit : materials.dark;
}

}  // namespace Railway
