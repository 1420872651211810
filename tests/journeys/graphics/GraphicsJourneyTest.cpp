/*
 * Drives the graphics settings screen, the low frame rate offer, the diagnostic overlay and the
 * benchmark in a running game, and checks their effect on the engine's settings, the frame's cost
 * and the texts shown. A shared fixture launches the game past the lesson and clears the depot
 * before a test begins. Some tests run the scene with a frame time of their own, so that rates and
 * averages are known beforehand. Two more only take pictures, and are skipped unless a folder is
 * named: they take over the camera, pose it, let the world settle and save the screen.
 */
#include "engine/canvas/CanvasQuery.h"
#include "engine/canvas/Ui.h"
#include "engine/canvas/UiControl.h"
#include "engine/render/Camera.h"
#include "engine/render/Quality.h"
#include "engine/render/Terrain.h"
#include "engine/system/Clipboard.h"
#include "engine/system/Files.h"
#include "engine/system/Screen.h"
#include "game/core/Analytics.h"
#include "game/core/GameCatalog.h"
#include "game/core/GamePause.h"
#include "game/core/GameState.h"
#include "game/core/GroundHeight.h"
#include "game/core/RailwayGame.h"
#include "game/economy/Fleet.h"
#include "game/economy/GarageService.h"
#include "game/graphics/GraphicsMaster.h"
#include "game/graphics/GraphicsOptions.h"
#include "game/graphics/PerfMonitor.h"
#include "game/graphics/ScreenTakeover.h"
#include "game/graphics/WorldDiagnostics.h"
#include "game/graphics/diagnostics/BenchmarkRoute.h"
#include "game/localisation/Loc.h"
#include "game/track/CargoStation.h"
#include "game/track/RuntimeMaterials.h"
#include "game/traffic/CityTram.h"
#include "game/trains/LocomotiveController.h"
#include "game/trains/TrainSpawner.h"
#include "game/ui/kit/UiKit.h"
#include "game/ui/screens/MenuWindows.h"
#include "game/ui/screens/RailwayUI.h"
#include "game/world/FieldMachines.h"
#include "game/world/SpotterGroup.h"
#include "game/world/Spotters.h"
#include "game/world/TimeOfDay.h"
#include "game/world/TreeInstancer.h"
#include "game/world/Weather.h"
#include "game/world/WorldLife.h"
#include "playtest/Playtest.h"
#include "playtest/SpotTour.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>

namespace Railway::Game {
namespace {

/// A player who is past the lesson, standing in the depot with nothing on top of it.
class GraphicsJourney : public testing::Test {
protected:
    // The launch belongs to the member `game`, which is built before this body runs, although it
    // is declared last.
    GraphicsJourney() { ClearTheDepot(); }

    static void BuildScene() {
        // The handler is added before the scene is built, so that it is in place when the game
        // reports that it is ready.
        RailwayGame::Ready.Add([] {
            RailwayGame::Instance->State().tutorial.done = true;
            RailwayGame::Instance->State().settings.showHints = false;
        });
        Content::BuildScene();
    }

    // Waits for the daily window to come up before asking about it, since it does not appear in
    // every run of the game.
    void ClearTheDepot() {
        game.Wait(4);
        if (RailwayUI::Instance->Windows().DailyWindowOpen()) game.TapObject("Close");
        game.Wait(1);
    }

    /// Scrolls a control of the graphics screen into view.
    static const UiRect& Reveal(const std::string& control) {
        // The graphics screen must be open, and `control` is a path below the list's content, such
        // as "Msaa/0"; what is found is dereferenced directly.
        Object& viewport = *Scene::FindObject("Graphics master UI")->Find("SafeArea/Panel/Viewport");
        const UiRect& rect = *viewport.Find("Content/" + control)->Get<UiRect>();
        viewport.Get<UiScrollView>()->Reveal(rect);
        return rect;
    }

    /// At a share of its width.
    void Tap(const std::string& control, float along = 0.5f) {
        // The rectangle is read after the scrolling, which may have moved it. On a slider the
        // share chooses the value: with x = 200 and a width of 300, 0.02 taps at 206.
        const Rect box = Reveal(control).ScreenRect();
        game.TapAt({box.x + box.width * along, Screen::Height() - box.Center().y});
    }

