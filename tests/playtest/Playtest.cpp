/*
 * Drives the game one simulated sixtieth of a second at a time, feeding it input and failing when
 * it logs an error. Most calls come down to Step, which advances a frame, waits for the background
 * workers and then throws the error that Hear put aside. Input calls first check that the game is
 * in the foreground, then feed an event and run a frame in which the game can see it. Pictures and
 * statistics are taken between frames and leave the frame count, and so the clock, as it is.
 */
#include "playtest/Playtest.h"

#include "engine/base/Format.h"
#include "engine/base/Workers.h"
#include "engine/canvas/CanvasQuery.h"
#include "engine/scene/Resources.h"
#include "engine/sound/Audio.h"
#include "engine/system/Clock.h"
#include "engine/system/Files.h"
#include "engine/system/FrameBudget.h"
#include "engine/system/Screen.h"
#include "game/core/ActiveCamera.h"
#include "game/trains/LocomotiveController.h"
#include "game/trains/TrainSpawner.h"

#include <numeric>

namespace Railway {
namespace {

// At 60 frames a second the finger travels for a third of a second.
constexpr int DragFrames = 20;
constexpr int DragRestFrames = 4;  ///< the finger stops before it lifts, so that it flings nothing
constexpr double BytesPerMb = 1 << 20;

// Rounds to the nearest frame: 0.1 s is 6 frames, while 0.008 s is 0.48 of one and so none.
std::int64_t FramesIn(double seconds) {
    return std::llrint(seconds * Playtest::FramesPerSecond);
}

float Hundredths(double value) {
    return Round(static_cast<float>(value * 100)) / 100;
}

/// The middle of the pixel, counted from the bottom as the game does.
Vec2 ToScreen(Vec2 pixel) {
    if (!Rect{0, 0, Screen::Size().x, Screen::Size().y}.Contains(pixel)) {
        throw PlaytestError(Format("the pixel {0} {1} is off the screen", pixel.x, pixel.y));
    }
    // The half aims at the pixel's centre. On a screen 720 high, pixel 0 0 becomes 0.5 719.5, and
    // row 719 becomes 0.5.
    return {pixel.x + 0.5f, Screen::Size().y - pixel.y - 0.5f};
}

/// A device set to Russian writes numbers as Russia does: a decimal comma, and thousands apart by a no-break space.
DeviceFacts DeviceIn(const std::string& language) {
    DeviceFacts facts{.language = language};
    if (language == "ru") facts.numbers = {.decimalSeparator = ",", .groupSeparator = "\u00A0"};
    return facts;
}

}  // namespace

// The application is built in the body, after the members it relies on and after the two static
// switches, so that its building already runs under them. Its clock captures `this`, so it must
// not outlive the playtest. An error logged while the scene is built fails the constructor.
Playtest::Playtest(PlaytestOptions chosen) : options(std::move(chosen)) {
    Resources::WaitWhenPolled = true;
    FrameBudget::Simulated = true;
    const App::LaunchOptions& launch = options.launch;
    application.emplace(App::Surroundings{.dataFolder = launch.dataFolder.empty() ? scratch.Path() : launch.dataFolder,
                                          .device = launch.Describe(DeviceIn(options.language)),
                                          .seed = options.seed,
                                          .zone = options.zone,
                                          .clock = [this] { return UnixNow(); }},
                        options.buildScene);
    CheckLog();
}

Playtest::~Playtest() {
    // Ended by hand so that the screen is reset only after the application is gone, while the
    // window, the graphics, the web and the log listener are still alive.
    application.reset();
    Screen::Reset();
}

bool Playtest::LongRuns() {
    // The variable only has to exist; its value is not looked at.
    return std::getenv("DOVRANA_LONG") != nullptr;
}

void Playtest::Step() {
    // Makes a Wait or an Until that runs past the game's end fail instead of advancing a game that
    // is over.
    if (HasQuit()) throw PlaytestError("the game has quit");
    Advance();
    // Background work always ends within its frame, or the machine's speed would decide how the game goes.
    Workers::WaitUntilIdle();
    // Comes after the wait, so that an error logged by a worker is charged to the frame that
    // started the work.
    CheckLog();
}

void Playtest::Advance() {
    // Counted before the frame runs, so the clock read within it already includes it. UnixNow
    // divides whole numbers: the second turns on frame 60, not on frame 59.
    ++frames;
    double drawMs = 0;
    const Stopwatch stopwatch;
    // The step is fixed, however long the frame really takes. Drawing happens inside this call, so
    // it is timed apart and taken off below: 5 ms in all with 3 ms of drawing counts as 2 ms of
    // update.
    application->Advance(1.f / FramesPerSecond, [&] {
        const Stopwatch drawing;
        options.drawEveryFrame ? Graphics::DrawFrame() : Graphics::SkipFrame();
        if (options.drawEveryFrame) window.Present();
        drawMs = drawing.Milliseconds();
    });
    recentUpdateMs.push_back(stopwatch.Milliseconds() - drawMs);
    // Keeps no more than 60 frames, the last second that Stats averages.
    if (recentUpdateMs.size() > FramesPerSecond) recentUpdateMs.pop_front();
}

void Playtest::Wait(double seconds) {
    for (std::int64_t left = FramesIn(seconds); left > 0; --left) Step();
}

void Playtest::Until(const std::function<bool()>& condition, double seconds, std::string_view what) {
    // The condition is tested before each frame and once more after the last, so one that already
    // holds costs no time. With 1 s, up to 60 frames run and the condition is tested up to 61
    // times.
    for (std::int64_t left = FramesIn(seconds); !condition(); --left) {
        if (left <= 0) throw PlaytestError(Format("waited {0} s in vain for {1}", seconds, what));
        Step();
    }
}

void Playtest::Until(std::string_view text, double seconds) {
    // The formatted description is a temporary, but it lasts until the call ends, so the view of
    // it stays valid throughout.
    Until([&] { return Shows(text); }, seconds, Format("the text \"{0}\"", text));
}

void Playtest::Hold(Key key, double seconds) {
    RequireForeground();
    InputFeed::SetKey(key, true);
    // Press passes 0 seconds. Without this minimum of one frame, the key would go down and up with
    // no frame between.
    Wait(std::max(seconds, 1.0 / FramesPerSecond));
    InputFeed::SetKey(key, false);
    // Lets the game see the release before the caller goes on.
    Step();
}

void Playtest::Type(std::string_view text) {
    RequireForeground();
    InputFeed::Type(text);
    Step();
}

void Playtest::Tap(std::string_view text) {
    // The point found is already in screen coordinates, so it skips the flip that TapAt needs for
    // pixels.
    const auto point = CanvasQuery::FindTapByText(text);
    if (!point) throw PlaytestError(Format("no control labelled \"{0}\" can be tapped", text));
    TapScreen(*point);
}

void Playtest::TapObject(std::string_view name) {
    const auto point = CanvasQuery::FindTapByName(name);
    if (!point) throw PlaytestError(Format("no control named {0} can be tapped", name));
    TapScreen(*point);
}

void Playtest::TapControl(const Component& control) {
    const auto point = CanvasQuery::FindTap(control);
    if (!point) throw PlaytestError(Format("{0} cannot be tapped", control.Owner().Path()));
    TapScreen(*point);
}

void Playtest::TapAt(Vec2 pixel) {
    TapScreen(ToScreen(pixel));
}

// A tap takes two frames, one with the finger down and one after it lifts, since SetFinger runs a
// frame after each change.
void Playtest::TapScreen(Vec2 point) {
    RequireForeground();
    InputFeed::MoveMouse(point, {});
    SetFinger(true);
    SetFinger(false);
}

void Playtest::Drag(Vec2 fromPixel, Vec2 toPixel) {
    RequireForeground();
    const Vec2 from = ToScreen(fromPixel);
    const Vec2 to = ToScreen(toPixel);
    InputFeed::MoveMouse(from, {});
    SetFinger(true);
    for (int frame = 1; frame <= DragFrames + DragRestFrames; ++frame) {
        // The share grows by a twentieth a frame and stays at 1 from frame 20 on. A drag of 200
        // pixels moves 10 a frame, then rests at its end for frames 21 to 24.
        InputFeed::MoveMouse(glm::mix(from, to, std::min(static_cast<float>(frame) / DragFrames, 1.f)));
        Step();
    }
    SetFinger(false);
}

void Playtest::SetFinger(bool down) {
    InputFeed::SetMouseButton(MouseButton::Left, down);
    Step();
}

void Playtest::RequireForeground() const {
    if (application->IsInBackground()) throw PlaytestError("the game is in the background");
}

void Playtest::Background() {
    // Focus goes first here and comes back last in Foreground. No frame runs, so the clock stands
    // still.
    Notify(WindowNotice::FocusLost);
    Notify(WindowNotice::Background);
}

void Playtest::Foreground() {
    Notify(WindowNotice::Foreground);
    Notify(WindowNotice::FocusGained);
    Step();  // the long frame that carries the time away
}

void Playtest::LowMemory() {
    Notify(WindowNotice::LowMemory);
}
void Playtest::Quit() {
    Notify(WindowNotice::Quit);
}

void Playtest::QuitAndWait() {
    constexpr double LongestQuit = 120;  ///< seconds on the clock; the game's own bounds are far shorter
    // Goes to the application directly, because the playtest's own Notify would wait for the
    // workers without a limit.
    application->Notify(WindowNotice::Quit);
    CheckLog();
    // The game waits for its last save by the clock, however fast its frames come, and then shows what became of it
    // for a time of frames. A frame waits for the work in the background only as long as it lasts: the disk decides
    // how a quit goes.
    for (const Stopwatch quitting; !HasQuit();) {
        // The stopwatch measures real time, not the simulated clock, so a quit that hangs still
        // ends in a failure.
        if (quitting.Seconds() > LongestQuit) throw PlaytestError("the game did not end after its quit");
        // Step would not do here, as it waits until all background work is done. Advance and the
        // bounded wait below keep frames coming while a slow save is still being written.
        Advance();
        Workers::WaitUntilIdle(1.0 / FramesPerSecond);
        CheckLog();
    }
}

void Playtest::Notify(WindowNotice notice) {
    application->Notify(notice);
    // Work that the notice set off ends before the caller goes on, and its errors are reported by
    // this same call.
    Workers::WaitUntilIdle();
    CheckLog();
}

std::vector<std::string> Playtest::Texts() const {
    std::vector<std::string> texts;
    for (const CanvasQuery::VisibleText& visible : CanvasQuery::Texts()) texts.push_back(visible.text);
    return texts;
}

bool Playtest::Shows(std::string_view text) const {
    return CanvasQuery::ShowsText(text);
}

Image Playtest::Capture() {
    std::optional<Image> picture = Graphics::Capture();
    // Checked before the picture, so that a logged cause is reported rather than the general
    // message below.
    CheckLog();
    if (!picture) throw PlaytestError("the screen could not be read");
    return std::move(*picture);
}

void Playtest::Shot(const std::string& pngPath) {
    const auto png = Capture().EncodePng();
    if (!png) throw PlaytestError("the picture could not be encoded");
    Files::Write(pngPath, *png);
}

PlaytestStats Playtest::Stats() {
    // The first drawing of anything also uploads it, which a player pays for once and not in every frame.
    Graphics::Redraw();
    // Only the second redraw is timed, and the render statistics are read after it.
    const Stopwatch drawing;
    Graphics::Redraw();
    const double drawMs = drawing.Milliseconds();
    const RenderStats cost = Graphics::Stats().value();
    CheckLog();

    const LocomotiveController* locomotive = TrainSpawner::DeployedLocomotive();
    const Vec3 position = locomotive ? locomotive->Owner().Position() : ActiveCamera::TryGetPosition().value_or(Vec3());
    const double totalUpdateMs = std::accumulate(recentUpdateMs.begin(), recentUpdateMs.end(), 0.0);
    // The update time is 0 until a frame has run, which also avoids dividing by zero. The speed
    // loses its sign, so reversing counts as well: 10 m/s either way gives 36 km/h. With neither a
    // locomotive nor a camera, the position is the origin.
    return {.drawCalls = cost.drawCalls,
            .triangles = cost.triangles,
            .updateMs = recentUpdateMs.empty() ? 0 : Hundredths(totalUpdateMs / recentUpdateMs.size()),
            .drawMs = Hundredths(drawMs),
            .rssMb = Hundredths(Device::Memory().resident / BytesPerMb),
            .objects = Scene::ObjectCount(),
            .speedKmh = locomotive ? Hundredths(std::abs(locomotive->CabSpeed()) * 3.6) : 0,
            .position = {Hundredths(position.x), Hundredths(position.y), Hundredths(position.z)}};
}

Recording Playtest::Listen(double seconds) {
    if (!Audio::StartRecording()) throw PlaytestError("the mix cannot be recorded");
    Wait(seconds);
    return Audio::StopRecording();
}

// Only notes the error and leaves the throwing to CheckLog, since an entry may be logged on a
// worker's thread. The lock guards the text for the same reason. Later errors are dropped until
// the first is taken, and the prefix makes even an error without text count.
void Playtest::Hear(const Log::Entry& entry) {
    const std::lock_guard guard(errorLock);
    if (entry.level >= Log::Level::Error && firstError.empty()) firstError = "the game logged: " + entry.text;
}

void Playtest::CheckLog() {
    const std::lock_guard guard(errorLock);
    // Taking the error clears it, so it is reported once. It is cleared even when logged errors
    // are not to fail the playtest.
    const std::string error = std::exchange(firstError, {});
    if (!error.empty() && options.failOnLoggedError) throw PlaytestError(error);
}

}  // namespace Railway
