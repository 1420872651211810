#pragma once

#include "engine/system/Files.h"
#include "game/core/PlayerPrefsSaveBackend.h"

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Railway::Game {

/// The texts that the local store keeps aside beside the save, those that it could not keep yet, and what the game last
/// read or wrote in each copy of the save.
///
/// A text that could not be kept, on a full disk say, waits here and is tried again before every save; the store
/// replaces no copy that still holds one. What the game last saw in a copy tells a file that another program put in
/// its place from the game's own. Shared by the loader on the main thread and the writer on the pool; no file work is
/// done under its lock.
class KeptTexts {
public:
    using KeptText = PlayerPrefsSaveBackend::KeptText;

    static KeptTexts& Shared();

    /// Keeps a text aside in the folder, from any thread, cut to the read limit. The empty text when it could not be
    /// kept, and it is tried again.
    std::string Keep(const std::string& folder, std::string_view text, std::string_view kind);
    /// Tries again to keep every text that could not be kept. Returns those that still cannot.
    std::vector<std::string> RetryPostponed();
    /// Every text kept aside since the last call, in the order kept. What the writer keeps is told with the outcome of
    /// its text, from `PublishWritersKept`, so that the player hears of both in order.
    std::vector<KeptText> TakeKept();
    void PublishWritersKept();

    /// The game read this from the copy at `path`, or wrote it there.
    void Saw(const std::string& path, const std::optional<Engine::FileIdentity>& identity, std::string_view text);
    /// The writer is about to put this text there, and may be stopped halfway.
    void Trying(const std::string& path, std::string_view text);
    void Forget(const std::string& path);
    /// Whether the file is the one the game last saw at the copy's place, by its identity alone.
    bool Knows(const std::string& path, const Engine::FileIdentity& identity);
    /// The same, and when the identity differs, by the text that the file holds.
    bool IsOwn(const std::string& path, const Engine::FileIdentity& identity, const std::optional<std::string>& text);

    /// What a new run knows: it has kept nothing yet, and what it must keep its load finds again. What was seen in
    /// the copies stays: the last write of the run before may still be under way, and the load reads them anew.
    void Reset();

    static thread_local bool onWriterThread;  ///< set while the writer runs, whose kept texts wait for its outcome

private:
    struct Postponed {
        std::string folder;
        std::string text;
        std::string kind;
    };
    struct Seen {
        std::optional<Engine::FileIdentity> identity;
        std::size_t text = 0;   ///< hash of what was read or written there
        std::size_t tried = 0;  ///< of what the writer last tried to put there
    };

    void Kept(const KeptText& kept, std::string_view text);
    void Postpone(const std::string& folder, std::string_view text, std::string_view kind);

    std::mutex keepingLock;  ///< guards the postponed texts, the kept ones and what was seen in the copies
    std::vector<Postponed> postponed;
    std::vector<KeptText> recentlyKept;  ///< not yet taken
    std::vector<KeptText> keptByWriter;  ///< not yet told: its text is still being written
    std::map<std::string, Seen> seen;
};

}  // namespace Railway::Game
