/*
 * Checks how a device is sorted into a quality tier, and how presets, own settings and saved
 * values end up in the renderer, the cameras and the screen. Most tests start a game with the
 * graphics options, call the static options and read the engine's global state. The device has to
 * be in place before the game is built, since its facts decide the tier a new game gets. OnDevice
 * is therefore declared first, and so also outlives the game. The screen is global too, hence the
 * calls to Screen::Reset.
 */
#include "GraphicsGame.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Quality.h"
#include "engine/system/Screen.h"

#include <gmock/gmock.h>

namespace Railway::Game {
namespace {

using Options = GraphicsOptions;
constexpr int Least = Options::MinimalValue, Low = Options::LowValue, Medium = Options::MediumValue,
              High = Options::HighValue;

// The default memory and processor count do not mark a phone down, so a test that passes just a
// known GPU name sees the tier of that GPU.
DeviceFacts Phone(std::string gpu, int ramMb = 8192, int processors = 8) {
    return {.gpuName = std::move(gpu), .mobile = true, .ramMb = ramMb, .processorCount = processors};
}

TEST(DeviceTier, ByGpuName) {
    // A tier of -1 means that the name gives no answer, as with an empty name or a Mali-G without
    // a number. The number is no plain scale: Adreno 750 is High, 810 Medium and 830 High again.
    // Adreno 610 and 611 lie on either side of a limit.
    const std::pair<const char*, int> cases[] = {{"Adreno (TM) 506", Least},
                                                 {"Adreno (TM) 610", Least},
                                                 {"Adreno (TM) 611", Low},
                                                 {"Adreno 650", Medium},
                                                 {"Adreno 750", High},
                                                 {"Adreno 810", Medium},
                                                 {"Adreno 830", High},
                                                 {"Mali-G57 MC2", Low},
                                                 {"Mali-G68", Medium},
                                                 {"Mali-G710", Medium},
                                                 {"Mali-G715", High},
                                                 {"Mali-G52", Least},
                                                 {"Mali-T830", Least},
                                                 {"Mali-G", -1},
                                                 {"PowerVR GE8320", Least},
                                                 {"PowerVR DXT-48", Medium},
                                                 {"Xclipse 540", Medium},
                                                 {"Xclipse 920", High},
                                                 {"Immortalis-G720", High},
                                                 {"Maleoon 910", Medium},
                                                 {"", -1}};
    for (const auto& [gpu, tier] : cases) EXPECT_EQ(Options::GpuTier(gpu), tier) << gpu;
}

TEST(DeviceTier, ByTheWholeDevice) {
    // A computer stays High even with two processors, while four take a phone from High to Low.
    // Memory of 0 does not lower the tier, but 2999 MB gives Least and 3000 MB gives Low. Pointers
    // of 4 bytes bring even an Adreno 830 down to Least. An unknown phone GPU starts at Medium,
    // and 6144 MB takes it to Low.
    const std::pair<DeviceFacts, int> cases[] = {{{}, High},
                                                 {{.graphicsApi = "OpenGLES2"}, Least},
                                                 {{.gpuName = "llvmpipe (LLVM 15.0.6, 256 bits)"}, High},
                                                 {{.gpuName = "llvmpipe", .processorCount = 2}, High},
                                                 {{.gpuName = "Adreno 830", .mobile = true, .pointerSize = 4}, Least},
                                                 {Phone("Adreno 830"), High},
                                                 {Phone("Adreno 830", 0), High},
                                                 {Phone("Adreno 830", 2999), Least},
                                                 {Phone("Adreno 830", 3000), Low},
                                                 {Phone("Adreno 830", 8192, 4), Low},
                                                 {Phone("New"), Medium},
                                                 {Phone("New", 6144), Low}};
    for (const auto& [facts, tier] : cases) {
        const OnDevice device(facts);
        EXPECT_EQ(Options::DetectTier(), tier) << facts.gpuName << ' ' << facts.ramMb << ' ' << facts.processorCount;
    }
}

TEST(DeviceTier, ANewGameKeepsItsTierOnTheSecondLaunch) {
    const OnDevice device(Phone("Adreno 650"));
    TestGame game(WithGraphics());
    game.Restart();
    // Adreno 650 is Medium, which is level 2 in the menus. Storing that tier at the first launch
    // must not look like tuning by the player.
    EXPECT_EQ(Options::UiLevel(), 2);
    EXPECT_FALSE(Options::HasCustom());
}

TEST(DeviceTier, AnOldSaveIsLoweredUnlessThePlayerHasTunedIt) {
    const OnDevice device(Phone("Mali-G57"));
    for (const bool tuned : {false, true}) {
        TestGameOptions options = WithGraphics();
        // The hook edits the state the game then starts from. Version 0 is not the current one, so
        // the stored quality is judged again; a gfxGrass of 1 counts as tuning and protects it,
        // while -1 means not set.
        options.save = [tuned](GameState& state) {
            state.settings.graphicsQuality = High;
            state.settings.tierVersion = 0;
            state.settings.gfxGrass = tuned ? 1 : -1;
        };
        const TestGame game(options);
        // Mali-G57 is Low, so the saved High falls from level 3 to 1 unless tuned. The current
        // version is stored in both cases.
        EXPECT_EQ(Options::UiLevel(), tuned ? 3 : 1);
        EXPECT_EQ(game->State().settings.tierVersion, Options::TierVersion);
        if (tuned) continue;
        ASSERT_EQ(game.Sent("tier_migrate").size(), 1u);
        EXPECT_THAT(game.Sent("tier_migrate")[0], testing::HasSubstr(R"("from":3,"to":1,"gpu":"Mali-G57",)"))
            << "no reason but the tier";
    }
}

TEST(GraphicsOptions, PresetsReachTheRendererAndEveryCamera) {
    TestGame game(WithGraphics([] { Environment::Fog.enabled = true; }));
    Camera& camera = Object::Create("Cab").Add<Camera>();
    const struct {
        float distance, scale, lodBias;
        int fps;
        bool shadowsAndPost;
    } presets[] = {{300, 0.7f, 0.5f, 30, false},
                   {500, 1, 1.155f, 30, false},
                   {750, 1, 1.415f, 60, true},
                   {1000, 1, 1.675f, 60, true}};
    // At this size the presets' own scale is used in full; the larger screen further down lowers
    // it.
    Screen::SetSize(1280, 720);
    for (int level = 0; const auto& preset : presets) {
        // An own scale is set before each preset to prove that the preset drops it: 0.55 belongs
        // to none of them.
        Options::SetCustom([](SettingsState& s) { s.gfxScale = 0.55f; });
        Options::ApplyPreset(level);
        EXPECT_EQ(Options::UiLevel(), level++);
        EXPECT_FALSE(Options::HasCustom());
        EXPECT_EQ(camera.farClip, preset.distance);
        // The fog is full before the far clip plane, at 970 m of 1000, so the cut at the plane
        // lies behind it.
        EXPECT_FLOAT_EQ(Environment::Fog.end, 0.97f * preset.distance);
        EXPECT_EQ(Quality::Pipeline.renderScale, preset.scale);
        EXPECT_FLOAT_EQ(Quality::LodBias, preset.lodBias);
        EXPECT_EQ(Screen::TargetFrameRate, preset.fps);
        EXPECT_EQ(Quality::Pipeline.shadowDistance > 0, preset.shadowsAndPost);
        EXPECT_EQ(camera.postProcessing, preset.shadowsAndPost);
    }

    Screen::SetSize(3200, 1440);
    game.Run(0.1f);
    EXPECT_EQ(Options::RenderScaleNow(), 1) << "worked out when the settings are applied";
    Options::SetAutoScale(0.8f);
    EXPECT_FLOAT_EQ(Options::RenderScaleNow(), 0.8f) << "and the automatic factor scales what was worked out then";
    Options::SetAutoScale(1);
    // Applying again takes the new screen size in: 0.75 turns 3200 by 1440 into 2400 by 1080. The
    // automatic factor is back at 1 by then and has no part in the figure.
    Options::Reapply();
    EXPECT_EQ(Options::RenderScaleNow(), 0.75f);
    // A factor of 0 would leave nothing to draw into, so the result stops at 0.5.
    Options::SetAutoScale(0);
    EXPECT_EQ(Options::RenderScaleNow(), 0.5f);
    Screen::Reset();

    // The last preset is still in force, with its fog ending at 970 m. Full weather fog brings
    // that to 0.22 of it, 213.4 m, and starts at a fiftieth of the new end.
    Options::SetWeatherFog(1);
    EXPECT_NEAR(Environment::Fog.end, 213.4f, 0.01f);
    EXPECT_NEAR(Environment::Fog.start, 4.27f, 0.01f);
}

TEST(GraphicsOptions, ACameraMadeLaterIsFittedWithinHalfASecond) {
    TestGame game(WithGraphics());
    Options::ApplyPreset(1);
    // No setting is applied after this camera is made, so its distances change only if the running
    // game finds it by itself.
    Camera& camera = Object::Create("Rear view").AddWith<Camera>([](Camera& made) {
        made.farClip = 2500;
        made.nearClip = 0.1f;
    });
    game.Run(0.55f);
    EXPECT_EQ(camera.farClip, 500);
    EXPECT_EQ(camera.nearClip, 0.25f);
}

TEST(GraphicsOptions, OnlyAPhoneTradesMultisamplingForFxaaAndOnlyAtHigh) {
    // A gfxMsaa of -1 leaves the choice to the preset; 1 or 2 is the player's own and wins. A
    // phone at level 3 gets FXAA instead of samples, but not once the player has asked for 2
    // samples.
    const struct {
        DeviceFacts device;
        int uiLevel, gfxMsaa, msaa;
        bool fxaa;
    } cases[] = {
        {{.gpuName = "GeForce RTX 3060"}, 3, -1, 4, false},
        {{.gpuName = "llvmpipe (LLVM 15.0.6, 256 bits)"}, 3, -1, 4, false},
        {{.gpuName = "llvmpipe (LLVM 15.0.6, 256 bits)"}, 2, -1, 2, false},
        {{.gpuName = "llvmpipe (LLVM 15.0.6, 256 bits)"}, 2, 1, 1, false},
        {Phone("Adreno 740"), 3, -1, 1, true},
        {Phone("Adreno 740"), 3, 2, 2, false},
        {Phone("Adreno 740"), 2, -1, 1, false},
    };
    for (const auto& [device, uiLevel, gfxMsaa, msaa, fxaa] : cases) {
        const OnDevice on(device);
        TestGame game(WithGraphics());
        const Camera& camera = Object::Create("Cab").Add<Camera>();
        // The preset goes first because it drops the player's own values, and gfxMsaa would be
        // among them.
        Options::ApplyPreset(uiLevel);
        Options::SetPostProcessing(true);
        Options::SetCustom([&](SettingsState& s) { s.gfxMsaa = gfxMsaa; });
        const std::string where = Format("{0} at {1}, MSAA set to {2}", device.gpuName, uiLevel, gfxMsaa);
        EXPECT_EQ(Options::MsaaNow(), msaa) << where;
        EXPECT_EQ(camera.antialiasing == Antialiasing::Fxaa, fxaa) << where;
    }
}

TEST(GraphicsOptions, UncappedADesktopKeepsItsVerticalSyncAndAPhoneAimsAt120WithoutIt) {
    for (const bool phone : {false, true}) {
        const OnDevice device(phone ? Phone("Adreno 740") : DeviceFacts());
        const TestGame game(WithGraphics());
        for (const bool vsync : {true, false}) {
            // Set by hand before each change, so that the check below tells whether the options
            // left vertical sync alone or switched it off.
            Screen::VSync = vsync;
            Options::SetCustom([](SettingsState& s) { s.gfxFps = 0; });
            EXPECT_EQ(Screen::VSync, vsync && !phone) << phone;
            EXPECT_EQ(Screen::TargetFrameRate, phone ? 120 : -1);
        }
        // The loop ended with vertical sync off, and a cap of 30 must not bring it back.
        Options::SetCustom([](SettingsState& s) { s.gfxFps = 30; });
        EXPECT_FALSE(Screen::VSync);
        Screen::Reset();
    }
}

TEST(GraphicsOptions, PresetDistanceAboveHighIsTheReservedUltraOneButNoPresetStoresIt) {
    for (const auto& [level, metres] :
         {std::pair{-2, 300.f}, {0, 300.f}, {1, 500.f}, {3, 1000.f}, {4, 2000.f}, {9, 2000.f}})
        EXPECT_EQ(Options::PresetDistance(level), metres) << level;
    const TestGame game(WithGraphics());
    // Level 9 is stored as level 3 with its 1000 m, not with the 2000 m that PresetDistance gives
    // for it.
    Options::ApplyPreset(9);
    EXPECT_EQ(game->State().settings.drawDistanceM, 1000);
    EXPECT_EQ(Options::UiLevel(), 3);
}

TEST(GraphicsOptions, DistancesGoInStepsAndPhotoModeOverridesThem) {
    const TestGame game(WithGraphics());
    // Both 775 and 825 lie halfway between multiples of 50, at 15.5 and 16.5 steps, and both go to
    // the even 16, which is 800. Stored distances stay within 300 and 1000.
    for (const auto& [asked, stored] : {std::pair{775, 800}, {825, 800}, {2000, 1000}, {100, 300}}) {
        Options::SetDistance(asked);
        EXPECT_EQ(Options::DrawDistance(), stored);
    }
    // Photo mode reaches 3000 m, past the limit for stored distances. For -1 the result is 300,
    // which is both the least distance and the one stored last.
    for (const auto& [asked, used] : {std::pair{1234, 1250}, {5000, 3000}, {-1, 300}}) {
        Options::SetPhotoDistance(asked);
        EXPECT_EQ(Options::DrawDistance(), used);
    }
}

/// Where the rules clamp a saved value it is clamped; elsewhere it goes on as it stands, and the renderer keeps to what
/// it can do.
TEST(GraphicsOptions, ASaveOutOfRangeIsClampedOnlyWhereTheRulesSay) {
    TestGameOptions options = WithGraphics();
    options.save = [](GameState& state) {
        SettingsState& s = state.settings;
        // A quality that is none of the known values is read as level 2, not as the highest.
        s.graphicsQuality = s.gfxMsaa = s.gfxTextures = 9999;
        // 1e30 does not fit an int, so converting it before clamping would be undefined.
        s.gfxScale = s.drawDistanceM = s.detailLevel = s.gfxTreeDist = 1e30f;
    };
    const TestGame game(options);
    EXPECT_EQ(Options::UiLevel(), 2);
    EXPECT_EQ(Options::RenderScaleNow(), 1);
    EXPECT_EQ(Options::TreeDistance(), 1000);
    EXPECT_EQ(Options::MsaaNow(), 9999);
    EXPECT_EQ(Options::TextureLevel(), 9999);
}

/// The menus cap at 30 or 60, or not at all; a save may ask for no more than that.
TEST(GraphicsOptions, ASavedFrameCapIsHeldToWhatTheMenusOffer) {
    // Values inside the range stay as they are, 45 too. 0 means no cap and must not be raised to
    // 30.
    for (const auto& [saved, cap] : {std::pair{1, 30}, {29, 30}, {45, 45}, {60, 60}, {500, 60}, {0, 0}}) {
        TestGameOptions options = WithGraphics();
        options.save = [saved](GameState& state) { state.settings.gfxFps = saved; };
        const TestGame game(options);
        EXPECT_EQ(Options::FpsLimit(), cap) << saved;
        // The target of -1 is that of a computer, which the default facts describe; an uncapped
        // phone aims at 120.
        EXPECT_EQ(Screen::TargetFrameRate, cap > 0 ? cap : -1) << saved;
    }
}

}  // namespace
}  // namespace Railway::Game
