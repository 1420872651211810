/*
 * Chooses between the local save and the cloud copy when loading, and sends each save to both
 * places. Load reads the local text, asks the service for the cloud one, and ends in Deliver,
 * either through OnCloudAnswer or through Poll once the wait is over. Poll therefore has to be
 * called regularly while a load is pending. The static ranking functions keep no state and rest on
 * SaveOrder and the signature checks.
 */
#include "game/platform/CloudSaveBackend.h"

#include "engine/base/JsonText.h"
#include "game/core/AntiCheat.h"
#include "game/core/GameState.h"
#include "game/core/Saturating.h"
#include "game/platform/GpgsService.h"

namespace Railway::Game {
namespace {

constexpr double CloudWaitSeconds = 12;
constexpr std::int64_t ProgressPerLevel = 100'000'000;  ///< so that a level outweighs any XP within one

/// None for a text that cannot be read.
std::shared_ptr<GameState> TryRead(std::string_view json) {
    try {
        return GameState::FromJson(json);
    } catch (const JsonError&) {
        return nullptr;
    }
}

// Not the opposite of IsSigned: a status other than Bad or Ok is neither refused nor signed.
bool IsRefused(std::string_view json) {
    return AntiCheat::RejectBadSaves() && AntiCheat::SignatureStatus(json) == Signature::Bad;
}

bool IsSigned(std::string_view json) {
    return AntiCheat::SignatureStatus(json) == Signature::Ok;
}

}  // namespace

void CloudSaveBackend::Load(OnText onLoaded) {
    // `localJson` is used right below, so this relies on the local store calling back before it
    // returns.
    local.Load([this](const std::string& text) { localJson = text; });
    GpgsService* service = GpgsService::Get();
    if (!service || !GpgsService::Supported()) {
        status = "только локально";
        return onLoaded(localJson);
    }

    // Set before the request, because the answer can arrive during the call, for instance when a
    // deletion is pending.
    pending = std::make_shared<OnText>(std::move(onLoaded));
    started = Time::PreciseRealNow();
    service->ReadCloud([this, awaited = std::weak_ptr(pending)](const std::string& cloud) {
        if (!awaited.expired()) OnCloudAnswer(cloud);
    });
}

void CloudSaveBackend::OnCloudAnswer(const std::string& cloud) {
    cloudAtLoad = cloud;
    status = cloud.empty() ? "облако недоступно — локальное" : "сравнили с облаком";

    // A damaged local text would lose to any cloud copy, however old. Delivering it instead makes the save system
    // recover the newest copy that there is, here or in the cloud.
    const bool localDamaged = !localJson.empty() && !TryRead(localJson);
    const Selection selection = localDamaged ? Selection{localJson, cloud} : SelectForLoad(localJson, cloud);
    alternateJson = selection.alternate;
    Deliver(selection.delivered);
}

void CloudSaveBackend::Poll() {
    if (!pending || Time::PreciseRealNow() - started <= CloudWaitSeconds) return;
    status = "облако не ответило за 12 с — локальное";
    Deliver(localJson);
}

void CloudSaveBackend::Deliver(const std::string& json) {
    // Taken out and reset before the call, so the callback runs once and may itself start another
    // load.
    const OnText onLoaded = std::move(*pending);
    pending.reset();
    onLoaded(json);
}

std::vector<std::string> CloudSaveBackend::RecoveryCopies() {
    // Asking for recovery copies also tells the uploader which cloud copy it may replace even if
    // that copy is further ahead.
    if (GpgsService* service = GpgsService::Get()) service->cloud.CloudBeforeRecovery = cloudAtLoad;
    std::vector<std::string> copies = local.RecoveryCopies();
    copies.insert(copies.begin(), alternateJson);
    return copies;
}

void CloudSaveBackend::Save(std::string json) {
    local.Save(json);
    if (GpgsService* service = GpgsService::Get()) service->QueueCloud(json);
}

void CloudSaveBackend::Delete() {
    local.Delete();
    if (GpgsService* service = GpgsService::Get()) service->DeleteCloud();
}

CloudSaveBackend::Order CloudSaveBackend::SaveOrder(std::string_view json) {
    const auto state = TryRead(json);
    // A text that parses but has no profile ranks as (0, 0) too, rather than by default values.
    if (!state || !JsonDocument(json).Root().Member("profile")) return {};
    const ProfileState& profile = state->profile;
    // Level 3 with 500 XP gives 300,000,500, so a `totalXp` of 40,000 changes nothing; the larger
    // of the two counts.
    return {std::max(profile.totalXp, SaturatingAdd(profile.xp, profile.level * ProgressPerLevel)),
            std::max<std::int64_t>(0, state->lastSaveUnix)};
}

int CloudSaveBackend::Compare(std::string_view a, std::string_view b) {
    const auto order = SaveOrder(a) <=> SaveOrder(b);
    return order < 0 ? -1 : order > 0;
}

CloudSaveBackend::Selection CloudSaveBackend::SelectForLoad(const std::string& local, const std::string& cloud) {
    // A refused text is delivered on purpose: the save system then restores the signed alternate, and the platform
    // service learns that the cloud copy may be overwritten.
    if (cloud.empty() || (IsRefused(local) && IsSigned(cloud))) return {local, cloud};
    if (local.empty() || (IsRefused(cloud) && IsSigned(local)) || Compare(local, cloud) < 0) return {cloud, local};
    // Two refused texts also end up being ranked by Compare, since neither signature rule applies
    // to them.
    return {local, cloud};
}

bool CloudSaveBackend::KeepCloud(std::string_view old, std::string_view incoming) {
    // Only a copy strictly ahead is kept, and a refused one never is, whatever progress it claims.
    return Compare(old, incoming) > 0 && !IsRefused(old);
}

bool CloudSaveBackend::OtherWinsConflict(std::string_view base, std::string_view other) {
    // The signature decides only when exactly one of two non-empty texts is refused; otherwise
    // progress does, and a tie keeps the base.
    if (!base.empty() && !other.empty() && IsRefused(base) != IsRefused(other)) return IsRefused(base);
    return Compare(other, base) > 0;
}

}  // namespace Railway::Game
