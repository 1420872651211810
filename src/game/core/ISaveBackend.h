#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Railway::Game {

/// Where the text of the saved game lives. The empty text means that there is none.
class ISaveBackend {
public:
    using OnText = std::function<void(const std::string&)>;

    virtual ~ISaveBackend() = default;

    virtual std::string Name() const = 0;

    /// What the current load is doing, for diagnostics.
    virtual std::string Status() const = 0;

    /// Calls back exactly once, on the main thread: now, or in a later frame.
    virtual void Load(OnText onLoaded) = 0;

    /// Other texts to try when the loaded one is no good; some may be empty. Nothing is read until this is called.
    virtual std::vector<std::string> RecoveryCopies() = 0;

    /// Called every frame while the game loads, so that a store can give up waiting.
    virtual void Poll() {}

    /// Returns at once.
    virtual void Save(std::string json) = 0;

    /// Removes every copy.
    virtual void Delete() = 0;
};

}  // namespace Railway::Game