    static void ExpectTidyTexts() {
        // Adds a failure for each fault and goes on, so one run names them all.
        for (const CanvasQuery::TextFault& fault : CanvasQuery::Faults()) ADD_FAILURE() << fault.Describe();
    }

    /// Saves the screen when $DOVRANA_PICTURES names a folder.
    void Picture(const std::string& name) {
        if (const char* folder = std::getenv("DOVRANA_PICTURES")) game.Shot(Paths::Join(folder, name + ".png"));
    }

    Playtest game{{.launch = {.width = 1280, .height = 720}, .buildScene = BuildScene}};
};

TEST_F(GraphicsJourney, EveryRowOfTheScreenChangesTheFrame) {
    // Kept for the end of the test, where closing the screen must bring back this same camera.
    const Camera* depotCamera = Camera::OnScreen();
    GraphicsMaster::Open(false);
    EXPECT_TRUE(GamePause::IsPaused());
    std::int64_t triangles = 0;
    for (const char* preset : {"Minimal", "Low", "Medium", "High"}) {
        game.Tap(preset);
        game.Wait(1);
        // Holds the count of the preset before, and 0 for the first, so the four presets must rise
        // strictly in cost.
        const std::int64_t before = std::exchange(triangles, game.Stats().triangles);
        EXPECT_GT(triangles, before) << preset;
        Picture(preset);
    }

    // Close to the left end, which is the lowest scale of 50%. It also departs from the preset, so
    // the settings now count as custom.
    Tap("Scale/Slider", 0.02f);
    EXPECT_EQ(Quality::Pipeline.renderScale, 0.5f);
    EXPECT_TRUE(game.Shows("Custom settings"));
    Tap("Textures/2");
    EXPECT_EQ(Quality::TextureMipLimit, 2);
    Tap("Msaa/0");
    // Multisampling that is switched off reads as one sample, not as zero.
    EXPECT_EQ(Quality::Pipeline.msaa, 1);
    Tap("Hdr/0");
    EXPECT_FALSE(Quality::Pipeline.hdr);
    Tap("Post/0");
    EXPECT_FALSE(Camera::OnScreen()->postProcessing);
    Tap("Grass/0");
    EXPECT_EQ(Terrain::Active().front()->grassDistance, 0);
    Tap("FrameRate/0");
    EXPECT_EQ(Screen::TargetFrameRate, 30);

    // The camera is held still, so that only the setting can account for a cheaper frame.
    Scene::Find<GraphicsMaster>()->SetEnabled(false);
    for (const char* control : {"Shadows/0", "Trees/Slider", "Detail/Slider", "Distance/Slider"}) {
        // Measured anew for each control, as the settings lowered before it stay lowered. Each has
        // to save triangles on top of the others.
        const std::int64_t before = game.Stats().triangles;
        Tap(control, 0.03f);
        EXPECT_LT(game.Stats().triangles, before) << control;
    }
    ExpectTidyTexts();

    game.Tap("Done");
    EXPECT_FALSE(GamePause::IsPaused());
    EXPECT_EQ(Camera::OnScreen(), depotCamera);
    EXPECT_FALSE(game.Texts().empty());
    EXPECT_TRUE(RailwayGame::Instance->State().settings.graphicsMasterSeen);
}

TEST_F(GraphicsJourney, APopupThatComesUpOverTheScreenIsHiddenWithinHalfASecondAndBackOnClose) {
    GraphicsMaster::Open(false);
    game.Wait(0.3);
    // Created while the screen is already open, so only a check that is repeated can find it.
    const Canvas& popup = UiKit::CreateCanvas("Popup", 1200);
    // The half second that is promised, and a little more.
    game.Wait(0.55);
    EXPECT_FALSE(popup.IsEnabled());
    game.Tap("Done");
    // Closing has to give back what the screen had hidden, including a popup that came after the
    // opening.
    EXPECT_TRUE(popup.IsEnabled());
}

TEST_F(GraphicsJourney, SlidersStandAtWhatIsInForceAfterAMove) {
    const SettingsState& settings = RailwayGame::Instance->State().settings;
    const auto slider = [](const std::string& row) {
        return Scene::FindObject("Graphics master UI")->Find("SafeArea/Panel/Viewport/Content/" + row + "/Slider");
    };
    GraphicsMaster::Open(false);

    // The handle's area stands for 50 to 100%, so this aims at 73%, which is 0.46 of the way. The
    // slider settles on 75, and the setting, the handle and the label must all agree on that and
    // not on the place of the tap.
    Tap("Scale/Slider/Handle Slide Area", (73 - 50) / 50.f);
    EXPECT_FLOAT_EQ(settings.gfxScale, 0.75f);
    EXPECT_NEAR(slider("Scale")->Get<UiSlider>()->Value(), 75, 0.01);
    EXPECT_TRUE(game.Shows("Render resolution: 75%"));
    EXPECT_TRUE(game.Shows("Custom settings"));

    // At the end the trees follow the draw distance, and the end moves with it.
    Tap("Trees/Slider/Handle Slide Area", 0.995f);
    // -1 stands for following the draw distance, in place of a distance of its own.
    EXPECT_EQ(settings.gfxTreeDist, -1);
    Tap("Distance/Slider/Handle Slide Area", 0.01f);
    const auto& trees = *slider("Trees")->Get<UiSlider>();
    // The draw distance has just been cut to near its least. The trees' slider must show the new
    // distance and still stand at its right end, since its range has shrunk too.
    EXPECT_EQ(trees.Value(), GraphicsOptions::SettingsDistance());
    EXPECT_EQ(trees.handle->AnchorMin().x, 1);

    // A preset replaces the changes made by hand, and the sliders must move to its values.
    Tap("Preset/3");
    EXPECT_FALSE(game.Shows("Custom settings"));
    EXPECT_NEAR(slider("Scale")->Get<UiSlider>()->Value(), GraphicsOptions::RenderScaleNow() * 100, 0.01);
}

TEST_F(GraphicsJourney, TheScreenKeepsTheLanguageOfItsFirstOpeningAndEscapeClosesItsHelpFirst) {
    Loc::SetLanguage("ru");
    GraphicsMaster::Open(false);
    game.Wait(1);
    ExpectTidyTexts();
    Picture("russian");
    // Scrolls down to the frame rate, so that the texts further down are checked and photographed
    // too.
    Tap("FrameRate/0");
    ExpectTidyTexts();
    Picture("russian-end");
    game.Tap("?");
    game.Wait(0.6);
    Picture("help");
    // The first press may close only the help page; the second closes the screen itself.
    game.Press(Key::Escape);
    EXPECT_TRUE(GraphicsMaster::IsOpen());
    game.Press(Key::Escape);
    EXPECT_FALSE(GraphicsMaster::IsOpen());

    // Headers, choices and options are written once; the slider labels and notes on every refresh.
    const std::string presets = Loc::T("gm.presets"), minimal = Loc::T("ui.settings.gfx_min");
    Loc::SetLanguage("en");
    GraphicsMaster::Open(false);
    // Back to the top of the list, where the headings and presets are compared with the Russian
    // texts kept from before the change of language.
    Reveal("Header");
    game.Wait(1);
    EXPECT_TRUE(game.Shows(presets));
    EXPECT_TRUE(game.Shows(minimal));
    // The English heading must be missing even though the language is English now, while the
    // slider labels below have followed it.
    EXPECT_FALSE(game.Shows("Presets"));
    EXPECT_TRUE(game.Shows("Draw distance: "));
    EXPECT_TRUE(game.Shows("Optimal frame rate"));
}

TEST_F(GraphicsJourney, ASlowDriveLeadsToTheOfferInTheDepot) {
    RailwayUI::Instance->OnDepart();
    game.Until([] { return RailwayUI::IsDrivingScreen(); }, 20);
    constexpr int Fps = 8;
    // The frame time is handed in, so the rate is 8 whatever the machine manages. The 135 seconds
    // cover the warm-up of 10, two windows of a minute, and 5 to spare.
    for (int frame = 0; frame < 135 * Fps; ++frame) Scene::Current().RunFrame(1.f / Fps, Graphics::SkipFrame);
    // The slow drive has been measured by now, but the offer must not come up in the cab.
    EXPECT_FALSE(PerfMonitor::OfferOpen());

    RailwayUI::Instance->OnToDepot();
    ClearTheDepot();
    game.Until("about 8 frames per second", 10);
    Picture("offer");
    game.Tap("Open the settings master");
    // The drive was on High, level 3; accepting the offer goes one level down and opens the
    // settings.
    EXPECT_EQ(GraphicsOptions::UiLevel(), 2);
    EXPECT_TRUE(GraphicsMaster::IsOpen());
    EXPECT_TRUE(RailwayGame::Instance->State().settings.lowFpsOfferDone);
}

/// Keeps the analytics events of the test, by name.
class SentEvents final : public AnalyticsSdk {
public:
    SentEvents() {
        // The deleter does nothing, because the object belongs to the test's stack and the shared
        // pointer must not free it.
        Analytics::Sdk = std::shared_ptr<AnalyticsSdk>(this, [](AnalyticsSdk*) {});
    }
    // Takes the pointer back before the object is gone, as nothing else keeps it alive.
    ~SentEvents() override { Analytics::Sdk = nullptr; }

