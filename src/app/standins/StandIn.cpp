#include "app/standins/StandIn.h"

namespace Railway::App {
namespace {

/// Holds the answers that are on their way.
class AnswerQueue final : public Component {
public:
    static constexpr int Priority = 1000;  ///< after whoever makes a last request as the game leaves the screen

    static AnswerQueue& Get() {
        static Ref<AnswerQueue> queue;
        // Made on first use, and again if the object has been destroyed since.
        if (!queue) queue = Object::Create("Stand-in services").Add<AnswerQueue>();
        return *queue;
    }

    void Add(double due, std::function<void()> action) { waiting.emplace(due, std::move(action)); }

private:
    void OnUpdate() override { RunDue(); }
    void OnPause(bool) override { OnQuit(); }
    void OnQuit() override {
        // Repeats because an answer may make a new request, which without latency is due at once.
        // Answers whose time has not come stay in the queue.
        while (RunDue()) {
        }
    }

    bool RunDue() {
        // Taken out before any of them runs, since an action may add to the queue. What it adds
        // waits for the next call.
        std::vector<std::function<void()>> due;
        while (!waiting.empty() && waiting.begin()->first <= Time::PreciseRealNow())
            due.push_back(std::move(waiting.extract(waiting.begin()).mapped()));
        for (const auto& action : due) Log::Guarded(action);
        return !due.empty();
    }

    std::multimap<double, std::function<void()>> waiting;
};

}  // namespace

void StandIn::After(float seconds, std::function<void()> action) {
    AnswerQueue::Get().Add(Time::PreciseRealNow() + seconds, std::move(action));
}

void StandIn::Enter() const {
    if (fault == Fault::Throwing) throw std::runtime_error("the stand-in was told to throw");
}

void StandIn::Answer(std::function<void(bool)> answer) const {
    Enter();
    // The outcome is fixed when the request is made, so a later change of `fault` does not alter
    // answers under way.
    if (fault != Fault::Silent) After(latency, [answer, succeeds = fault == Fault::None] { answer(succeeds); });
}

}  // namespace Railway::App
