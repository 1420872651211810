#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

/// The developer's log. It may be written from any thread; lines go to standard error and to every listener.
namespace Engine::Log {

enum class Level { Info, Warning, Error, Exception };

struct Entry {
    Level level;
    std::string text;
    std::string stack;  ///< where an exception was raised, when that is known
};

void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);
/// Logs `Describe(exception)`.
void Exception(const std::exception& exception);

/// The exception's type name, a colon, a blank and its message.
std::string Describe(const std::exception& exception);

/// What a catch block is handling, whatever was thrown.
struct Caught {
    std::string type;     ///< as the source writes it
    std::string message;  ///< of a standard exception, or the text that was thrown; else empty

    /// The type without the namespaces and classes that it is declared in.
    std::string ShortType() const;
    /// The type, a colon, a blank and the message.
    std::string Describe() const { return type + ": " + message; }
};
/// Only inside a catch block. The unwinding of a thread that is being ended is no fault: it is passed on.
Caught Current();
/// Logs what a catch block is handling, whatever was thrown, and returns it. Only inside a catch block.
Caught CurrentException();
/// Notes the current call stack for the next exception that this thread logs. Call it just before throwing.
void RememberStack();
/// Lines below this level are not printed, though listeners still hear them.
void SetPrintLevel(Level level);

/// Hears every entry for as long as it lives, on whichever thread logs it.
class Listener {
public:
    explicit Listener(std::function<void(const Entry&)> hear);
    ~Listener();
    Listener(const Listener&) = delete;

    const std::function<void(const Entry&)> hear;
};

/// Runs the action and logs whatever it throws instead of passing it on. Returns whether the action completed.
template <class Action> bool Guarded(Action&& action) {
    try {
        action();
        return true;
    } catch (...) {
        CurrentException();
        return false;
    }
}

}  // namespace Engine::Log
