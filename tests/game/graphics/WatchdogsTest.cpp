/*
 * Feeds the watchdogs of a running game with made-up trouble, such as slow frames, low-memory
 * notices, killed launches and exceptions, and checks what they change and report. Time passes
 * through the frames a test runs, so a minute of play is simulated, not waited for. Results show
 * in the graphics options, in the events that game.Sent returns and in the launch marker on disk.
 * Restart quits the game in order, while Kill leaves the marker behind. The tests of reports and
 * texts need no running game.
 */
#include "GraphicsGame.h"
#include "engine/base/Workers.h"
#include "engine/render/Image.h"
#include "engine/render/Quality.h"
#include "engine/render/RenderTexture.h"
#include "engine/system/Device.h"
#include "engine/system/Files.h"
#include "game/core/GamePause.h"
#include "game/graphics/CrashWatch.h"
#include "game/graphics/FrameSamples.h"
#include "game/graphics/MemoryGuard.h"
#include "game/graphics/PerfMonitor.h"
#include "game/graphics/diagnostics/DiagnosticsTexts.h"
#include "game/graphics/diagnostics/MemoryReport.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace Railway::Game {
namespace {

using Options = GraphicsOptions;

bool Has(const std::string& text, std::string_view piece) {
    return text.find(piece) != text.npos;
}

/// Plays on a machine whose frame rate depends on the automatic factor.
void Play(float seconds, const std::function<float(float)>& fpsAt) {
    while (seconds > 0) {
        // The factor is read anew for each frame, so a step down already shortens the next one.
        // The loop ends with the frame that uses up the time, and may run over by part of that
        // frame.
        const float frame = 1 / fpsAt(Options::AutoScale());
        Scene::Current().RunFrame(frame);
        seconds -= frame;
    }
}

TEST(AutoResolution, StepsDownWhileItHelpsAndCreepsBackUp) {
    TestGame game(WithGraphics());
    // This gives 20 frames a second at full scale and 33 at 0.6. Each step helps but none is
    // enough, so the factor goes down until it meets its floor.
    Play(60, [](float scale) { return 20 / scale; });
    EXPECT_NEAR(Options::AutoScale(), 0.6f, 0.001f);
    ASSERT_EQ(game.Sent("auto_res").size(), 1u);
    EXPECT_TRUE(Has(game.Sent("auto_res")[0], "floor"));

    GamePause::Set(&game, true);
    // These fast seconds pass while the game is paused and must not count towards the way up, or
    // the 14 after them would already raise the factor.
    Play(30, [](float) { return 60; });
    GamePause::Set(&game, false);
    Play(14, [](float) { return 60; });
    EXPECT_NEAR(Options::AutoScale(), 0.6f, 0.001f);
    // Between 14 and 16 good seconds bring the factor up by 0.05, half the size of a step down.
    Play(2, [](float) { return 60; });
    EXPECT_NEAR(Options::AutoScale(), 0.65f, 0.001f);

    // An own scale of 0.85 times the factor of 0.65 would be about 0.55. Getting 0.85 itself shows
    // that the choice put the factor back to 1.
    Options::SetCustom([](SettingsState& s) { s.gfxScale = 0.85f; });
    game.Run(0.1f);
    EXPECT_EQ(Options::RenderScaleNow(), 0.85f);
}

TEST(AutoResolution, AStepThatGainsFourPerCentHelpedAndTheNextWaitsForItsCooldown) {
    TestGame game(WithGraphics());
    // The limits lie between the steps of 1, 0.9 and 0.8, so a small rounding error in the factor
    // cannot pick the wrong rate.
    const auto rate = [](float scale) { return scale > 0.95f ? 45 : scale > 0.85f ? 47 : 49; };
    Play(3.1f, rate);
    EXPECT_NEAR(Options::AutoScale(), 0.9f, 0.001f);
    Play(3, rate);  // 47 of 45 helped, though still slow: it is not undone, and the cooldown is not over
    EXPECT_NEAR(Options::AutoScale(), 0.9f, 0.001f);
    // The second step falls between 6 and 12 seconds into the run.
    Play(6, rate);
    EXPECT_NEAR(Options::AutoScale(), 0.8f, 0.001f);
    EXPECT_TRUE(game.Sent("auto_res").empty());
}

TEST(AutoResolution, GivesUpWhenPixelsAreNotTheCost) {
    TestGame game(WithGraphics());
    // The rate is the same at each scale, as when the processor and not the number of pixels holds
    // the frame up.
    const auto slow = [](float) { return 45; };
    Play(4, slow);
    EXPECT_NEAR(Options::AutoScale(), 0.9f, 0.001f);
    // 45 frames a second after the step against 45 before it is no gain, so the step is taken
    // back.
    Play(3, slow);
    EXPECT_NEAR(Options::AutoScale(), 1, 0.001f);
    // Two more slow minutes must not start another try, and the verdict is sent once.
    Play(120, slow);
    EXPECT_EQ(Options::AutoScale(), 1);
    ASSERT_EQ(game.Sent("auto_res").size(), 1u);
    EXPECT_TRUE(Has(game.Sent("auto_res")[0], "cpu_bound"));
}

TEST(MemoryGuard, TheFirstNoticeLowersTheSettingsAndHastyOnesAreDropped) {
    TestGame game(WithGraphics());
    Scene::Current().NotifyLowMemory();
    EXPECT_EQ(Options::DrawDistance(), 500);
    EXPECT_EQ(Quality::TextureMipLimit, 1);

    // Raised again by hand, so that a further lowering would show.
    Options::SetDistance(750);
    // The notice 10 s after the first is dropped and the one 25 s after it is reported, which
    // makes two events. Even the reported one leaves the 750 m alone.
    for (const float seconds : {10, 15}) {
        game.Run(seconds, 0.5f);
        Scene::Current().NotifyLowMemory();
    }
    EXPECT_EQ(game.Sent("low_memory").size(), 2u);
    // The restart shows that the lowered texture level was saved and not just applied.
    game.Restart();
    EXPECT_EQ(Options::DrawDistance(), 750);
    EXPECT_EQ(Options::TextureLevel(), 1);
}

TEST(MemoryGuard, ADistanceNeverSetIsLeftUnset) {
    TestGameOptions options = WithGraphics();
    // 0 stands for a distance never set, in whose place the preset's 1000 m are used. Storing a
    // lowered figure here would turn it into a set one.
    options.save = [](GameState& state) { state.settings.drawDistanceM = 0; };
    const TestGame game(options);
    Scene::Current().NotifyLowMemory();
    EXPECT_EQ(game->State().settings.drawDistanceM, 0);
    EXPECT_EQ(Options::DrawDistance(), 1000);
    EXPECT_EQ(Quality::TextureMipLimit, 1) << "the settings are applied again all the same";
}

TEST(MemoryGuard, CleansUpThreeSecondsAfterEveryLoad) {
    TestGame game;
    ASSERT_TRUE(RailwayGame::IsReady());
    // Stops just short of the three seconds; the next run goes just past them.
    game.Run(2.9f, 0.1f);
    EXPECT_EQ(MemoryGuard::Collections(), 0);
    game.Run(0.2f, 0.1f);
    EXPECT_EQ(MemoryGuard::Collections(), 1);
    // Starting over loads the game again, so the wait begins anew and the total goes from 1 to 2.
    game->ResetProgress();
    game.Run(3.1f, 0.1f);
    EXPECT_EQ(MemoryGuard::Collections(), 2);
}

TEST(LongFrameMonitor, ReportsTenButNotAReturnFromTheBackground) {
    TestGame game;
    // False tells of the return to the foreground. The 30 s frame after it stands for time spent
    // away, not for a stutter.
    Scene::Current().NotifyPause(false);
    Scene::Current().RunFrame(30);
    game.Run(0.1f);
    EXPECT_TRUE(game.Sent("long_frame").empty());
    // Eleven long frames, one more than the reports allowed.
    for (int i = 0; i < 11; ++i) Scene::Current().RunFrame(1.2f);
    ASSERT_EQ(game.Sent("long_frame").size(), 10u);
    EXPECT_TRUE(Has(game.Sent("long_frame")[0], "\"ms\":1200"));
}

/// The launch marker, once the writer has put it in place; none when there is none.
std::optional<std::string> Marker() {
    // A worker writes the marker, so a read without this wait could find the old text or no file.
    Workers::WaitUntilIdle();
    return Files::ReadIfExists(Paths::User("launch.txt"));
}

TEST(CrashWatch, TwoKilledLaunchesLeadToSafeModeAndAGoodOneEndsIt) {
    TestGame game(WithGraphics());
    game.Restart();  // Quitting early is no failure.
    // The fields are the stage, 1 or 0 for being in the background or not, and the count of
    // failures.
    EXPECT_EQ(Marker(), "world|0|0");
    // The first kill is forgiven; the second in a row brings safe mode and the minimal settings.
    for (const bool safe : {false, true}) {
        game.Kill();
        game.Start();
        EXPECT_EQ(CrashWatch::SafeMode(), safe);
        EXPECT_EQ(Options::Minimal(), safe);
    }
    EXPECT_EQ(game.Sent("safe_mode").size(), 1u);

    // After 16 s the launch is proven and its marker removed, so the kill that follows is not a
    // failed launch.
    game.Run(16, 0.5f);
    EXPECT_EQ(Marker(), std::nullopt);
    game.Kill();
    game.Start();
    EXPECT_FALSE(CrashWatch::SafeMode());
}

TEST(CrashWatch, TheMarkerFollowsTheBackgroundUntilTheLaunchIsProven) {
    TestGame game(WithGraphics());
    Scene::Current().NotifyPause(true);
    EXPECT_EQ(Marker(), "world|1|0");
    Scene::Current().NotifyPause(false);
    EXPECT_EQ(Marker(), "world|0|0");

    game.Run(16, 0.5f);
    ASSERT_EQ(Marker(), std::nullopt);
    // The marker is gone for good in this launch. If a pause wrote it again, a later kill would
    // look like a failed launch.
    Scene::Current().NotifyPause(true);
    Scene::Current().NotifyPause(false);
    EXPECT_EQ(Marker(), std::nullopt);
}

TEST(CrashWatch, ALinkInPlaceOfTheMarkerIsNeitherReadNorWrittenThrough) {
    TestGame game(WithGraphics());
    game.Kill();
    const TemporaryFolder elsewhere;
    const std::string marker = Paths::User("launch.txt"), target = Paths::Join(elsewhere.Path(), "notes");
    Files::Write(target, "save|0|5");  // followed, it would put the game in safe mode
    // The killed game left its marker here, and symlink fails when the path already exists.
    Files::Remove(marker);
    ASSERT_EQ(symlink(target.c_str(), marker.c_str()), 0);

    game.Start();
    EXPECT_FALSE(CrashWatch::SafeMode());
    EXPECT_TRUE(game.Sent("startup_fail").empty());
    // The marker has the new launch's text while the target keeps its own, so the link was
    // replaced and not followed.
    EXPECT_EQ(Marker(), "world|0|0");
    EXPECT_EQ(Files::Read(target), "save|0|5");
}

TEST(CrashWatch, TheLastMarkerIsReadAsItStands) {
    TestGame game(WithGraphics());
    // A kill in the foreground adds one to whatever number is found: -3 gives -2 and 4 gives 5. A
    // count that is no number, here with the background flag set, ends as 0, and an empty stage is
    // told as a question mark.
    for (const auto& [marker, told] : {std::pair{"save|0|-3", R"({"stage":"save","bg":"no","fails":-2,)"},
                                       {"scene|1|x", R"({"stage":"scene","bg":"yes","fails":0,)"},
                                       {"|0|4", R"({"stage":"?","bg":"no","fails":5,)"}}) {
        // The game is ended first, so that the marker is put in place while none is running.
        game.Kill();
        Files::Write(Paths::User("launch.txt"), marker);
        game.Start();
        ASSERT_FALSE(game.Sent("startup_fail").empty());
        EXPECT_TRUE(game.Sent("startup_fail").back().starts_with(told)) << game.Sent("startup_fail").back();
    }
}

TEST(CrashWatch, ReportsEachExceptionOnceAndTenAtMost) {
    TestGame game;
    // Twelve different texts are logged twice each. The repeat adds no report, and the last two
    // texts find the limit of ten reached.
    for (int i = 0; i < 12; ++i) {
        Log::Exception(std::runtime_error(std::to_string(i)));
        Log::Exception(std::runtime_error(std::to_string(i)));
        game.Run(0.04f);
        EXPECT_EQ(game.Sent("exception").size(), std::min(i + 1, 10));
    }
}

TEST(MemoryReport, AddsUpByKindFamilyAndCopy) {
    using enum MemoryReport::Kind;
    constexpr std::int64_t Mb = 1 << 20;
    const Scene scene;
    const MemoryReport report({{Mesh, "Rock_A", "", 3 * Mb, 1500, true},
                               {Mesh, "Rock 2", "", 1 * Mb, 600},
                               {Texture, "Bark", "", 4 * Mb},
                               {Texture, "Bark", "", 4 * Mb},
                               {Material, "", "", 60'000},
                               {Material, "", "", 60'000}});
    // Kinds are listed by size, largest first. The materials come to 120,000 bytes, which rounds
    // to 0 MB.
    EXPECT_EQ(report.Summary(), "Текстура 8 МБ · Меш 4 МБ · Материал 0 МБ");
    const std::string text = report.Text();
    EXPECT_TRUE(Has(text, "Всего ресурсов: 12 МБ")) << text;
    // Rock_A and Rock 2 lose their endings and form one family of 3 + 1 = 4 MB. Their 1500 + 600 =
    // 2100 vertices are shown as 2 thousand, and the R/W part counts just the mesh with the flag
    // set.
    EXPECT_TRUE(Has(text, "4.0 МБ     2 шт.       2 тыс.верш.  R/W 1 (3.0 МБ)  Rock\n")) << text;
    // Rows of one kind, name and size are copies. The two materials match as well, but they are
    // nameless and not listed.
    EXPECT_TRUE(text.ends_with("МБ):\n  Текстура|Bark|4194304 — 2 шт., 8.0 МБ\n")) << text;

    // Read by a person, so in the device's way with numbers.
    Device::Facts.numbers.decimalSeparator = ",";
    // The text is built at each call, so the same report follows the new separator.
    EXPECT_TRUE(report.Text().ends_with("МБ):\n  Текстура|Bark|4194304 — 2 шт., 8,0 МБ\n"));
    // No OnDevice restores the facts here, and a comma left in them would reach later tests.
    Device::Facts = {};
}

TEST(MemoryReport, EstimatesOnlyTheTexturesThatHoldNothingYetAndStarsThem) {
    using Info = GraphicsAssetInfo;
    using enum GraphicsAssetKind;
    // Every mip level of a plain texture, one level of a camera's target whatever its chain.
    for (const auto& [texture, bytes] :
         {std::pair{Info{.width = 1024, .height = 1024, .mipCount = 11, .pixelBytes = 4}, 5'592'404},
          {Info{.width = 8, .height = 2, .mipCount = 4, .pixelBytes = 1}, 16 + 4 + 2 + 1},
          {Info{.kind = RenderTexture, .width = 256, .height = 256, .mipCount = 9, .pixelBytes = 4}, 262'144}})
        EXPECT_EQ(MemoryReport::EstimateTexture(texture), bytes) << texture.width;

    const Scene scene;
    const auto target = Engine::RenderTexture::Create("Preview target", 256, 256);
    const auto pixels = Texture::Create("Painted", Image(64, 64));
    std::vector<MemoryReport::Row> rows;
    // The scan may find other textures too, so just the two made here are kept.
    for (MemoryReport::Row& row : MemoryReport::Scan(MemoryReport::Kind::Texture))
        if (row.name == "Preview target" || row.name == "Painted") rows.push_back(row);
    ASSERT_EQ(rows.size(), 2u);
    const std::string text = MemoryReport(rows).Text();
    // 262,144 bytes are 0.25 MB, shown as 0.3. The star marks an estimate, and the painted texture
    // has none.
    EXPECT_TRUE(Has(text, "    0.3 МБ* Текстура  Preview target")) << text;
    EXPECT_TRUE(Has(text, " МБ  Текстура  Painted")) << text;
}

TEST(DiagnosticsTexts, TheOverlaysFiguresAreWrittenAsTheDeviceWritesNumbers) {
    FrameSamples frames(10);
    for (int i = 0; i < 10; ++i) frames.Add(0.016f);
    Device::Facts.numbers.decimalSeparator = ",";
    const std::string text = DiagnosticsTexts::Stats(frames, {});
    EXPECT_TRUE(Has(text, "кадр 16,0 мс")) << text;
    EXPECT_TRUE(Has(DiagnosticsTexts::SettingsLine(), "масштаб 1,00")) << DiagnosticsTexts::SettingsLine();
    Device::Facts = {};
}

TEST(DiagnosticsTexts, NamesOutOfRangeAreTheHighPresetOrTheStrongTier) {
    const struct {
        int level;
        std::string overlay, analytics;
    } presets[] = {{0, "Минимальная", "minimal"},
                   {3, "Высокая", "high"},
                   {4, "Ультра", "ultra"},
                   {7, "Высокая", "high"},
                   {-1, "Высокая", "high"}};
    // Level 4 has a name although no preset is stored as it, while 7 and -1 fall back to High.
    for (const auto& [level, overlay, analytics] : presets) {
        EXPECT_EQ(DiagnosticsTexts::PresetName(level), overlay) << level;
        EXPECT_EQ(PerfMonitor::PresetName(level), analytics) << level;
    }
    // Tiers are not numbered like presets: 3 is the minimal tier, but 0 is the minimal preset.
    EXPECT_STREQ(PerfMonitor::TierName(3), "minimal");
    EXPECT_STREQ(PerfMonitor::TierName(4), "strong");
    EXPECT_STREQ(PerfMonitor::TierName(-1), "strong");
    EXPECT_EQ(DiagnosticsTexts::RenderCounter("Vertices Count"), -1);
}

TEST(DiagnosticsTexts, AReportIsSaidToBeCopiedOnlyWhenTheClipboardTookIt) {
    const struct {
        bool copied;
        std::string path, said;
    } cases[] = {
        {true, "/data/mem.txt", "Отчёт скопирован в буфер обмена и записан в /data/mem.txt."},
        {true, "", "Отчёт скопирован в буфер обмена."},
        {false, "/data/mem.txt", "Отчёт записан в /data/mem.txt."},
        {false, "", "Отчёт только в журнале."},
    };
    // An empty path means that no file was written.
    for (const auto& [copied, path, said] : cases) {
        const std::string text = DiagnosticsTexts::Delivered("Отчёт", "", copied, path);
        // The brackets on both sides make the sentence match as a whole, so a longer or shorter
        // one does not pass.
        EXPECT_TRUE(Has(text, ">" + said + "<")) << text;
        // The warning colour is kept for a report that reached neither the clipboard nor a file.
        EXPECT_EQ(Has(text, "#ff9a8a"), !copied && path.empty()) << text;
    }
}

}  // namespace
}  // namespace Railway::Game
