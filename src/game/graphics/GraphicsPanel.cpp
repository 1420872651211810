/*
 * Builds the settings column and the frame-rate meter and keeps them in step with the options.
 * Each row gets functions that read the option's current value and store a new one, so the panel
 * holds no copy of the settings. Most manual rows write a field through one helper that marks the
 * settings as custom, while presets, draw distance, detail and post effects go through setters of
 * their own. A change in one row refreshes the whole column, since one option can alter what
 * another shows, and then redraws the meter with the last frame rate.
 */
#include "game/graphics/GraphicsPanel.h"

#include "engine/base/Format.h"
#include "engine/canvas/Ui.h"
#include "game/core/SettingsState.h"
#include "game/graphics/FrameSamples.h"
#include "game/graphics/GraphicsOptions.h"
#include "game/graphics/SettingRows.h"
#include "game/localisation/Loc.h"
#include "game/ui/hud/GameHints.h"
#include "game/ui/kit/SafeAreaFitter.h"

namespace Railway::Game {
namespace {

using Options = GraphicsOptions;

constexpr int SortingOrder = 2000;  ///< above every menu
constexpr float PanelWidth = 720, ViewportInset = 16, ContentInset = 12;
constexpr Color Muted{0.75f, 0.82f, 0.95f}, Green{0.2f, 0.62f, 0.32f};

// Indexed by the option picked, so it must keep the order of the labels in the Msaa row.
constexpr int SampleCounts[] = {1, 2, 4};
constexpr int SlowFps = 30;
// Also in the order of its labels. The 0 stands for no limit and must stay last, because the
// search in `AddFrameRate` falls back on the last entry.
constexpr int FrameLimits[] = {SlowFps, 60, 0};
constexpr float ScaleStep = 5;  ///< per cent
constexpr float TreeStep = 10;  ///< metres

std::string Valued(const std::string& label, const std::string& value) {
    return label + ": <b>" + value + "</b>";
}

std::string Metres(float metres) {
    return Loc::T("ui.settings.m", FormatNumber(metres, "0"));
}

std::string Colored(const char* color, const std::string& text) {
    return Format("<color={0}>{1}</color>", color, text);
}

// The text is looked up whenever the row asks for it. The key is held as a bare pointer, so it has
// to outlive the row, as a literal does.
SettingRows::Text Footnote(const char* key) {
    return [key] { return "<size=19>" + Loc::T(key) + "</size>"; };
}

// The type is deduced from the field alone, and the value is converted to it; otherwise an int
// passed for a float field would not compile.
template <class T> void Override(T SettingsState::*field, std::type_identity_t<T> value) {
    Options::SetCustom([=](SettingsState& settings) { settings.*field = value; });
}

/// Stores the index of the option.
std::function<void(int)> Into(int SettingsState::*field) {
    return [field](int index) { Override(field, index); };
}

// Off has to come first: `Into` stores the index, so off is saved as 0 and on as 1, and the bool
// getters convert to the same indices.
std::vector<std::string> OffOn() {
    return {Loc::T("gm.off"), Loc::T("gm.on")};
}

void AddPresets(SettingRows& rows) {
    rows.AddHeader(Loc::T("gm.presets"));
    // The index picked is handed to `ApplyPreset` as a level, so the options must run from minimal
    // to high. With manual changes in force, -1 leaves none of them marked.
    rows.AddChoice("Preset", {.options = {Loc::T("ui.settings.gfx_min"), Loc::T("ui.settings.gfx_low"),
                                          Loc::T("ui.settings.gfx_medium"), Loc::T("ui.settings.gfx_high")},
                              .selected = [] { return Options::HasCustom() ? -1 : Options::UiLevel(); },
                              .pick = Options::ApplyPreset});
    rows.AddNote([] { return Options::HasCustom() ? Colored("#9fd3ff", Loc::T("gm.custom_active")) : ""; });
}

void AddDistance(SettingRows& rows) {
    // Shows the saved distance, not `DrawDistance`, so a photo distance that is in force for the
    // moment does not move the slider.
    const auto label = [] { return Valued(Loc::T("ui.settings.draw_distance"), Metres(Options::SettingsDistance())); };
    // The upper end is read once, while the row is being built.
    rows.AddSlider("Distance", {label, Options::MinDistance, Options::MaxDistanceNow(), Options::SettingsDistance,
                                Options::SetDistance});
    // Asked again on refresh, so the warning comes and goes as the distance crosses the heavy
    // mark.
    rows.AddNote([] {
        const bool heavy = Options::SettingsDistance() > Options::HeavyDistanceNow();
        return heavy ? Colored("#ff4a4a", Loc::T("ui.settings.distance_warn")) : "";
    });
}

void AddPicture(SettingRows& rows) {
    // This is the scale in force, automatic factor included, so the slider can stand lower than
    // the value the player saved.
    const auto percent = [] { return Options::RenderScaleNow() * 100; };
    // The slider counts in per cent and snaps to steps of 5, while the setting is a fraction: 72
    // becomes 70 and is saved as 0.7.
    rows.AddSlider(
        "Scale",
        {.label = [=] { return Valued(Loc::T("gm.scale"), Format("{0}%", RoundToInt(percent()))); },
         .min = 50,
         .max = 100,
         .get = percent,
         .set = [](float value) { Override(&SettingsState::gfxScale, Round(value / ScaleStep) * ScaleStep / 100); }});
    // The index doubles as the texture level that `ApplyQuality` passes on as the mip limit: 0 is
    // full size, 1 half, 2 a quarter.
    rows.AddChoice("Textures", {Loc::T("gm.textures"),
                                {Loc::T("gm.tex_full"), Loc::T("gm.tex_half"), Loc::T("gm.tex_quarter")},
                                Options::TextureLevel,
                                Into(&SettingsState::gfxTextures)});
    // Halving turns the samples 1, 2 and 4 into the indices 0, 1 and 2, and the cap keeps a
    // pipeline with 8 on the last option. Picking off stores 1 rather than 0, because 0 would
    // count as no choice and leave the authored multisampling in force on a desktop.
    rows.AddChoice("Msaa", {.label = Loc::T("gm.msaa"),
                            .options = {Loc::T("gm.off"), "2x", "4x"},
                            .selected = [] { return std::min(Options::MsaaNow() / 2, 2); },
                            .pick = [](int index) { Override(&SettingsState::gfxMsaa, SampleCounts[index]); }});
    rows.AddChoice("Shadows", {Loc::T("gm.shadows"), OffOn(), Options::ShadowsOn, Into(&SettingsState::gfxShadows)});
    // Shows the pipeline's HDR state, which may come from the preset; picking either option
    // replaces the negative "not chosen" with 0 or 1.
    rows.AddChoice("Hdr", {"HDR", OffOn(), Options::HdrNow, Into(&SettingsState::gfxHdr)});
    rows.AddChoice("Post", {Loc::T("gm.post"), OffOn(), Options::PostProcessing, Options::SetPostProcessing});
}

/// At the end of the slider the trees follow the draw distance.
void SetTreeDistance(float metres) {
    metres = Round(metres / TreeStep) * TreeStep;
    // Within half a step of the end, -1 is stored instead of a number, so that the trees go along
    // when the draw distance changes later. At 500 m, 497 rounds to 500 and is stored as -1, while
    // 494 rounds to 490 and is kept.
    Override(&SettingsState::gfxTreeDist, metres >= Options::SettingsDistance() - TreeStep / 2 ? -1 : metres);
}

// Gives the grass in metres beside the per cent, since a phone without a chosen detail level does
// not derive one from the other.
std::string DetailLabel() {
    return Valued(Loc::T("ui.settings.detail"),
                  Loc::T("ui.settings.detail_value", RoundToInt(Options::DetailLevel() * 100),
                         FormatNumber(Options::GrassDistanceNow(), "0")));
}

void AddVegetation(SettingRows& rows) {
    const auto treeLabel = [] { return Valued(Loc::T("gm.trees"), Metres(Options::TreeSetting())); };
    // Its end follows the draw distance.
    rows.AddSlider("Trees", {treeLabel, Options::TreeMin, Options::TreeMaxNow(), Options::TreeSetting, SetTreeDistance,
                             Options::SettingsDistance});
    rows.AddNote(Footnote("gm.trees_note"));
    // Per cent on the slider, 0 to 1 in the setting, hence the factor of 100 both ways.
    rows.AddSlider("Detail", {.label = DetailLabel,
                              .max = 100,
                              .get = [] { return Options::DetailLevel() * 100; },
                              .set = [](float percent) { Options::SetDetail(percent / 100); }});
    rows.AddChoice("Grass", {Loc::T("gm.grass"), OffOn(), Options::GrassOn, Into(&SettingsState::gfxGrass)});
}

void AddFrameRate(SettingRows& rows) {
    const auto selected = [] {
        // The last entry is left out of the search, so a limit that is not in the list ends there:
        // 60 gives 1, but 45 gives 2, like no limit at all.
        return static_cast<int>(std::find(FrameLimits, std::end(FrameLimits) - 1, Options::FpsLimit()) - FrameLimits);
    };
    rows.AddChoice("FrameRate", {.label = Loc::T("gm.fps_limit"),
                                 .options = {"30", "60", Loc::T("gm.fps_max")},
                                 .selected = selected,
                                 .pick = [](int index) { Override(&SettingsState::gfxFps, FrameLimits[index]); }});
    rows.AddNote(Footnote("gm.fps_note"));
}

}  // namespace

// Puts the component on a canvas of its own under the parent. Both halves are built before the
// panel is returned, since `RefreshAll` needs the rows and the meter's texts alike.
GraphicsPanel& GraphicsPanel::Build(Object& parent, std::function<void()> done) {
    Canvas& canvas = Canvas::Create("Graphics master UI", SortingOrder, {.mode = CanvasScaling::Expand});
    canvas.Owner().SetParent(&parent, Keep::LocalPose);
    auto& panel = canvas.Owner().Add<GraphicsPanel>();
    panel.BuildSettings(std::move(done));
    panel.BuildMeter();
    SafeAreaFitter::Attach(canvas.Frame());
    return panel;
}

void GraphicsPanel::BuildSettings(std::function<void()> done) {
    UiImage& panel = Ui::Box(*this, "Panel", At::LeftBand(PanelWidth), {.color = {0.05f, 0.07f, 0.11f, 0.9f}});
    UiText& title = SettingRows::Label(panel, At::Corners({0, 1}, {1, 1}, {28, -86}, {-28, -20}), Loc::T("gm.title"),
                                       {.size = 44, .align = Anchor::UpperLeft, .bold = true});
    GameHints::AddHelp(title, nullptr, "graphics");
    SettingRows::Label(panel, At::Corners({0, 1}, {1, 1}, {28, -150}, {-28, -86}), Loc::T("gm.subtitle"),
                       {.size = 22, .color = Muted, .align = Anchor::UpperLeft});

    UiScrollView& view =
        Ui::ScrollColumn(panel, "Viewport", At::Fill({ViewportInset, 120, ViewportInset, 156}),
                         {.spacing = 10, .padding = {ContentInset, 16, ContentInset, 6}, .expandWidth = true});
    view.Owner().Get<UiImage>()->SetColor(Color::White.WithAlpha(0.001f));
    view.wheelSensitivity = 40;
    // The width left for a row once both insets are taken from each side: 720 - 32 - 24 = 664.
    rows = &view.content->Owner().Add<SettingRows>(PanelWidth - 2 * ViewportInset - 2 * ContentInset);
    // Needed because the rows depend on each other: a manual change unmarks the preset, and a new
    // draw distance moves the end of the tree slider.
    rows->Changed.Add(this, &GraphicsPanel::RefreshAll);
    // The order of these calls is the order down the column.
    AddPresets(*rows);
    rows->AddHeader(Loc::T("gm.manual"));
    AddDistance(*rows);
    AddPicture(*rows);
    AddVegetation(*rows);
    AddFrameRate(*rows);

    SettingRows::Button(panel, "Done", At::Corners({0, 0}, {1, 0}, {28, 22}, {-28, 104}), Loc::T("gm.done"), Green, 34)
        .Clicked.Add(std::move(done));
}

void GraphicsPanel::BuildMeter() {
    UiImage& meter =
        Ui::Box(*this, "FPS", At::TopRight({-30, -24}, {520, 230}), {.color = {0.05f, 0.07f, 0.11f, 0.78f}});
    // A placeholder until `ShowFps` writes the first number.
    fpsText = SettingRows::Label(meter, At::Fill({10, 70, 10, 8}), "…",
                                 {.size = 96, .align = Anchor::UpperCenter, .bold = true});
    fpsNote = SettingRows::Label(meter, At::Fill({12, 12, 12, 150}), Loc::T("gm.fps_optimal"),
                                 {.size = 24, .color = {0.85f, 0.9f, 1}, .align = Anchor::LowerCenter});
}

void GraphicsPanel::RefreshAll() {
    rows->Refresh();
    // The note below the title depends on the frame limit, which may just have changed, so the
    // last number is shown again.
    ShowFps(fps);
}

void GraphicsPanel::ShowFps(int value) {
    // Kept for `RefreshAll`, which has no measurement of its own.
    fps = value;
    fpsText->SetText(Colored(FpsColor(fps), std::to_string(fps)) + " <size=40>FPS</size>");
    std::string note = Loc::T("gm.fps_optimal");
    // The cap is tested first, because under a limit of 30 a reading of 28 is the player's own
    // choice and should not be called low.
    if (Options::FpsLimit() == SlowFps)
        note += "\n" + Colored("#ffd75e", Loc::T("gm.fps_capped30"));
    else if (fps < SlowFps)
        note += "\n" + Colored("#ff9a8a", Loc::T("gm.fps_low"));
    fpsNote->SetText(note);
}

}  // namespace Railway::Game
