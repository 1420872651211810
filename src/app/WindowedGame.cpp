#include "app/WindowedGame.h"

#include "app/Application.h"
#include "app/FramePacer.h"
#include "engine/render/Graphics.h"
#include "engine/sound/Audio.h"
#include "engine/system/Clock.h"
#include "engine/system/Files.h"
#include "engine/system/FrameTiming.h"
#include "engine/system/Http.h"
#include "engine/system/Paths.h"
#include "engine/system/Screen.h"
#include "game/Prelude.h"
#include "game/localisation/Loc.h"

#include <random>
#include <utility>

namespace Railway::App {
namespace {

constexpr float BackgroundPollRate = 20;  ///< times a second
/// With vertical sync the display sets the pace, and the cap is only for drivers that ignore it.
constexpr float VSyncHeadroom = 1.05f;

std::string DataFolder(const LaunchOptions& options) {
    return options.dataFolder.empty() ? Paths::StandardUserFolder("dovrana") : options.dataFolder;
}

Surroundings RealSurroundings(const LaunchOptions& options, const Window& window,
                              std::shared_ptr<FolderLock> folderLock) {
    DeviceFacts machine = Device::Detect();
    machine.gpuName = window.GpuName();
    return {.dataFolder = DataFolder(options),
            .picturesFolder = options.dataFolder.empty() ? Paths::StandardPicturesFolder() : "",
            .device = options.Describe(machine),
            .seed = std::random_device()(),
            .folderLock = std::move(folderLock)};
}

float FrameCap() {
    const float target = Screen::TargetFrameRate > 0 ? static_cast<float>(Screen::TargetFrameRate) : Infinity;
    return Screen::VSync && target >= Screen::RefreshRate() ? Screen::RefreshRate() * VSyncHeadroom : target;
}

void ShowFrame(Application& application, Window& window, float realSeconds) {
    FrameTiming timing;
    Stopwatch stopwatch;
    application.Advance(realSeconds, [&] {
        const Stopwatch drawing;
        Graphics::DrawFrame();
        timing.drawMs = static_cast<float>(drawing.Milliseconds());
        window.Present();
        timing.presentMs = static_cast<float>(drawing.Milliseconds()) - timing.drawMs;
    });
    timing.updateMs = static_cast<float>(stopwatch.Milliseconds()) - timing.drawMs - timing.presentMs;
    FrameTiming::Last = timing;
}

/// What stops a start is shown in a box as well, for a player who started the game from the desktop and sees no
/// terminal, in the device's language as the game would choose it. The text's {0} is the data folder, {1} the error.
template <class Step> auto Starting(std::string_view textKey, const std::string& folder, Step step) {
    try {
        return step();
    } catch (const std::exception& error) {
        Window::ShowError("Dovrana", Loc::T(textKey, folder, error.what()));
        throw;
    }
}

}  // namespace

void PlayInWindow(const LaunchOptions& options, bool offline) {
    Device::TuneAllocator();
    Device::Facts = options.Describe(Device::Detect());
    const std::string folder = DataFolder(options);
    // Before the window, so that a second start on a folder in use stops without showing one.
    Starting("start.no_data_folder", folder, [&] { Files::CreateFolder(folder); });
    std::shared_ptr<FolderLock> folderLock =
        Starting("start.already_running", folder, [&] { return Application::LockDataFolder(folder); });
    auto window = Starting("start.no_gles3", folder, [&] {
        return std::make_unique<Window>(
            WindowSettings{.title = "Dovrana", .width = options.width, .height = options.height});
    });
    const Graphics graphics;
    if (!offline) Http::GoOnline();

    Application application(RealSurroundings(options, *window, std::move(folderLock)));
    if (!Audio::OpenSpeakers()) Log::Info("No sound card: the game runs silent.");

    FramePacer pacer;
    while (!application.HasQuit()) {
        const float realSeconds = pacer.AwaitFrame(application.IsInBackground() ? BackgroundPollRate : FrameCap());
        for (const WindowNotice notice : window->Poll()) application.Notify(notice);
        ShowFrame(application, *window, realSeconds);
    }
    // Whoever started the game from a terminal or a script hears of it too.
    if (application.QuitUnsaved()) throw FileError("the last play could not be saved in " + Paths::UserFolderNow());
}

}  // namespace Railway::App
