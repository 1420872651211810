/*
 * Offers the shared launch options to a command line and builds the device facts that follow from
 * them. The callbacks added by AddTo write straight into the LaunchOptions, so Describe gives the
 * chosen device only once the arguments have been parsed.
 */
#include "app/LaunchOptions.h"

#include "app/CommandLine.h"
#include "engine/base/Format.h"

namespace Railway::App {
namespace {

constexpr int SmallestSide = 64;   ///< pixels
constexpr int LargestSide = 8192;  ///< pixels

// Accepts 64 to 8192, both included, and leaves the side as it was when it refuses.
bool ReadSide(std::string_view text, int& side) {
    const auto pixels = Engine::ParseInteger(text);
    if (!pixels || *pixels < SmallestSide || *pixels > LargestSide) return false;
    side = static_cast<int>(*pixels);
    return true;
}

}  // namespace

void LaunchOptions::AddTo(CommandLine& commandLine) {
    // The callbacks hold this object's address, so it must stay in place until parsing is over.
    commandLine.Option("--data-dir", "DIR", "keep the saved game and photos in this folder",
                       [this](const std::string& value) {
                           dataFolder = value;
                           // Refuses an empty folder, as "--data-dir=" would give.
                           return !value.empty();
                       });
    commandLine.Option("--size", "WxH", "the screen in pixels (1280x720)", [this](const std::string& value) {
        const std::size_t cross = value.find('x');
        // "1280x720" splits at index 4 into 1280 and 720. The width is stored before the height is
        // read, so "800x20" is refused with the width already 800.
        return cross != value.npos && ReadSide(value.substr(0, cross), width) &&
               ReadSide(value.substr(cross + 1), height);
    });
    commandLine.Option("--device", "desktop|phone", "phone acts as a handset, with stand-ins for its services",
                       [this](const std::string& value) {
                           // An unknown word stores Desktop for the moment, but the return below
                           // refuses it.
                           device = value == "phone" ? DeviceKind::Phone : DeviceKind::Desktop;
                           return value == "phone" || value == "desktop";
                       });
}

Engine::DeviceFacts LaunchOptions::Describe(Engine::DeviceFacts machine) const {
    // Set before the branch, because the handset's facts copy the version from here.
    machine.appVersion = Version();
    if (device == DeviceKind::Desktop) return machine;
    return {.model = "Simulated handset",
            .operatingSystem = machine.operatingSystem,
            .runtimePlatform = machine.runtimePlatform,
            .gpuName = "Adreno (TM) 619 (simulated)",
            .language = machine.language,
            .numbers = machine.numbers,
            .appVersion = machine.appVersion,
            .mobile = true,
            .ramMb = 4096,
            .videoMemoryMb = 1024,
            .processorCount = 8,
            .dpi = 270,
            .notch = 0.04f};
}

std::string Version() {
    return DOVRANA_VERSION;
}

}  // namespace Railway::App