    std::string Name() const override { return "Test"; }
    void Activate(const Configuration&) override {}
    // Reports of one name stay in the order in which they came, so a test can ask for the first or
    // the last.
    void Report(const std::string& name, const std::string& json) override { sent[name].push_back(json); }

    std::map<std::string, std::vector<std::string>> sent;
};

TEST_F(GraphicsJourney, TheOfferIsDecidedOnTheFirstTwoWindowsTogetherAndOnlyTheFirstIsReported) {
    SentEvents events;
    RailwayUI::Instance->OnDepart();
    game.Until([] { return RailwayUI::IsDrivingScreen(); }, 20);
    // A warm-up of 10 s, then a minute at 50 frames a second and one at 20: 35 on average, below 42 of 60.
    for (const auto& [fps, seconds] : {std::pair{50, 70}, {20, 61}})
        for (int frame = 0; frame < fps * seconds; ++frame) Scene::Current().RunFrame(1.f / fps, Graphics::SkipFrame);

    // Two windows have passed but only one report may have been sent, and its 50 shows that it was
    // the first.
    ASSERT_EQ(events.sent["perf"].size(), 1u);
    const std::string& perf = events.sent["perf"][0];
    EXPECT_TRUE(perf.find("\"fps\":50,") != std::string::npos) << perf;
    // No Android debug interface here to tell the first two; the game's code shares the engine's heap.
    EXPECT_TRUE(
        std::regex_search(perf, std::regex(R"(^\{"mem_pss":0,"mem_native_heap":0,"mem_engine_alloc":([1-9]\d*),)"
                                           R"("mem_engine_reserved":([1-9]\d*),"mem_script_used":\1,)"
                                           R"("mem_script_heap":\2,"mem_gfx":\d+,)")))
        << perf;
    EXPECT_TRUE(perf.find(R"("platform":"Linux","store":"GooglePlay")") != std::string::npos) << perf;
    ASSERT_EQ(events.sent["lowfps_detected"].size(), 1u);
    // 35 is the mean of both windows; the second alone would have given 20.
    EXPECT_TRUE(events.sent["lowfps_detected"][0].starts_with("{\"fps\":35,")) << events.sent["lowfps_detected"][0];

    RailwayUI::Instance->OnToDepot();
    ClearTheDepot();
    game.Until("about 35 frames per second", 10);
    game.Tap("Keep current settings");
    EXPECT_EQ(GraphicsOptions::UiLevel(), 3);
    EXPECT_FALSE(GraphicsMaster::IsOpen());
    EXPECT_TRUE(RailwayGame::Instance->State().settings.lowFpsOfferDone);
    // Declining is reported as well, with the same level before and after.
    EXPECT_TRUE(events.sent["lowfps_offer"].back().find("\"from\":\"high\",\"to\":\"high\"") != std::string::npos)
        << events.sent["lowfps_offer"].back();
}

TEST_F(GraphicsJourney, TheOverlayWritesItsReports) {
    game.Stats();
    game.Press(Key::F3);
    game.Tap("Память подробно");
    // A frame that only waits, then the eight kinds a frame each, then the report.
    int frames = 0;
    // The limit of 20 only keeps a report that never comes from hanging the test; the count itself
    // is checked below.
    for (; frames < 20 && !game.Shows("Память: отчёт скопирован"); ++frames) game.Step();
    EXPECT_EQ(frames, 10);
    const std::string report = Files::Read(Paths::User("mem.txt"));
    // The file ends each report with an empty line, which the clipboard does not get.
    EXPECT_EQ(report, Clipboard::Text() + "\n\n");
    EXPECT_TRUE(std::regex_search(report, std::regex("\nДвижок: занято \\d+ МБ, зарезервировано \\d+ МБ, "
                                                     "скрипты \\(C\\+\\+ куча\\) \\d+ из \\d+ МБ, графический "
                                                     "драйвер \\d+ МБ\nСчётчики:")))
        << report;
    for (const char* kind : {"\n  Текстура ", "\n  Меш ", "\n  Шрифт ", "\n  Шейдер ", "\n  Материал "})
        EXPECT_NE(report.find(kind), std::string::npos) << kind;
    for (const char* counter : {"Batches ", "SetPass ", "Draw ", "Треуг. ", "Тени "}) {
        EXPECT_TRUE(game.Shows(counter)) << counter;
        // A counter that is shown must also have a figure, and not a dash in its place.
        EXPECT_FALSE(game.Shows(std::string(counter) + "—")) << counter;
    }
    Picture("overlay");

    game.Tap("Тест ~9 мин");
    game.Until("круг 1/3, точка 1/24", 1);
    // The depot still turns its camera about the train, and the benchmark's camera is now the main one.
    game.Step();
    const BenchmarkSpot first = BenchmarkRoute::FindSpots().front();
    // The benchmark's camera has to stand at the first spot after a further frame, unmoved by the
    // depot.
    EXPECT_LT(Distance(Camera::OnScreen()->Owner().Position(), first.pos), 0.01f);
    game.Press(Key::Escape);
    EXPECT_TRUE(game.Shows("Тест прерван."));
    // A run that is broken off must leave no report behind.
    EXPECT_FALSE(Files::Exists(Paths::User("bench.txt")));

    game.Tap("Тест ~3 мин");
    // The limit on the frame rate is lifted for the run, and the last check of this test sees that
    // it is put back to 60.
    EXPECT_EQ(Screen::TargetFrameRate, -1);
    // Up to 2000 frames of 0.125 s make 250 seconds of play, enough for a run of about three
    // minutes. With that frame time the average must come out as 8 at all the places.
    for (int frame = 0; frame < 2000 && WorldDiagnostics::Benchmarking(); ++frame)
        Scene::Current().RunFrame(0.125f, Graphics::SkipFrame);
    EXPECT_TRUE(
        game.Shows("Город 8 · Вокзал 8 · Горловина 8 · Озёрное 8 · Деревня 8 · Предприятие 8 · Лес 8 · Перегон 8"));
    EXPECT_TRUE(Files::Read(Paths::User("bench.txt")).find("Круг 1: средний FPS 8,") != std::string::npos);
    EXPECT_EQ(Screen::TargetFrameRate, 60);
}

/// A terrain that draws no trees of its own (they are instanced and there is no grass) is switched on by the first
/// press, and the second leaves every terrain as it was.
TEST_F(GraphicsJourney, TheTreesSwitchTurnsOverEachTerrainAndTheInstancedTreesFollowTheLast) {
    const std::vector<Terrain*> terrains = Terrain::Active();
    ASSERT_FALSE(terrains.empty());
    // Makes the last terrain differ from any that draws its trees, so a switch that set all of
    // them alike would be noticed.
    terrains.back()->drawTreesAndFoliage = false;
    std::vector<bool> before;
    for (const Terrain* terrain : terrains) before.push_back(terrain->drawTreesAndFoliage);
    game.Press(Key::F3);
    for (const bool pressedOnce : {true, false}) {
        game.Tap("Деревья вкл/выкл");
        for (size_t i = 0; i < terrains.size(); ++i)
            EXPECT_EQ(terrains[i]->drawTreesAndFoliage, before[i] != pressedOnce) << i;
        // The instanced trees go by the last terrain: shown after the first press, when it draws,
        // and hidden after the second.
        EXPECT_EQ(TreeInstancer::Hidden, !pressedOnce);
        EXPECT_TRUE(game.Shows(pressedOnce ? "Деревья и трава рельефа — показаны." : "Деревья и трава рельефа скрыты"));
    }
}

TEST_F(GraphicsJourney, EveryBenchmarkSpotKeepsToItsBudget) {
    const struct { int preset, drawCalls, triangles; } budgets[] = {{3, 420, 400'000}, {0, 200, 130'000}};
    // A long run looks round in twice as many directions, and so may find a dearer view.
    const int headings = Playtest::LongRuns() ? 8 : 4;
    for (const auto& budget : budgets) {
        GraphicsOptions::ApplyPreset(budget.preset);
        // Has to follow the preset, which would otherwise put its own setting back.
        GraphicsOptions::SetCustom([](SettingsState& s) { s.gfxMsaa = 1; });  // It costs only time.
        for (const SpotWorst& worst : LookRoundTheSpots(game, headings, 0.2)) {
            const std::string where = worst.spot.id + " on preset " + std::to_string(budget.preset);
            std::cout << where << ": " << worst.drawCalls << " calls, " << worst.triangles << " triangles\n";
            // Does not stop the test, so one run lists all the spots that are over the budget.
            EXPECT_LE(worst.drawCalls, budget.drawCalls) << where;
            EXPECT_LE(worst.triangles, budget.triangles) << where;
        }
    }
}

/// The living world's pictures: a tram in the morning rush, a harvest, spotters, rain, fog and the city at night.
TEST_F(GraphicsJourney, TheLivingWorldIsPhotographedOnRequest) {
    const char* folder = std::getenv("DOVRANA_PICTURES");
    if (!folder) GTEST_SKIP() << "DOVRANA_PICTURES names no folder";
    RailwayGame::Instance->State().profile.level = 10;  // the first level knows only clear days
    ScreenTakeover view(*RailwayGame::Instance, "Camera", Camera::OnScreen(), 1);
    GraphicsOptions::ApplyPreset(3);
    Weather::Instance->transition = 1;  // seconds, for each spell to show at once
    // Poses the camera, lets the world run for `settle` seconds and takes the picture. An empty
    // name only moves the camera there and waits.
    const auto look = [&](Vec3 eye, Vec3 target, float settle, const std::string& name) {
        view.CameraObject().SetPose(eye, LookRotation(target - eye));
        // Repeated for each view, since a canvas may have come up since the last one.
        view.HideCanvases();
        game.Wait(settle);
        if (name.empty()) return;
        Picture(name);
        EXPECT_TRUE(Files::Exists(Paths::Join(folder, name + ".png"))) << name;
    };
    // From above the pavement, behind and beside the first tram. The traffic gathers round the camera meanwhile.
    const auto street = [&](float settle, const std::string& name) {
        const Object& tram = *Scene::Find<CityTram>()->trams.front().sections.front();
        const auto behind = [&](float wait, const std::string& shot) {
            look(tram.TransformPoint({-5, 6, -32}), tram.TransformPoint({0, 1, 12}), wait, shot);
        };
        // The tram drives on during the long wait, so the camera is placed behind it again just
        // before the picture is taken.
        behind(settle, {});
        behind(0.1f, name);
    };

    TimeOfDay::Set(TimeOfDay::Morning);
    street(30, "life-tram");

    const FieldMachines& machines = *Scene::Find<FieldMachines>();
    const auto wheat = std::ranges::find(machines.kinds, FieldMachines::Wheat);
    ASSERT_NE(wheat, machines.kinds.end());
    // The fields lie in the same order as the kinds, so the index of wheat serves for both. The
    // area holds two opposite corners: (100, 200, 160, 280) has its middle at x = 130 and z = 240.
    const Vec4 area = machines.fields.at(wheat - machines.kinds.begin());
    Vec3 field{(area.x + area.z) / 2, 0, (area.y + area.w) / 2};
    // The height is looked up from 500 above the field, because the middle was worked out without
    // one.
    field.y = GroundHeight::At(field + Axis::Up * 500.f, 0);
    // The camera is brought over the field first and the machines get five seconds to appear,
    // before the combine and tractor are looked for.
    view.CameraObject().SetPosition(field + Axis::Up * 30.f);
    game.Wait(5);
    const Object* combine = machines.Owner().Find("Combine");
    ASSERT_TRUE(combine);
    look(combine->TransformPoint({-14, 6, 14}), combine->Position(), 0, "life-harvest");
    const auto tractor = std::ranges::find_if(
        machines.Owner().Children(), [](const Object* child) { return child->name == "Tractor" && child->IsActive(); });
    ASSERT_NE(tractor, machines.Owner().Children().end());
    look((*tractor)->TransformPoint({9, 4, 8}), (*tractor)->TransformPoint({0, 1, -1}), 0, "life-tractor");

    // Ducks on the pond nearest the field, and the flocks that wheel over the fields round it.
    const WorldLife& life = *Scene::Find<WorldLife>();
    ASSERT_FALSE(life.ponds.empty());
    // Distances are compared on the map, so differences in height do not count.
    const Vec4 pond =
        *std::ranges::min_element(life.ponds, {}, [&](Vec4 each) { return LengthSquared(OnMap(Vec3(each) - field)); });
    // Has no name, and so takes no picture; it gives the ducks three seconds with the camera near.
    // For a w of 40, the eye stands 36 to the side and 7 above the water.
    look(Vec3(pond.x, pond.y + 0.1f * pond.w + 3, pond.z) + Vec3{pond.w * 0.9f, 0, 0}, Vec3(pond), 3, {});
    const auto duck = std::ranges::find_if(
        life.Owner().Children(), [](const Object* child) { return child->name == "Duck" && child->IsActive(); });
    ASSERT_NE(duck, life.Owner().Children().end());
    look((*duck)->TransformPoint({2.5f, 1.2f, 2.5f}), (*duck)->Position(), 0, "life-ducks");
    const auto flock = std::ranges::find_if(
        life.Owner().Children(), [](const Object* child) { return child->name == "Bird flock" && child->IsActive(); });
    ASSERT_NE(flock, life.Owner().Children().end());
    const Vec3 bird = (*flock)->Find("Bird")->Position();
    // The eye is 6 lower than the bird, which sets the flock against the sky.
    look(bird + Vec3{18, -6, 18}, bird, 0, "life-birds");

    const Spotters::Spot& spot = Spotters::Instance->spots.front();
    SpotterGroup party(RailwayGame::Instance->Owner(), spot.position, spot.facing, 4,
                       RuntimeMaterials::Lit({0.08f, 0.08f, 0.09f}));
    const Vec3 train = spot.position + spot.facing * 15.f;
    // The group made here is moved by this loop itself, and 30 frames bring it into the middle of
    // its cheering.
    for (int frame = 0; frame < 30; ++frame) {
        party.Animate(SpotterGroup::Mood::Cheering, train);
        game.Step();
    }
    const Vec3 along = Cross(spot.facing, Axis::Up);
    look(spot.position + spot.facing * 6.f + along * 5.f + Axis::Up * 1.8f, spot.position + Axis::Up * 1.f, 0,
         "life-spotters");

    Weather::Instance->Begin(Weather::Kind::Rain);
    street(5, "life-rain");
    Weather::Instance->Begin(Weather::Kind::Fog);
    look(field + Vec3{0, 25, 0}, field + Vec3{60, 0, 60}, 5, "life-fog");
    // Ends the fog before the night picture, and the five seconds in `street` leave time for it to
    // lift.
    Weather::Instance->Begin(Weather::Kind::Clear);
    TimeOfDay::Set(TimeOfDay::Night);
    street(5, "life-night");

    // Smoke over the village nearest the field, in the evening light.
    TimeOfDay::Set(TimeOfDay::Evening);
    ASSERT_FALSE(life.chimneys.empty());
    const Vec3 chimney =
        *std::ranges::min_element(life.chimneys, {}, [&](Vec3 each) { return LengthSquared(OnMap(each - field)); });
    // Waits longer than the other views, so that smoke has risen from the chimney.
    look(chimney + Vec3{30, 12, 30}, chimney + Axis::Up * 6.f, 12, "life-smoke");
}

/// Seconds for the platform's people to come out after the train has stopped.
constexpr double PlatformFillsIn = 40;

/// Stops the player's train of a locomotive and `coaches` at the platform of that zone, as a journey there would.
void StopAtThePlatform(Playtest& game, const CargoStation& zone, int coaches) {
    RailwayGame& railway = *RailwayGame::Instance;
    // The coaches go straight into the fleet and the train, without being bought on the screen.
    for (int i = 0; i < coaches; ++i)
        ASSERT_TRUE(railway.Garage().TryToggleWagon(railway.Fleet().AddWagon(railway.Catalog()->Wagon("coach"))->uid));
    // Takes the cursor by value. It is cleared again once the cab is reached, so that a later
    // departure does not start here too.
    TrainSpawner::DepartAt = [at = zone.Cursor()] { return std::optional(at); };
    RailwayUI::Instance->OnDepart();
    game.Until([] { return RailwayUI::IsDrivingScreen(); }, 20);
    TrainSpawner::DepartAt = nullptr;
    game.Wait(PlatformFillsIn);
}

/// The map's pictures of the benchmark's spots: its own view of each on High, without the interface. The station's
/// eye stands among the canopy roofs, so its picture is taken from beside the platform instead, with a train at it.
TEST_F(GraphicsJourney, TheBenchmarkSpotsArePhotographedOnRequest) {
    const char* folder = std::getenv("DOVRANA_PICTURES");
    if (!folder) GTEST_SKIP() << "DOVRANA_PICTURES names no folder";
    // The share of its turn at which each spot shows its best side.
    const std::map<std::string, float> bestSide{{"city", 0.75f},     {"throat", 0.25f},     {"town", 0.625f},
                                                {"village", 0.375f}, {"industry", 0.3125f}, {"forest", 0.5625f},
                                                {"line", 0.5625f}};
    const std::vector<BenchmarkSpot> spots = BenchmarkRoute::FindSpots();
    const auto station = std::ranges::find(spots, "station", &BenchmarkSpot::id);
    ASSERT_NE(station, spots.end());
    // Several zones may bear this name, so the one nearest to the benchmark's own eye is meant.
    const CargoStation* platform = CargoStation::Nearest("central_station", station->pos);
    ASSERT_TRUE(platform);
    StopAtThePlatform(game, *platform, 3);
    // Also catches a failed assertion inside the helper, which returns from the helper alone and
    // not from this test.
    ASSERT_TRUE(TrainSpawner::DeployedLocomotive());

    // Comes after the departure, so that it starts from the camera that shows the train.
    ScreenTakeover view(*RailwayGame::Instance, "Camera", Camera::OnScreen(), 1);
    GraphicsOptions::ApplyPreset(3);
    for (const BenchmarkSpot& spot : spots) {
        // Compares addresses, which works because both refer to elements of the same vector.
        if (&spot == &*station) {
            // From the next track, a little ahead of the locomotive, back along the train and the platform.
            const Vec3 middle = platform->Center();
            // The locomotive's place is brought to the height of the platform, so that the offsets
            // below are measured from there.
            const Vec3 loco = AtHeight(OnMap(TrainSpawner::DeployedLocomotive()->Owner().Position()), middle.y);
            // From the middle of the platform toward the locomotive, which gives the train's
            // direction without asking for it. The two must not coincide on the map.
            const Vec3 ahead = Normalized(Flat(loco - middle)), right = Cross(Axis::Up, ahead);
            const Vec3 eye = loco + ahead * 15.f - right * 4.5f + Axis::Up * 2.2f;
            view.CameraObject().SetPose(eye, LookRotation(loco - ahead * 40.f + Axis::Up * 1.5f - eye));
        } else {
            const auto side = bestSide.find(spot.id);
            // The share is part of a full turn, so 0.25 is a quarter of the way round. A spot
            // without an entry is seen at 0.
            view.CameraObject().SetPose(spot.pos, spot.Look(side == bestSide.end() ? 0 : side->second));
        }
        view.HideCanvases();
        game.Wait(2);
        Picture("spot-" + spot.id);
        EXPECT_TRUE(Files::Exists(Paths::Join(folder, "spot-" + spot.id + ".png"))) << spot.id;
    }
}

}  // namespace
}  // namespace Railway::Game
