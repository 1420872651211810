#include "game/core/SaveSystem.h"

#include "engine/base/Format.h"
#include "engine/base/Utf8.h"
#include "engine/system/Paths.h"
#include "game/Prelude.h"
#include "game/core/AntiCheat.h"
#include "game/core/FrameHint.h"
#include "game/core/GameState.h"
#include "game/core/PlayerPrefsSaveBackend.h"
#include "game/localisation/Loc.h"

namespace Railway::Game {
namespace {

std::shared_ptr<GameState> ReadState(const std::string& text, bool& holdsGame) {
    auto state = GameState::FromJson(text, holdsGame);
    SaveSystem::Migrate(*state);
    return state;
}

/// A build that refuses edited saves refuses only a wrong signature: an unsigned save, and one whose signature cannot
/// be checked, load as usual.
bool Refused(Signature status) {
    return AntiCheat::RejectBadSaves() && status == Signature::Bad;
}

/// The kind under which a copy that the game does not go on from is kept; none for a save of a game that the next
/// write supersedes.
std::optional<std::string> KindToKeep(const std::string& text) {
    if (Utf8::Trim(text).empty()) return std::nullopt;
    if (Refused(AntiCheat::SignatureStatus(text))) return "refused";
    try {
        bool holdsGame = false;
        const auto state = GameState::FromJson(text, holdsGame);
        if (!holdsGame) return "incomplete";
        if (state->version > GameState::CurrentVersion) return Format("newer-v{0}", state->version);
        return std::nullopt;
    } catch (const std::exception&) {
        return "damaged";
    }
}

bool IsNewerVersion(std::string_view kind) {
    return kind.starts_with("newer-v");
}

}  // namespace

SaveSystem::SaveSystem(std::unique_ptr<ISaveBackend> backend, float minIntervalSeconds)
    : backend(std::move(backend)), minInterval(std::max(1.f, minIntervalSeconds)) {}

float SaveSystem::SecondsSinceSave() const {
    return static_cast<float>(Time::PreciseRealNow() - lastSaveRealtime);
}

void SaveSystem::Load(OnLoaded onLoaded) {
    PlayerPrefsSaveBackend::TakeKept();  // told of by an earlier load, or by nobody
    notices.clear();
    backend->Load([this, onLoaded = std::move(onLoaded)](const std::string& text) {
        const std::shared_ptr<GameState> state = Interpret(text);
        KeepOtherCopies(text);
        beganAnew = state == nullptr;
        // The copy gone on from may be a spare, taken for a main file that is damaged, incomplete or refused.
        goesOnFromNewer = state && state->version > GameState::CurrentVersion;
        TellWhereKept(true);
        onLoaded(state ? state : std::make_shared<GameState>(), state == nullptr);
    });
}

void SaveSystem::KeepOtherCopies(const std::string& goneOnFrom) {
    for (const std::string& copy : PlayerPrefsSaveBackend::Copies()) {
        if (copy == goneOnFrom) continue;
        if (const std::optional<std::string> kind = KindToKeep(copy)) PlayerPrefsSaveBackend::KeepAside(copy, *kind);
    }
}

// After a load that began anew, the player hears of every text that it kept, even one kept by an earlier start whose
// new game could not be saved; later on, of each text as it is first kept.
void SaveSystem::TellWhereKept(bool loading) {
    std::vector<std::string> anew, newer;
    for (const PlayerPrefsSaveBackend::KeptText& kept : PlayerPrefsSaveBackend::TakeKept()) {
        if (!loading && !kept.fresh) continue;
        // Named where it is now, in a data folder that went elsewhere under the game.
        const std::string path = Paths::WhereNow(kept.path);
        if (kept.kind == "replaced")
            notices.push_back(Loc::T("ui.save.replaced_kept", path));
        else if (IsNewerVersion(kept.kind) && !beganAnew)
            newer.push_back(path);
        else if (beganAnew && std::ranges::find(anew, path) == anew.end())
            anew.push_back(path);
    }
    if (!newer.empty())
        notices.push_back(Loc::T(goesOnFromNewer ? "ui.save.newer_kept" : "ui.save.newer_beside_kept", newer.front()));
    if (!anew.empty()) notices.push_back(Loc::T("ui.save.new_game_kept", Utf8::Join(anew, ", ")));
}

std::vector<std::string> SaveSystem::TakeNotices() {
    TellWhereKept(false);
    return std::exchange(notices, {});
}

// Whatever the game does not go on from is kept aside first: the write that follows every load replaces both copies.
std::shared_ptr<GameState> SaveSystem::Interpret(const std::string& text) {
    if (Utf8::Trim(text).empty()) return nullptr;
    if (Refused(AntiCheat::CheckSave(text))) return Refuse(text);
    try {
        bool holdsGame = false;
        auto state = ReadState(text, holdsGame);
        if (!holdsGame) {
            if (auto copy = LatestCopy(AntiCheat::RejectBadSaves(), text)) {
                PlayerPrefsSaveBackend::KeepAside(text, "incomplete");
                Log::Warning("[Railway] В сохранении нет игры. Загружена резервная копия.");
                return copy;
            }
        }
        if (state->version > GameState::CurrentVersion)
            PlayerPrefsSaveBackend::KeepAside(text, Format("newer-v{0}", state->version));
        return state;
    } catch (const std::exception& error) {
        return RecoverFromDamage(text, error.what());
    }
}

std::shared_ptr<GameState> SaveSystem::Refuse(const std::string& text) {
    PlayerPrefsSaveBackend::KeepAside(text, "refused");
    if (auto copy = LatestSignedCopy(text)) return copy;
    // A new game follows, and its first write replaces the other copies as well.
    for (const std::string& other : backend->RecoveryCopies()) {
        if (!Utf8::Trim(other).empty() && other != text) PlayerPrefsSaveBackend::KeepAside(other, "refused");
    }
    return nullptr;
}

std::shared_ptr<GameState> SaveSystem::LatestSignedCopy(const std::string& refused) {
    auto copy = LatestCopy(true, refused);
    if (copy) Log::Warning("[Railway] Восстановлена подписанная копия сохранения.");
    return copy;
}

std::shared_ptr<GameState> SaveSystem::RecoverFromDamage(const std::string& text, std::string_view problem) {
    PlayerPrefsSaveBackend::Backup(text);
    auto copy = LatestCopy(AntiCheat::RejectBadSaves(), text);
    if (copy)
        Log::Warning(Format("[Railway] Сохранение повреждено ({0}). Загружена резервная копия.", problem));
    else
        Log::Error(Format("[Railway] Сохранение повреждено ({0}). Копия сохранена, начата новая игра.", problem));
    return copy;
}

std::shared_ptr<GameState> SaveSystem::LatestCopy(bool signedOnly, const std::string& replaced) {
    std::shared_ptr<GameState> latest;
    for (const std::string& text : backend->RecoveryCopies()) {
        if (text.empty() || text == replaced) continue;
        if (signedOnly && AntiCheat::SignatureStatus(text) != Signature::Ok) continue;
        try {
            bool holdsGame = false;
            const auto copy = ReadState(text, holdsGame);
            // Of two copies saved in the same second, the first one yielded stays.
            if (holdsGame && (!latest || copy->lastSaveUnix > latest->lastSaveUnix)) latest = copy;
        } catch (const std::exception& error) {
            Log::Warning(std::string(signedOnly ? "[Railway] Чтение подписанной копии: "
                                                : "[Railway] Чтение резервной копии: ") +
                         error.what());
        }
    }
    return latest;
}

void SaveSystem::Tick(GameState& state, std::int64_t nowUnix) {
    if (dirty && SecondsSinceSave() >= minInterval) SaveNow(state, nowUnix);
}

void SaveSystem::SaveNow(GameState& state, std::int64_t nowUnix) {
    FrameHint::Note("save");
    BeforeWrite.RaiseGuarded(state);  // A trip that cannot be captured must not cost the rest of the save.
    state.lastSaveUnix = nowUnix;
    state.version = GameState::CurrentVersion;
    state._sig.clear();

    std::optional<std::string> text = AntiCheat::Sign(state.ToJson());
    lastSaveRealtime = Time::PreciseRealNow();
    dirty = !text;
    if (!text) return Log::Error("[Railway] Не удалось подписать сохранение. Запись отложена.");

    backend->Save(std::move(*text));
    ++saveCount;
    Saved.Raise();
}

void SaveSystem::Delete() {
    backend->Delete();
    dirty = false;
}

void SaveSystem::Migrate(GameState& state) {
    // Quality 1 meant "high" until a medium preset was put between the two.
    SettingsState& settings = state.settings;
    if (settings.graphicsVersion <= 0) {
        if (settings.graphicsQuality == 1) settings.graphicsQuality = 2;
        settings.graphicsVersion = 1;
    }

    if (state.version > GameState::CurrentVersion)
        Log::Warning(Format("[Railway] Сохранение из более новой версии игры ({0}).", state.version));
    state.version = std::max(1, state.version);
}

}  // namespace Railway::Game
