#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>

namespace Engine {

/// What a routine waits for. Make one with the functions below.
struct Wait {
    enum class Kind { Frame, FixedStep, EndOfFrame, GameTime, RealTime };
    Kind kind;
    float seconds = 0;
};

/// Resumes after the updates of the next frame.
constexpr Wait NextFrame() {
    return {Wait::Kind::Frame};
}
/// Resumes after the next fixed step, physics included.
constexpr Wait NextFixedStep() {
    return {Wait::Kind::FixedStep};
}
/// Resumes once the frame has been drawn.
constexpr Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}
constexpr Wait Seconds(float seconds) {
    return {Wait::Kind::GameTime, seconds};
}
constexpr Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealTime, seconds};
}

struct RunningRoutine;

/// Work that is spread over frames, written as a coroutine and run by `Component::StartRoutine`:
///
///     Routine Gate::Cycle() { Open(); co_await Seconds(5); co_await Close(); }
///
/// Awaiting another routine runs it to its end. Take parameters by value and do not use a capturing lambda: the
/// routine outlives the call that made it.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        RunningRoutine* running = nullptr;
        Frame caller;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        std::suspend_always await_transform(Wait wait);
        Routine&& await_transform(Routine&& inner) { return std::move(inner); }
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    ~Routine() {
        if (frame) frame.destroy();
    }

    bool await_ready() const { return false; }
    void await_suspend(Frame caller);
    void await_resume() const {
        if (frame.promise().failure) std::rethrow_exception(frame.promise().failure);
    }

private:
    friend struct RunningRoutine;
    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

/// Names a started routine or a delayed call. Dropping the handle does not stop it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> running) : running(std::move(running)) {}

    bool IsRunning() const;
    void Stop();

private:
    std::weak_ptr<RunningRoutine> running;
};

}  // namespace Engine
