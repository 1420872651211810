#pragma once

#include "app/Application.h"
#include "app/LaunchOptions.h"
#include "engine/base/Fields.h"
#include "engine/base/Log.h"
#include "engine/render/Graphics.h"
#include "engine/sound/Recording.h"
#include "engine/system/Input.h"
#include "engine/system/Paths.h"
#include "game/Prelude.h"
#include "playtest/SimulatedWeb.h"

#include <deque>
#include <mutex>

namespace Railway {

/// Something that the player could not have done, or an error that the game logged.
class PlaytestError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct PlaytestOptions {
    App::LaunchOptions launch;    ///< with no data folder, a fresh one that goes with the playtest
    std::string language = "en";  ///< the device's, which also decides how it writes numbers
    std::uint64_t seed = 1;
    std::int64_t now = 1'781'517'600;  ///< the device's time and the trusted time at the start: 2026-06-15 10:00 UTC
    std::string zone = "UTC";
    bool online = true;  ///< whether requests for the trusted time are answered; none leaves the process
    bool drawEveryFrame = false;
    bool failOnLoggedError = true;
    std::function<void()> buildScene = Content::BuildScene;
};

struct PlaytestStats {
    int drawCalls = 0;  ///< in all passes of one frame
    std::int64_t triangles = 0;
    float updateMs = 0;  ///< mean of the last second's frames
    float drawMs = 0;
    float rssMb = 0;
    int objects = 0;
    float speedKmh = 0;               ///< of the player's train
    std::array<float, 3> position{};  ///< of its locomotive, or else of the camera

    JSON_FIELDS(drawCalls, triangles, updateMs, drawMs, rssMb, objects, speedKmh, position);
};

/// Plays the real game with no display or sound card, on a simulated clock, as fast as it can.
///
/// Input takes the same road as a player's, so a control that is covered or missing cannot be used. Whatever fails
/// throws PlaytestError, and so does any call during which the game logs an error or an exception. Pixels count from
/// the top left, as in a screenshot. A playtest that ends without `Quit` is a game that was killed; to play on from
/// its save, give the next one the same data folder and a later `now`.
///
///     Playtest game;
///     game.Until("Depot", 10);
///     game.Tap("Depart");
///     game.Hold(Key::W, 2);
class Playtest {
public:
    static constexpr int FramesPerSecond = 60;

    explicit Playtest(PlaytestOptions chosen = {});
    ~Playtest();

    /// Whether the runs that simulate hours were asked for, with `./test --long`.
    static bool LongRuns();

    void Step();  ///< one frame
    void Wait(double seconds);
    /// Runs until the condition holds; `what` names it in the failure.
    void Until(const std::function<bool()>& condition, double seconds, std::string_view what = "the condition");
    /// Runs until a text on screen contains this one.
    void Until(std::string_view text, double seconds);

    void Press(Key key) { Hold(key, 0); }
    void Hold(Key key, double seconds);
    void Type(std::string_view text);
    /// Taps the topmost control with this label, or whose object has this name or end of a path.
    void Tap(std::string_view text);
    void TapObject(std::string_view name);
    void TapControl(const Component& control);
    void TapAt(Vec2 pixel);
    void Drag(Vec2 fromPixel, Vec2 toPixel);

    void Background();
    void Foreground();
    void LowMemory();
    /// Tells the game to quit, and lets no time pass.
    void Quit();
    /// Quits as a player does, who waits until the game has ended.
    void QuitAndWait();
    bool HasQuit() const { return application->HasQuit(); }
    /// The player was told at the quit that their last play could not be saved.
    bool QuitUnsaved() const { return application->QuitUnsaved(); }

    /// Texts are without their markup.
    std::vector<std::string> Texts() const;
    bool Shows(std::string_view text) const;
    std::int64_t UnixNow() const { return options.now + frames / FramesPerSecond; }
    SimulatedWeb& Web() { return web; }

    /// These draw the game as it stands; no time passes.
    Image Capture();
    void Shot(const std::string& pngPath);
    PlaytestStats Stats();

    /// Lets the time pass and returns what was heard.
    Recording Listen(double seconds);

private:
    void Advance();  ///< one frame, and nothing waited for
    void TapScreen(Vec2 point);
    void SetFinger(bool down);
    void Notify(WindowNotice notice);
    void RequireForeground() const;
    void Hear(const Log::Entry& entry);
    void CheckLog();

    const PlaytestOptions options;
    const TemporaryFolder scratch;
    std::int64_t frames = 0;
    std::deque<double> recentUpdateMs;
    SimulatedWeb web{options.online};

    std::mutex errorLock;
    std::string firstError;  ///< logged and not yet reported
    const Log::Listener listener{[this](const Log::Entry& entry) { Hear(entry); }};

    Window window{{.width = options.launch.width, .height = options.launch.height, .offscreen = true}};
    const Graphics graphics;
    std::optional<App::Application> application;
};

}  // namespace Railway
