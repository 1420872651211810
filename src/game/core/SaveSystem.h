#pragma once

#include "engine/base/Event.h"
#include "game/core/ISaveBackend.h"

#include <vector>

namespace Railway::Game {

struct GameState;

/// Stands between the game and a store: decides when the state is written, and which text to trust when it is loaded.
///
/// Services only mark the state dirty. Serialising and signing happen on the main thread, so they are spaced out.
class SaveSystem {
public:
    using OnLoaded = std::function<void(std::shared_ptr<GameState> state, bool isNew)>;

    /// The last chance to put something into the state that is about to be written.
    Engine::Event<GameState&> BeforeWrite;
    /// A text has been handed to the store.
    Engine::Event<> Saved;

    SaveSystem(std::unique_ptr<ISaveBackend> backend, float minIntervalSeconds);

    ISaveBackend& Backend() const { return *backend; }
    bool Dirty() const { return dirty; }
    int SaveCount() const { return saveCount; }
    /// Real time; large before the first write.
    float SecondsSinceSave() const;
    /// What the player must be told, each once: where the texts that the game does not go on from are kept, when the
    /// load kept a newer version's save or began a new game for want of a usable one, and when the writer has kept a
    /// save that was put in place of the game's own. For the main thread, after the load and then every frame.
    std::vector<std::string> TakeNotices();

    /// Calls back exactly once, when the store has answered. A new game is the last resort.
    void Load(OnLoaded onLoaded);

    void RequestSave() { dirty = true; }
    /// Writes if something changed and the last write is long enough ago.
    void Tick(GameState& state, std::int64_t nowUnix);
    void SaveNow(GameState& state, std::int64_t nowUnix);
    void Delete();

    /// Brings a state that was just read up to date.
    static void Migrate(GameState& state);

private:
    /// None when the game has to start anew.
    std::shared_ptr<GameState> Interpret(const std::string& text);
    std::shared_ptr<GameState> Refuse(const std::string& text);
    /// The newest correctly signed copy, in place of a refused text.
    std::shared_ptr<GameState> LatestSignedCopy(const std::string& refused);
    std::shared_ptr<GameState> RecoverFromDamage(const std::string& text, std::string_view problem);
    /// The newest copy that holds a game, other than the text that is being replaced.
    std::shared_ptr<GameState> LatestCopy(bool signedOnly, const std::string& replaced);
    /// Before the first write replaces them: the copies that hold no ordinary save, other than the one gone on from.
    void KeepOtherCopies(const std::string& goneOnFrom);
    void TellWhereKept(bool loading);

    std::unique_ptr<ISaveBackend> backend;
    float minInterval;  ///< seconds of real time between two scheduled writes
    bool dirty = false;
    double lastSaveRealtime = -999;
    int saveCount = 0;
    std::vector<std::string> notices;
    bool beganAnew = false;        ///< the last load found no usable save
    bool goesOnFromNewer = false;  ///< the last load went on from a newer version's save
};

}  // namespace Railway::Game
