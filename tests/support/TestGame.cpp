/*
 * Runs a whole game inside a test by redirecting the services it shares with the process: data
 * folder, clock, analytics and HTTP. The constructor installs them, and `Start` builds a scene and
 * steps it until the game is ready. `Quit` and `Kill` end that scene but keep the folder and the
 * time, so the next `Start` continues from the same save.
 */
#include "support/TestGame.h"

#include "engine/base/Workers.h"
#include "engine/system/Clock.h"
#include "engine/system/Files.h"
#include "engine/system/Http.h"
#include "engine/system/Preferences.h"
#include "game/core/Analytics.h"
#include "game/core/AntiCheat.h"
#include "game/core/GameBalance.h"
#include "game/core/GameData.h"
#include "game/core/PlayerPrefsSaveBackend.h"
#include "game/core/TimeSync.h"
#include "game/trains/TrainInteraction.h"
#include "game/ui/screens/SaveNotices.h"

namespace Railway::Game {
namespace {

// Bounds the loop in `Start`, so that a game that does not become ready ends the wait instead of
// hanging the test.
constexpr float LongestLoad = 30;  ///< seconds

// Writes into the vector of the `TestGame`, so events add up across restarts. The reference is why
// the destructor must take the recorder out of `Analytics::Sdk`.
class RecordingSdk final : public AnalyticsSdk {
public:
    explicit RecordingSdk(std::vector<TestGame::AnalyticsEvent>& events) : events(events) {}

    std::string Name() const override { return "Recorder"; }
    void Activate(const Configuration&) override {}
    void Report(const std::string& name, const std::string& json) override { events.push_back({name, json}); }

private:
    std::vector<TestGame::AnalyticsEvent>& events;
};

}  // namespace

std::shared_ptr<GameCatalog> SmallCatalog() {
    const auto catalog = GameData::ParseCatalog(R"({
        "goods": [
            {"id": "passengers", "cargoClass": "Passengers", "unitMass": 80},
            {"id": "wood", "cargoClass": "Timber"},
            {"id": "boards", "cargoClass": "Covered", "basePrice": 30}
        ],
        "locomotives": [{"id": "diesel"}],
        "wagons": [{"id": "coach", "cargoClass": "Passengers"}, {"id": "timber", "cargoClass": "Timber"}],
        "factories": [
            {"id": "stop_east", "kind": "Station", "purchasable": false,
             "recipes": [{"outputs": [{"good": "passengers", "amount": 1}]}]},
            {"id": "stop_lake", "kind": "Station", "purchasable": false,
             "recipes": [{"outputs": [{"good": "passengers", "amount": 1}]}]},
            {"id": "forest", "kind": "Extractor", "recipes": [{"outputs": [{"good": "wood", "amount": 1}]}]},
            {"id": "wood_plant", "kind": "Processor",
             "recipes": [{"inputs": [{"good": "wood", "amount": 2}], "outputs": [{"good": "boards", "amount": 1}]}]},
            {"id": "player_base", "kind": "PlayerBase", "purchasable": false}
        ],
        "starterLocomotives": ["diesel"],
        "starterWagons": ["coach"]
    })");
    catalog->balance = std::make_shared<GameBalance>();
    return catalog;
}

void BuildSmallGame() {
    auto& root = Object::Create("RailwayGame").Add<RailwayGame>();
    root.catalog = SmallCatalog();
    root.addCompanions = [](Object& object) {
        object.GetOrAdd<TimeSync>();
        object.GetOrAdd<SaveNotices>();
    };
    Object::Create("Player").Add<TrainInteraction>();
}

// `options` is declared before `startedAt`, so the member is already filled when its `now` is
// read. `previousFolder` is also initialized before the body changes the folder.
TestGame::TestGame(TestGameOptions given) : options(std::move(given)), startedAt(options.now) {
    Log::SetPrintLevel(Log::Level::Warning);
    Paths::SetUserFolder(folder.Path());
    Calendar::SetZone("UTC");
    Clock::SetSource([this] { return Now(); });
    Analytics::Sdk = std::make_shared<RecordingSdk>(analytics);
    Start();
    if (options.save) EditSave();
}

TestGame::~TestGame() {
    Kill();
    Analytics::Sdk = nullptr;
    Http::GoOffline();
    Clock::SetSource({});
    Paths::SetUserFolder(previousFolder);
}

// Needs a game that has started: quitting it writes the save that is then read, changed and signed
// again.
void TestGame::EditSave() {
    Quit();
    const auto state = GameState::FromJson(SavedText());
    options.save(*state);
    // The old signature belongs to the unedited text, so it is emptied before the new one is made.
    state->_sig.clear();
    Files::Write(SavePath(), AntiCheat::Sign(state->ToJson()).value());
    Start();
}

void TestGame::Run(float seconds, float frame) {
    // Rounds to whole frames but runs at least one: 0.01 s in frames of 0.1 s rounds to 0 and
    // still runs 1.
    for (int frames = std::max(1, RoundToInt(seconds / frame)); frames > 0; --frames) scene->RunFrame(frame);
}

void TestGame::Quit() {
    // The notice and the preferences must come before `Kill`, which destroys the scene and resets
    // the preferences.
    scene->NotifyQuit();
    Preferences::Save();
    Kill();
}

void TestGame::Kill() {
    // Must precede the reset, because `Now` adds the elapsed time only while there is a scene. A
    // start at 1,750,000,000 that ran 90 s leaves 1,750,000,090. A second `Kill` changes nothing
    // here.
    startedAt = Now();
    scene.reset();
    Workers::WaitUntilIdle();
    Preferences::Reset();
}

void TestGame::Start(std::int64_t closedSeconds) {
    // Time spent closed moves the clock while no scene runs: 3600 takes 1,750,000,090 to
    // 1,750,003,690.
    startedAt += closedSeconds;
    // Goes offline first, so that switching `options.online` off takes effect at the next start.
    Http::GoOffline();
    if (options.online) {
        Http::AnswerWith([this](HttpMethod, const std::string&) {
            return HttpResponse{.status = 200, .headers = {{"date", Http::DateText(Now())}}};
        });
    }

    scene = std::make_unique<Scene>();
    scene->Load([this] {
        auto& root = Object::Create("RailwayGame").Add<RailwayGame>();
        root.catalog = options.catalog;
        if (!options.companions) root.addCompanions = [](Object& object) { object.GetOrAdd<TimeSync>(); };
        if (options.build) options.build(root);
    });
    while (!RailwayGame::IsReady() && Time::RealNow() < LongestLoad) scene->RunFrame(Time::FixedStep);
}

void TestGame::Restart(std::int64_t closedSeconds) {
    Quit();
    Start(closedSeconds);
}

std::int64_t TestGame::Now() const {
    return startedAt + (scene ? TruncateToInt(Time::PreciseRealNow()) : 0);
}

std::string TestGame::SavePath() const {
    return Paths::Join(folder.Path(), PlayerPrefsSaveBackend::FileName);
}

std::string TestGame::SavedText() const {
    // A write may still be under way on a worker; reading before it ends could give the previous
    // save.
    Workers::WaitUntilIdle();
    return Files::ReadIfExists(SavePath()).value_or("");
}

std::vector<std::string> TestGame::Sent(std::string_view name) const {
    std::vector<std::string> found;
    for (const AnalyticsEvent& event : analytics) {
        if (event.name == name) found.push_back(event.json);
    }
    return found;
}

}  // namespace Railway::Game
