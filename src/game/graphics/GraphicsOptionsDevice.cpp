/*
 * Judges what the device can bear and turns that into quality settings. The GPU's name gives one
 * tier through the model tables, memory and processors give another, and detection keeps the lower
 * of the two. New settings get the result where nothing was chosen yet; settings with an older
 * tier version can be lowered to it later. Both paths stamp the same version, so the migration
 * passes over settings that already carry it.
 */
#include "game/graphics/GraphicsOptions.h"

#include "engine/base/Format.h"
#include "engine/base/Utf8.h"
#include "engine/system/Device.h"
#include "game/core/Analytics.h"
#include "game/core/SettingsState.h"

#include <algorithm>
#include <charconv>
#include <span>

namespace Railway::Game {
namespace {

constexpr int Unknown = -1, Least = GraphicsOptions::MinimalValue, Low = GraphicsOptions::LowValue,
              Medium = GraphicsOptions::MediumValue, High = GraphicsOptions::HighValue;

constexpr int VeryLowRamMb = 3000, LowRamMb = 4600, AmpleRamMb = 7000;
constexpr int FewProcessors = 4, ManyProcessors = 8;

/// The model numbers of one family up to `last`, from where the row above ends.
struct Models {
    // Inclusive: Adreno 613 still belongs to the row of 613, while 614 falls to the next one, 639.
    int last;
    int tier;
};
// Closes each table, so that the search finds a row for any number.
constexpr int AndLater = std::numeric_limits<int>::max();

constexpr Models Adreno[] = {{599, Least}, {609, Low},    {610, Least}, {611, Low},    {613, Least},
                             {639, Low},   {749, Medium}, {799, High},  {829, Medium}, {AndLater, High}};
constexpr Models Xclipse[] = {{899, Medium}, {AndLater, High}};
constexpr Models Mali[] = {{714, Low}, {AndLater, High}};
/// This family's numbers do not rise with its speed.
constexpr int WeakMali[] = {31, 51, 52, 71, 72}, FairMali[] = {68, 78, 610, 615, 710};

// Takes the first row whose `last` is not below the model. The rows must therefore rise by `last`
// and end with `AndLater`, or the end of the table could be dereferenced. Adreno 642 passes 639
// and stops at 749, which is Medium.
int TierOf(std::span<const Models> family, int model) {
    return std::ranges::lower_bound(family, model, {}, &Models::last)->tier;
}

// The lists must be asked before the table: 78 is Medium by its list, though the table alone would
// make it Low, being under 714.
int MaliTier(int model) {
    if (std::ranges::count(WeakMali, model)) return Least;
    return std::ranges::count(FairMali, model) ? Medium : TierOf(Mali, model);
}

// Reads the digits directly behind the first occurrence of the prefix and stops at the next other
// character: "mali-g78 mp14" gives 78. No digits, a minus sign or a number too big for an int give
// nothing, and `GpuTier` goes on to its next test.
std::optional<int> NumberAfter(std::string_view name, std::string_view prefix) {
    const size_t at = name.find(prefix);
    if (at == std::string_view::npos) return {};
    const std::string_view rest = name.substr(at + prefix.size());
    int number = 0;
    const bool read = std::from_chars(rest.data(), rest.data() + rest.size(), number).ec == std::errc();
    return read && rest.front() != '-' ? std::optional(number) : std::nullopt;
}

/// Memory that is not reported counts as enough.
bool RamBelow(int megabytes) {
    return Device::Facts.ramMb > 0 && Device::Facts.ramMb < megabytes;
}

// Medium is no possible answer: 6000 MB with four processors is Low, with eight it is High. A
// processor count of 0 is ignored, like unreported memory.
int MemoryTier() {
    if (RamBelow(VeryLowRamMb)) return Least;
    const int processors = Device::Facts.processorCount;
    return RamBelow(LowRamMb) || (processors > 0 && processors <= FewProcessors) ? Low : High;
}

/// The event names a reason only when there is one besides the tier.
void LowerPreset(int to, std::string_view reason) {
    // Read before the preset is applied, or the event would give the new level as the old one.
    const int from = GraphicsOptions::UiLevel();
    GraphicsOptions::ApplyPreset(to);
    Analytics::Pairs pairs = {{"from", from}, {"to", to}};
    if (!reason.empty()) pairs.push_back({"reason", reason});
    pairs.push_back({"gpu", Device::Facts.gpuName});
    pairs.push_back({"device", Device::Facts.model});
    Analytics::Event("tier_migrate", pairs);
}

}  // namespace

bool GraphicsOptions::Is32Bit() {
    return Device::IsMobile() && Device::Facts.pointerSize == 4;
}

// A 32-bit process counts as short of memory whatever the device reports, because its address
// space ends at 4 GB.
bool GraphicsOptions::LowRamDevice() {
    return Is32Bit() || (Device::IsMobile() && RamBelow(LowRamMb));
}

bool GraphicsOptions::VeryLowRam() {
    return Is32Bit() || (Device::IsMobile() && RamBelow(VeryLowRamMb));
}

// The pieces are matched against the lowered name, so they must be lower case themselves.
// `Unknown` is not a tier and has to be replaced before it is ranked, as `DetectTier` does.
int GraphicsOptions::GpuTier(std::string_view gpu) {
    const std::string name = Utf8::ToLower(gpu);
    const auto has = [&](std::string_view piece) { return name.find(piece) != name.npos; };
    if (has("powervr")) return has("dxt") || has("cxt") ? Medium : Least;
    if (has("immortalis")) return High;
    if (has("mali-t")) return Least;
    if (const auto model = NumberAfter(name, "mali-g")) return MaliTier(*model);
    for (const std::string_view prefix : {"adreno (tm) ", "adreno "})
        if (const auto model = NumberAfter(name, prefix)) return TierOf(Adreno, *model);
    if (const auto model = NumberAfter(name, "xclipse ")) return TierOf(Xclipse, *model);
    return has("maleoon") ? Medium : Unknown;
}

int GraphicsOptions::DetectTier() {
    const DeviceFacts& device = Device::Facts;
    if (device.graphicsApi == "OpenGLES2" || Is32Bit()) return Least;
    if (!device.mobile) return High;

    int gpu = GpuTier(device.gpuName);
    // An unrecognised GPU is guessed from the rest of the device, and never as High. Unreported
    // memory ends in Low here.
    if (gpu == Unknown) gpu = device.ramMb >= AmpleRamMb && device.processorCount >= ManyProcessors ? Medium : Low;
    // A High GPU beside 4000 MB gives Low, since `MemoryTier` answers Low below 4600.
    return FromRank(std::min(Rank(gpu), Rank(MemoryTier())));
}

void GraphicsOptions::ApplyDeviceDefaults(SettingsState& settings) {
    const int tier = DetectTier();
    // A negative quality means that none was chosen; a saved one is kept.
    if (settings.graphicsQuality < 0) settings.graphicsQuality = tier;
    settings.graphicsVersion = 1;  // Or the next load would take medium for an older save's word for high.
    settings.tierVersion = TierVersion;
    if (settings.drawDistanceM < MinDistance) settings.drawDistanceM = PresetDistance(Rank(tier));
    if (!PresetPost(Rank(tier))) settings.postProcessing = false;

    const DeviceFacts& device = Device::Facts;
    Analytics::Event("device_tier", {{"tier", tier},
                                     {"ram", device.ramMb},
                                     {"cores", device.processorCount},
                                     {"model", device.model},
                                     {"gpu", device.gpuName},
                                     {"gpu_tier", GpuTier(device.gpuName)}});
    Log::Info(Format("[Railway] Устройство: {0}, RAM {1} МБ, ядер {2}, VRAM {3} МБ → уровень {4}", device.model,
                     device.ramMb, device.processorCount, device.videoMemoryMb, tier));
}

bool GraphicsOptions::MigrateDeviceTier(SettingsState& settings) {
    const int version = settings.tierVersion;
    if (version >= TierVersion) return false;
    // Stamped before the early return, so that desktops and players with manual settings are
    // passed over for good too.
    settings.tierVersion = TierVersion;
    if (!Device::IsMobile() || HasManual()) return false;

    // Version 2 began to judge the GPU, 3 took post effects from all but the best phones, 4 knows 32-bit processes.
    const int before = UiLevel();
    if (const int deserved = Rank(DetectTier()); version < 2 && deserved < before) LowerPreset(deserved, {});
    // The level is asked again, because the step above may just have lowered it.
    if (version < 3 && UiLevel() < MaxUiLevel && PostProcessing()) {
        SetPostProcessing(false);
        Analytics::Event("profile_migrate", {{"post", 0}, {"preset", UiLevel()}});
    }
    // Settings that the first step has already brought to 0 are not lowered, or reported, a second
    // time.
    if (Is32Bit() && UiLevel() > 0) LowerPreset(0, "32bit");
    return UiLevel() < before;
}

}  // namespace Railway::Game
