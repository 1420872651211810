#include "game/core/KeptTexts.h"

#include "engine/base/Format.h"
#include "engine/scene/StartupHook.h"
#include "engine/system/Paths.h"
#include "game/Prelude.h"

#include <algorithm>
#include <utility>

namespace Railway::Game {
namespace {

constexpr int MostKeptOfAKind = 10;  ///< texts of one kind beside the save; more replace the last

std::size_t HashOf(std::string_view text) {
    return std::hash<std::string_view>{}(text);
}

/// What is kept under a name, to tell whether a text is kept already. Read as it stands: keeping something here in
/// turn would go on for as long as a file larger than any kept text stands in the way. A link is no kept text.
std::optional<std::string> TextKeptAt(const std::string& path) {
    try {
        std::optional<FileStart> file = Files::ReadBounded(path, PlayerPrefsSaveBackend::ReadLimit, LinkAtPath::Refuse);
        if (file && !file->cut) return std::move(file->bytes);
    } catch (const std::exception& error) {
        Log::Warning(std::string("[Railway] Чтение отложенного текста: ") + error.what());
    }
    return std::nullopt;
}

/// Keeps the text under the first name of its kind that is free or holds it already; the last name takes it when all
/// are taken. Throws when it cannot be written.
KeptTexts::KeptText KeepNow(const std::string& folder, std::string_view text, std::string_view kind) {
    for (int number = 1;; ++number) {
        const std::string path =
            Paths::Join(folder, Format("railway_save.{0}{1}.json", kind, number == 1 ? "" : Format("-{0}", number)));
        if (Files::WriteNew(path, text)) return {std::string(kind), path, true};
        if (TextKeptAt(path) == text) return {std::string(kind), path, false};
        if (number < MostKeptOfAKind) continue;
        // The last name holds the newest, and what stands there is replaced, never written through.
        Files::Replace(path, text, LinkAtPath::Refuse);
        return {std::string(kind), path, true};
    }
}

const StartupHook resetHook(StartupHook::Reset, [] { KeptTexts::Shared().Reset(); });

}  // namespace

thread_local bool KeptTexts::onWriterThread = false;

KeptTexts& KeptTexts::Shared() {
    // Never destroyed: a write that the disk holds up may still be under way when the process ends, and uses it.
    static KeptTexts& shared = *new KeptTexts;
    return shared;
}

std::string KeptTexts::Keep(const std::string& folder, std::string_view text, std::string_view kind) {
    text = text.substr(0, std::min(text.size(), PlayerPrefsSaveBackend::ReadLimit));
    KeptText kept;
    try {
        kept = KeepNow(folder, text, kind);
    } catch (const std::exception& error) {
        Log::Warning(std::string("[Railway] Не удалось отложить текст сохранения: ") + error.what());
        Postpone(folder, text, kind);
        return {};
    }
    Kept(kept, text);
    if (kept.fresh) Log::Warning("[Railway] Текст сохранения отложен в " + kept.path);
    return kept.path;
}

std::vector<std::string> KeptTexts::RetryPostponed() {
    std::vector<Postponed> waiting;
    {
        const std::scoped_lock guard(keepingLock);
        waiting = postponed;
    }
    std::vector<std::string> unkept;
    for (const Postponed& text : waiting) {
        if (Keep(text.folder, text.text, text.kind).empty()) unkept.push_back(text.text);
    }
    return unkept;
}

std::vector<KeptTexts::KeptText> KeptTexts::TakeKept() {
    const std::scoped_lock guard(keepingLock);
    return std::exchange(recentlyKept, {});
}

void KeptTexts::PublishWritersKept() {
    const std::scoped_lock guard(keepingLock);
    recentlyKept.insert(recentlyKept.end(), keptByWriter.begin(), keptByWriter.end());
    keptByWriter.clear();
}

void KeptTexts::Kept(const KeptText& kept, std::string_view text) {
    const std::scoped_lock guard(keepingLock);
    std::erase_if(postponed, [&](const Postponed& waiting) { return waiting.text == text; });
    (onWriterThread ? keptByWriter : recentlyKept).push_back(kept);
}

void KeptTexts::Postpone(const std::string& folder, std::string_view text, std::string_view kind) {
    const std::scoped_lock guard(keepingLock);
    if (std::ranges::none_of(postponed, [&](const Postponed& waiting) { return waiting.text == text; }))
        postponed.push_back({folder, std::string(text), std::string(kind)});
}

void KeptTexts::Saw(const std::string& path, const std::optional<FileIdentity>& identity, std::string_view text) {
    const std::scoped_lock guard(keepingLock);
    seen[path] = {identity, HashOf(text), HashOf(text)};
}

void KeptTexts::Trying(const std::string& path, std::string_view text) {
    const std::scoped_lock guard(keepingLock);
    seen[path].tried = HashOf(text);
}

void KeptTexts::Forget(const std::string& path) {
    const std::scoped_lock guard(keepingLock);
    seen.erase(path);
}

bool KeptTexts::Knows(const std::string& path, const FileIdentity& identity) {
    const std::scoped_lock guard(keepingLock);
    const auto copy = seen.find(path);
    return copy != seen.end() && copy->second.identity == identity;
}

bool KeptTexts::IsOwn(const std::string& path, const FileIdentity& identity, const std::optional<std::string>& text) {
    const std::scoped_lock guard(keepingLock);
    const auto copy = seen.find(path);
    if (copy == seen.end()) return false;
    if (copy->second.identity == identity) return true;
    if (!text || (HashOf(*text) != copy->second.text && HashOf(*text) != copy->second.tried)) return false;
    copy->second.identity = identity;
    return true;
}

void KeptTexts::Reset() {
    const std::scoped_lock guard(keepingLock);
    postponed.clear();
    recentlyKept.clear();
}

}  // namespace Railway::Game
