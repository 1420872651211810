/*
 * Draws the canvas and a text in the scene into offscreen windows and examines the pixels, then
 * inspects composed draw lists directly for masks and the atlas. Three helpers fill one panel with
 * texts, images and controls, and the first test renders it at two sizes. In the tests that read
 * pixels, a window and then the graphics must exist before Step draws the frame, and only after
 * that can Photograph capture it.
 */
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/UiInputField.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture.h"
#include "engine/support/CanvasFixture.h"
#include "engine/system/Files.h"
#include "engine/system/Window.h"

#include <algorithm>
#include <cstdlib>

namespace Engine {
namespace {

constexpr Color Navy = Color::Hex(0x1b2740), Blue = Color::Hex(0x2f7de1), Green = Color::Hex(0x38ad4d),
                Gold = Color::Hex(0xffc740);

// Sends hand-made geometry through the same path as the ready-made widgets. Its x coordinates run
// from -60 to 60, the width of the 120 unit cell it is given, with the origin in the middle.
class Zigzag final : public UiGraphic {
    void BuildMesh(UiMesh& mesh) const override {
        mesh.AddLine({-60, -40}, {-20, 30}, 3, Color::White);
        mesh.AddLine({-20, 30}, {40, 10}, 8, Gold);
        mesh.AddSmoothTriangle({10, -50}, {60, -30}, {25, -5}, Green);
    }
};

void AddTextSamples(UiParent parent) {
    // Takes the part of the panel from 48% of its height to the top, leaving the lower part to the
    // images and controls.
    auto& column = Ui::Column(parent, "Texts", At::Fractions({0, 0.48f}, {1, 1}, 32), {.spacing = 12});
    const auto line = [&](std::string_view text, int size) -> UiText& {
        return Ui::Label(column, "Line", {}, text, {.size = size, .align = Anchor::UpperLeft});
    };
    line("Dovrana — «Восточная» → Lake, 12.5 km", 56).SetBold().SetShadow({0, -3});
    line("The quick brown fox jumps over the lazy dog. <b>Bold</b>, <i>italic</i>, <color=#79df99>green</color>", 28);
    line("Съешь же ещё этих мягких французских булок, да выпей <b>чаю</b>. <size=20>Меньше</size> x3 0123456789", 28);
    for (const bool bold : {false, true})
        line("— – − « » “ ” ’ … · • × ≤ ≈ ² ³ ½ ¼ → ← ↑ ↓ ⇄ ▲ ▼ ► ▶ ◀ ● ○ ◉ ★ ✓ █", 32).SetBold(bold);
    // These characters lie in Unicode's private use area, so only a font made for them can draw
    // them. Each has its own colour tag, which lets neighbouring parts of a symbol differ in
    // colour.
    for (const int size : {48, 22})
        line("1 500 <color=#f9bf33>\uE010</color><color=#ffeb8c>\uE011</color>  20 <color=#03a9ef>\uE020</color>"
             "<color=#57bef1>\uE021</color><color=#9eddf5>\uE022</color>  7 <color=#b38cff>\uE030</color>",
             size);
    line("Small print: throttle 45%, brake 0%, condition 98%, следующая стрелка через 120 м", 16);
}

void AddImageSamples(UiParent parent) {
    // The row only positions its children; with size control off they keep the 120 by 120 of the
    // cell below.
    auto& row = Ui::Row(parent, "Images", At::BottomBand(120, {32, 330}),
                        {.spacing = 20, .controlWidth = false, .controlHeight = false});
    const Placement cell = At::Center({}, {120, 120});
    const auto picture = [&](SpritePtr sprite, Color color = Color::White) -> UiImage& {
        // Names a missing sprite as a failure but does not stop, so the remaining samples are
        // still built.
        EXPECT_TRUE(sprite);
        return Ui::Picture(row, "Picture", cell, sprite, color);
    };
    // Squares of 8 pixels: (8, 0) gives 1 and is blue, (8, 8) gives 2 and is white. The 16 pixel
    // sprite holds two squares each way, so the pattern continues without a seam when tiled.
    const auto checks = [](int x, int y) { return (x / 8 + y / 8) % 2 ? Blue : Color::White; };
    picture(Sprite::Ring(0.1f), Green).SetFill({ImageFill::Radial, -135, 270}).SetFillAmount(0.7f);
    picture(Sprite::Circle(), Blue).SetBorder({4, Gold}).SetDropShadow({10, {0, -4}});
    picture(Sprite::Circle(), Gold).SetFill({}).SetFillAmount(0.6f);
    picture(Sprite::Glow(), Gold);
    picture(Sprite::Symbol("settings"));
    picture(Sprite::Icon("base_warehouse"));
    picture(Sprite::Generate(16, 16, checks)).SetType(ImageType::Tiled);
    picture(Sprite::RoundedFrame(24, 3)).SetPixelsPerUnitMultiplier(0.5f);
    Ui::Make<UiRawImage>(row, "Raw", cell).SetTexture(Texture::White()).SetColor(Green);
    Ui::Make<Zigzag>(row, "Mesh", cell);
    Ui::Label(Ui::Box(row, "Bright", cell, {.color = Gold, .radius = 20}), "Text", At::Fill(), "+250", {.size = 36})
        .SetOutline(2, {0, 0, 0, 0.85f});
    // The node takes the place in the row and the turn applies to the picture within it, so
    // rotation and layout do not meet on one rectangle.
    Ui::Picture(Ui::Node(row, "Turned", cell), "Arrow", At::Fill(), Sprite::Symbol("navigation"))
        .Frame()
        .SetRotation(30);
}

void AddControlSamples(UiParent parent) {
    const BoxStyle button{.color = Blue, .radius = 18, .shade = 0.78f, .shadow = {6, {0, -4}}};
    Ui::Button(parent, "Depart", At::BottomLeft({32, 200}, {280, 80}), button, "Depart");
    Ui::Button(parent, "Off", At::BottomLeft({332, 200}, {280, 80}), button, "Недоступно").SetInteractable(false);
    Ui::Slider(parent, "Slider", At::BottomLeft({640, 200}, {400, 80}), Green).SetValue(0.6f);
    const BoxStyle well{.color = {0, 0, 0, 0.35f}, .radius = BoxStyle::Round, .border = {2, {1, 1, 1, 0.2f}}};
    Ui::InputField(parent, "Field", At::BottomLeft({32, 90}, {580, 64}), well, "Your name");
    Ui::Box(Ui::Box(parent, "Bar", At::BottomLeft({640, 104}, {400, 36}), well), "Fill", At::Fill(4),
            {.color = Gold, .radius = BoxStyle::Round, .shade = 0.8f})
        .SetFill({})
        .SetFillAmount(0.35f);

    UiScrollView& list =
        Ui::ScrollColumn(parent, "List", At::BottomRight({-56, 32}, {560, 260}), {.spacing = 8, .expandWidth = true});
    // Eight rows of 66 and seven gaps of 8 make 584 units, far more than the 260 visible, so there
    // is something to scroll and to cut off.
    for (int i = 1; i <= 8; ++i)
        Ui::Element(Ui::Button(list.content, "Row", {}, {.color = Navy.Shaded(1.5f), .radius = 14},
                               "Wagon " + std::to_string(i)))
            .FixHeight(66);
    Ui::Scrollbar(parent, "Scrollbar", At::BottomRight({-32, 32}, {12, 260}), list);
    list.SetVerticalPosition(0.87f);
}

using Drawing = CanvasFixture;

/// Set DOVRANA_PICTURES to a folder to look at the result.
Image Photograph(const std::string& name) {
    const Image picture = Graphics::Capture().value();
    // Without the variable nothing is written, and the test goes on with the captured pixels
    // alone.
    if (const char* folder = std::getenv("DOVRANA_PICTURES"))
        Files::Write(std::string(folder) + "/" + name + ".png", *picture.EncodePng());
    return picture;
}

TEST_F(Drawing, EveryWidgetAndGlyphIsDrawnAndEdgesAreSharpAtAnySize) {
    Ui::Box(canvas, "Sky", At::Fill(), {}).SetGradient({Color::Hex(0x5aa9f0), Color::Hex(0xcfe8c8)});
    UiImage& panel = Ui::Box(canvas, "Panel", At::Fill(60),
                             {.color = Navy, .radius = 32, .border = {2, {1, 1, 1, 0.15f}}, .shadow = {24, {0, -10}}});
    AddTextSamples(panel);
    AddImageSamples(panel);
    AddControlSamples(panel);
    const UiText& letter = Ui::Label(panel, "Letter", At::TopRight({-40, -40}, {100, 100}), "H", {.size = 80});

    for (const Vec2i size : {Vec2i(1280, 720), Vec2i(2560, 1440)}) {
        // The window is declared first, so it is destroyed after the graphics that draw into it.
        // The canvas outlives both and is drawn again at the next size.
        const Window window({.width = size.x, .height = size.y, .offscreen = true});
        const Graphics graphics;
        Step();
        const Image picture = Photograph("canvas-" + std::to_string(size.y));
        for (const auto& fault : CanvasQuery::Faults()) ADD_FAILURE() << fault.Describe();
        // Pins how well the samples merge: a widget that forces another texture or state between
        // the others would raise this number.
        EXPECT_EQ(CanvasSystem::Get().Compose().batches.size(), 3u);

        // Across the two stems of the letter, each of the four edges takes at most one pixel.
        const Rect box = letter.Frame().ScreenRect();
        int solid = 0, blurred = 0;
        for (int x = FloorToInt(box.x); x < CeilToInt(box.Max().x); ++x) {
            // A row at 35% of the height misses the crossbar of the H, so it meets nothing but the
            // stems.
            const int red = picture.At(x, FloorToInt(box.y + 0.35f * box.height)).r;
            solid += red == 255;
            // Navy has a red of 27, so values from 30 to 254 count as partly covered; the margin
            // of 2 absorbs rounding in the background.
            blurred += red > Color32(Navy).r + 2 && red < 255;
        }
        EXPECT_GE(solid, size.y / 100);
        // The limit stays 4 while the solid part must grow from 7 to 14 pixels. A glyph enlarged
        // from a smaller image would blur more at the larger size.
        EXPECT_LE(blurred, 4);
    }
}

TEST_F(Drawing, TextInTheSceneIsDrawnWithTheBuiltInFont) {
    const Window window({.width = 640, .height = 200, .offscreen = true});
    const Graphics graphics;
    auto& camera = Object::Create("Camera").Add<Camera>();
    camera.clear = CameraClear::SolidColor;
    camera.background = Color::Black;
    camera.Owner().AddChild("Sign", {0, 0, 2}).Add<TextMesh>("Озёрная Lake", TextMeshFormat{.bold = true});
    Step();
    const Image picture = Photograph("sign");
    // The background is black, so a pixel with more than half the red belongs to the letters.
    const auto lit = std::ranges::count_if(picture.pixels, [](Color32 pixel) { return pixel.r > 128; });
    // Letters ink about a third of their line; solid quads would fill most of it.
    EXPECT_GT(lit, 3000);
    EXPECT_LT(lit, 8000);
}

TEST_F(Drawing, MasksCutTrianglesAndGroupsMultiplyAlpha) {
    auto& outer = Ui::Make<RectMask>(canvas, "Outer", At::BottomLeft({100, 100}, {200, 200}));
    // The outer mask covers 100 to 300 both ways; this one covers x from 150 to 550 and y from 50
    // to 150. What they share starts at (150, 100) and measures 150 by 50.
    auto& inner = Ui::Make<RectMask>(outer, "Inner", At::BottomLeft({50, -50}, {400, 100}));
    outer.Owner().Add<CanvasGroup>().SetAlpha(0.5f);
    inner.Owner().Add<CanvasGroup>().SetAlpha(0.5f);
    Ui::Box(inner, "Large", At::Fill(-500), {}).Frame().SetRotation(20);
    // Begins at x = 450, beyond the outer mask, and so must add nothing to the bounds.
    Ui::Box(inner, "Outside", At::BottomLeft({300, 0}, {50, 50}), {});

    const UiDrawList& list = CanvasSystem::Get().Compose();
    UiMesh drawn;
    // Goes through the indices so that only vertices used by a triangle count towards the bounds.
    for (const uint32_t index : list.indices) drawn.vertices.push_back(list.vertices[index]);
    EXPECT_TRUE(SameRect(drawn.Bounds(), {150, 100, 150, 50}));
    // Half of a half is a quarter, and 255 / 4 = 63.75 rounds to 64.
    EXPECT_EQ(drawn.vertices.at(0).color.a, 64);
}

TEST_F(Drawing, AFullAtlasStartsAfreshWithWhatIsStillShown) {
    const UiText& text = Ui::Label(canvas, "Text", At::Fill(), "still here");
    UiImage& disc = Ui::Picture(canvas, "Disc", {}, Sprite::Circle());
    // Holding on to the textures keeps a freed address from being reused, so the comparison of
    // first and last at the end is reliable.
    std::vector<std::shared_ptr<Texture>> atlases;
    for (float side = 700; side < 708; ++side) {
        // Each new size needs a new image of the disc, and these soon use up the atlas.
        disc.Frame().SetSize(Vec2(side));
        atlases.push_back(CanvasSystem::Get().Compose().batches.at(0).texture);
        EXPECT_EQ(atlases.back()->Width(), Atlas::StartSide);
        // The nine letters take four vertices each and the space takes none; the text must survive
        // the change of atlas although it was never touched.
        EXPECT_EQ(text.Mesh().VertexCount(), 9 * 4);
        // Corners 0 and 2 are opposite, so half their sum is the centre of the disc's image,
        // scaled here to pixels. An opaque pixel there shows that the coordinates fit the atlas
        // now in use.
        const Vec2i middle = (disc.Mesh().vertices[0].uv + disc.Mesh().vertices[2].uv) * (Atlas::StartSide / 2.f);
        EXPECT_EQ(atlases.back()->GetPixel(middle.x, middle.y).a, 255);
    }
    EXPECT_NE(atlases.front(), atlases.back());
}

}  // namespace
}  // namespace Engine
