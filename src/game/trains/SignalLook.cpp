/*
 * Builds a signal's model from scaled primitives: one merged body mesh, three lamp spheres and
 * three halo quads. The materials, the halo texture and the body meshes sit in one SignalAssets
 * for the scene, and each signal refers to them. Build leaves the lamps dark and the halos hidden;
 * LampMaterial supplies the shared material that a lit or dark lamp should carry. The Slot values
 * tie the body's sub-meshes to the order of BodyMaterials, so these must change together.
 */
#include "game/trains/SignalLook.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Texture.h"
#include "game/track/RuntimeMaterials.h"

namespace Railway {

namespace {

/// Where a signal's lamps sit, in metres; +z points at the approaching train.
struct Head {
    // Visors are placed from these heights too, so they follow a lamp that is moved; the boards
    // behind have fixed sizes.
    float yellow, green, red;  ///< heights of the lamps
    float lampZ, lampSize, haloSize;
};

constexpr Head DwarfHead{1.22f, 0.94f, 0.66f, 0.15f, 0.2f, 0.75f};
constexpr Head MastHead{6.92f, 6.47f, 6.02f, 0.16f, 0.27f, 1.15f};

// A mast lamp 0.27 m across is thus 0.108 m deep.
constexpr float LensDepth = 0.4f;        // of its diameter
constexpr float HaloBeforeLamp = 0.12f;  // metres
constexpr int HaloPixels = 64;
// Pixel indices run from 0 to 63, so the middle falls between 31 and 32.
constexpr Vec2 HaloCentre{31.5f, 31.5f};
constexpr float HaloRadius = 31.5f;  // pixels
constexpr int HaloQueue = 3100;

/// The body's sub-meshes, by material.
enum Slot { DarkSlot, GreySlot, WhiteSlot };

struct BodyPart {
    Primitive shape;
    Slot slot;
    Vec3 position, scale;
    float rotationX;  ///< degrees
};

std::vector<BodyPart> DwarfParts() {
    // The dark board stands in front of a white one that is 0.1 m larger each way, which leaves a
    // white border of 5 cm.
    std::vector<BodyPart> parts{
        {Primitive::Cube, GreySlot, {0, 0.1f, 0}, {0.7f, 0.5f, 0.6f}, 0},
        {Primitive::Cube, WhiteSlot, {0, 0.92f, -0.24f}, {0.62f, 1.05f, 0.03f}, 0},
        {Primitive::Cube, DarkSlot, {0, 0.92f, -0.15f}, {0.52f, 0.95f, 0.04f}, 0},
        {Primitive::Cube, DarkSlot, {0, 0.92f, 0}, {0.36f, 0.9f, 0.28f}, 0},
    };
    // One visor above each lamp, tilted by 12 degrees.
    for (const float h : {DwarfHead.yellow, DwarfHead.green, DwarfHead.red})
        parts.push_back({Primitive::Cube, DarkSlot, {0, h + 0.13f, 0.22f}, {0.26f, 0.025f, 0.16f}, -12});
    return parts;
}

std::vector<BodyPart> MastParts() {
    std::vector<BodyPart> parts{
        {Primitive::Cube, GreySlot, {0, 0.05f, 0}, {0.8f, 0.7f, 0.8f}, 0},
        {Primitive::Cylinder, GreySlot, {0, 3, 0}, {0.24f, 3, 0.24f}, 0},
    };
    // The two rails of the ladder, behind the post as the train sees it. Their spacing of 0.34 m
    // is also the width of a rung.
    for (const float x : {-0.17f, 0.17f})
        parts.push_back({Primitive::Cube, DarkSlot, {x, 3.1f, -0.24f}, {0.035f, 5, 0.035f}, 0});
    // Gives twelve rungs, from 0.9 m up to 5.3 m; the next, at 5.7 m, fails the test. Counting in
    // whole numbers keeps rounding errors from adding up.
    for (int rung = 0; 0.9f + 0.4f * static_cast<float>(rung) < 5.5f; ++rung) {
        const float y = 0.9f + 0.4f * static_cast<float>(rung);
        parts.push_back({Primitive::Cube, DarkSlot, {0, y, -0.24f}, {0.34f, 0.03f, 0.03f}, 0});
    }
    // A platform at the ladder's top, then the boards, the lamp housing and its roof. The white
    // board shows a border of 6 cm round the dark one.
    parts.insert(parts.end(), {
                                  {Primitive::Cube, DarkSlot, {0, 5.55f, -0.25f}, {0.9f, 0.05f, 0.5f}, 0},
                                  {Primitive::Cube, WhiteSlot, {0, 6.45f, -0.24f}, {0.92f, 1.8f, 0.03f}, 0},
                                  {Primitive::Cube, DarkSlot, {0, 6.45f, -0.15f}, {0.8f, 1.68f, 0.04f}, 0},
                                  {Primitive::Cube, DarkSlot, {0, 6.45f, 0}, {0.44f, 1.42f, 0.3f}, 0},
                                  {Primitive::Cube, DarkSlot, {0, 7.19f, 0}, {0.5f, 0.06f, 0.36f}, 0},
                              });
    for (const float h : {MastHead.yellow, MastHead.green, MastHead.red})
        parts.push_back({Primitive::Cube, DarkSlot, {0, h + 0.2f, 0.26f}, {0.34f, 0.03f, 0.24f}, -12});
    parts.insert(parts.end(), {
                                  {Primitive::Cube, WhiteSlot, {0, 2.3f, 0.16f}, {0.36f, 0.26f, 0.03f}, 0},
                                  {Primitive::Cube, DarkSlot, {0, 2.3f, 0.21f}, {0.2f, 0.12f, 0.02f}, 0},
                              });
    return parts;
}

// Bakes each part's placement into its vertices and gathers the parts by slot, so a mast's 26
// parts end up as three sub-meshes rather than 26 objects.
std::shared_ptr<Mesh> MakeBody(std::string name, const std::vector<BodyPart>& parts) {
    std::array<MeshData, 3> groups;
    for (const BodyPart& part : parts) {
        const Mat4 place = Compose(part.position, Euler(part.rotationX, 0, 0), part.scale);
        groups[part.slot].Append(Primitives::Get(part.shape)->Data(), place);
    }
    MeshData body;
    // The slot number becomes the sub-mesh index, which picks the entry in BodyMaterials.
    for (int slot = DarkSlot; slot <= WhiteSlot; ++slot) body.Append(groups[slot], Mat4(1), slot);
    return Mesh::Create(std::move(name), std::move(body));
}

std::shared_ptr<Texture> HaloTexture() {
    Image image(HaloPixels, HaloPixels);
    for (int i = 0; i < HaloPixels; ++i) {
        for (int j = 0; j < HaloPixels; ++j) {
            // Falls from nearly 1 at the middle to 0 at the radius. Pixel (31, 31) lies 0.71 from
            // the centre, so t is 0.978 and the alpha 0.86. Border pixels lie at least 31.5 away
            // and come out fully transparent, so the quad's square outline does not show.
            const float t = Clamp01(1 - Length(Vec2(j, i) - HaloCentre) / HaloRadius);
            image.At(j, i) = Color::White.WithAlpha(0.9f * Square(t));
        }
    }
    return Texture::Create("SignalHalo", image, {.wrap = TextureWrap::Clamp});
}

// The texture is white, so one image serves all three halo colours.
std::shared_ptr<Material> Halo(Color color, std::shared_ptr<Texture> glow) {
    const auto material = RuntimeMaterials::Unlit(color);
    material->texture = std::move(glow);
    material->renderQueue = HaloQueue;
    return material;
}

/// What all signals of a scene share.
struct SignalAssets final : SceneSystem {
    std::shared_ptr<Material> dark = RuntimeMaterials::Lit({0.1f, 0.1f, 0.11f, 1});
    std::shared_ptr<Material> grey = RuntimeMaterials::Lit({0.6f, 0.61f, 0.6f, 1});
    std::shared_ptr<Material> white = RuntimeMaterials::Lit({0.93f, 0.93f, 0.9f, 1});
    std::shared_ptr<Material> redOn = RuntimeMaterials::Unlit({1, 0.16f, 0.1f, 1});
    std::shared_ptr<Material> redOff = RuntimeMaterials::Unlit({0.2f, 0.05f, 0.04f, 1});
    std::shared_ptr<Material> yellowOn = RuntimeMaterials::Unlit({1, 0.8f, 0.15f, 1});
    std::shared_ptr<Material> yellowOff = RuntimeMaterials::Unlit({0.2f, 0.16f, 0.04f, 1});
    std::shared_ptr<Material> greenOn = RuntimeMaterials::Unlit({0.2f, 1, 0.45f, 1});
    std::shared_ptr<Material> greenOff = RuntimeMaterials::Unlit({0.04f, 0.18f, 0.08f, 1});
    // Must stay above the three halo materials: members are initialised in the order of
    // declaration, and each halo copies this pointer.
    std::shared_ptr<Texture> haloTexture = HaloTexture();
    std::shared_ptr<Material> haloRed = Halo({1, 0.25f, 0.15f, 0.75f}, haloTexture);
    std::shared_ptr<Material> haloYellow = Halo({1, 0.85f, 0.3f, 0.7f}, haloTexture);
    std::shared_ptr<Material> haloGreen = Halo({0.35f, 1, 0.55f, 0.7f}, haloTexture);
    // Empty until BodyMesh is first asked for that kind.
    std::shared_ptr<Mesh> mastMesh, dwarfMesh;
};

SignalAssets& EnsureMaterials() {
    return Scene::System<SignalAssets>();
}

/// A lamp: a flattened sphere.
MeshRenderer& Part(Object& root, std::string name, float height, const Head& head, std::shared_ptr<Material> dark) {
    Object& lamp = root.AddChild(std::move(name), {0, height, head.lampZ});
    // Flattened along z, the axis that points at the train.
    lamp.SetLocalScale({head.lampSize, head.lampSize, LensDepth * head.lampSize});
    auto& renderer = lamp.Add<MeshRenderer>(Primitives::Get(Primitive::Sphere), std::move(dark));
    renderer.shadows = ShadowCasting::Off;
    renderer.receiveShadows = false;
    return renderer;
}

/// A lamp's glow, facing the approaching train; hidden until its aspect shows.
Ref<Object> HaloQuad(Object& root, std::string name, float height, const Head& head, std::shared_ptr<Material> glow) {
    // The half turn makes the quad face +z. It stands 0.12 m before the lamp's centre, clear of a
    // mast lens, which reaches out 0.054 m.
    Object& halo = root.AddChild(std::move(name), {0, height, head.lampZ + HaloBeforeLamp}, Euler(0, 180, 0));
    halo.SetLocalScale(Vec3(head.haloSize));
    auto& renderer = halo.Add<MeshRenderer>(Primitives::Get(Primitive::Quad), std::move(glow));
    renderer.shadows = ShadowCasting::Off;
    halo.SetActive(false);
    return halo;
}

}  // namespace

SignalLook SignalLook::Build(Object& parent, Vec3 foot, Vec3 facing, bool dwarf) {
    const SignalAssets& assets = EnsureMaterials();
    const Head& head = dwarf ? DwarfHead : MastHead;

    SignalLook look{parent.AddChild("Signal visual")};
    // Turns the root's +z toward `facing`; lamps, halos and body are laid out in that local frame.
    look.root->SetPose(foot, LookRotation(facing));
    auto& body = look.root->AddChild("Body").Add<MeshRenderer>(BodyMesh(dwarf), BodyMaterials());
    // A dwarf's body casts no shadow, a mast's does.
    body.shadows = dwarf ? ShadowCasting::Off : ShadowCasting::On;

    look.lampYellow = Part(*look.root, "Yellow", head.yellow, head, assets.yellowOff);
    look.lampGreen = Part(*look.root, "Green", head.green, head, assets.greenOff);
    look.lampRed = Part(*look.root, "Red", head.red, head, assets.redOff);
    look.haloY = HaloQuad(*look.root, "Yellow halo", head.yellow, head, assets.haloYellow);
    look.haloG = HaloQuad(*look.root, "Green halo", head.green, head, assets.haloGreen);
    look.haloR = HaloQuad(*look.root, "Red halo", head.red, head, assets.haloRed);
    return look;
}

// The reference points into the scene's shared assets, so a lamp is switched by giving it another
// material; changing the material itself would alter every signal that uses it.
const std::shared_ptr<Material>& SignalLook::LampMaterial(SignalAspect lamp, bool lit) {
    const SignalAssets& assets = EnsureMaterials();
    switch (lamp) {
    case SignalAspect::Green: return lit ? assets.greenOn : assets.greenOff;
    case SignalAspect::Yellow: return lit ? assets.yellowOn : assets.yellowOff;
    // Red shares this branch with any aspect not named above.
    default: return lit ? assets.redOn : assets.redOff;
    }
}

const std::shared_ptr<Mesh>& SignalLook::BodyMesh(bool dwarf) {
    SignalAssets& assets = EnsureMaterials();
    // A reference to the stored pointer, so that the mesh built below is kept for later signals.
    std::shared_ptr<Mesh>& mesh = dwarf ? assets.dwarfMesh : assets.mastMesh;
    if (!mesh) mesh = dwarf ? MakeBody("DwarfSignalBody", DwarfParts()) : MakeBody("MastSignalBody", MastParts());
    return mesh;
}

std::vector<std::shared_ptr<Material>> SignalLook::BodyMaterials() {
    const SignalAssets& assets = EnsureMaterials();
    // Must follow the order of Slot: dark 0, grey 1, white 2.
    return {assets.dark, assets.grey, assets.white};
}

}  // namespace Railway
