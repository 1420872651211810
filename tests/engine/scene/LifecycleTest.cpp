/*
 * Checks when components receive their callbacks and how frames, destruction, references and
 * routines interact. Probes and routines append words to one global trace, and a test drives the
 * scene frame by frame and compares the trace with the exact text it expects. TakeTrace empties
 * the trace as it reads it, so each such check covers just what happened since the last one. Frame
 * lengths matter: 0.02 is enough for one fixed step in these tests.
 */
#include "engine/scene/Scene.h"
#include "engine/support/LogCapture.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

std::string trace;
std::string TakeTrace() {
    return std::exchange(trace, {});
}

/// Writes each of its callbacks into the trace.
class Probe : public Component {
public:
    explicit Probe(std::string label) : label(std::move(label)) {}
    // Optional hooks that let a test act from inside a callback.
    std::function<void()> whenWaking, whenUpdating, whenDestroyed;

private:
    void Note(const char* what, const std::function<void()>& then = {}) {
        trace += label + "." + what + " ";
        // Runs after the note is written, so whatever the hook sets off appears later in the
        // trace.
        if (then) then();
    }
    void OnWake() override { Note("wake", whenWaking); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFixedStep() override { Note("step"); }
    void OnUpdate() override { Note("update", whenUpdating); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy", whenDestroyed); }
    void OnParentChanged() override { Note("parent"); }
    void OnPause(bool) override { Note("pause"); }

    std::string label;
};

struct EarlyProbe final : Probe {
    // Lower values go first, ahead of components that are older.
    static constexpr int Priority = -10;
    using Probe::Probe;
};

struct Lifecycle : testing::Test {
    // The trace is global and would otherwise carry text over from the test before.
    Lifecycle() { trace.clear(); }
    Scene scene;
};

TEST_F(Lifecycle, CallbacksComeInOrderAndPriorityBeatsAge) {
    scene.Load([] {
        Object::Create("a").Add<Probe>("a");
        Object::Create("b").Add<EarlyProbe>("b");
        // Waking is held back until the loading function returns, which lets b overtake a although
        // it was created second.
        EXPECT_EQ(trace, "");
    });
    EXPECT_EQ(TakeTrace(), "b.wake b.enable a.wake a.enable ");
    scene.RunFrame(0.02f);
    EXPECT_EQ(TakeTrace(), "b.start a.start b.step a.step b.update a.update b.late a.late ");
    scene.NotifyPause(true);
    EXPECT_EQ(TakeTrace(), "b.pause a.pause ");
}

TEST_F(Lifecycle, WakingWaitsForTheObjectAndDeactivatingIsImmediate) {
    Object& parent = Object::CreateInactive("parent");
    Object& child = parent.AddChild("child");
    Probe& probe = child.Add<Probe>("a");
    // Runs in the middle of a's waking: b wakes, is enabled and disabled again before a gets its
    // own enable.
    probe.whenWaking = [&] { child.Add<Probe>("b").SetEnabled(false); };
    EXPECT_EQ(TakeTrace(), "");
    parent.SetActive(true);
    EXPECT_EQ(TakeTrace(), "a.wake b.wake b.enable b.disable a.enable ");
    parent.SetActive(false);
    // Nothing starts or updates here, since a was deactivated before its first frame.
    scene.RunFrame(0.02f);
    EXPECT_EQ(TakeTrace(), "a.disable ");
    // Leaving the inactive parent makes the child active, so a is enabled again but not woken
    // twice, and its delayed start comes in the next frame. The disabled b stays silent.
    child.SetParent(nullptr);
    scene.RunFrame(0.01f);
    EXPECT_EQ(TakeTrace(), "a.enable a.parent a.start a.update a.late ");
}

TEST_F(Lifecycle, DestroyWaitsForTheEndOfTheFrameOrForItsTime) {
    const Ref<Object> soon = Object::Create("soon"), later = Object::Create("later");
    const Ref<Probe> probe = soon->AddChild("child").Add<Probe>("a");
    // Destroy merely marks the object: a.late still follows, and disable and destroy come at the
    // end of the frame.
    probe->whenUpdating = [&] { soon->Destroy(); };
    later->Destroy(0.25f);
    TakeTrace();
    scene.RunFrame(0.01f);
    EXPECT_EQ(TakeTrace(), "a.start a.update a.late a.disable a.destroy ");
    EXPECT_FALSE(soon || probe);
    EXPECT_TRUE(later);
    // The clock reaches 0.01 + 0.3 = 0.31, past the 0.25 that later was given.
    scene.RunFrame(0.3f);
    EXPECT_EQ(Scene::ObjectCount(), 0);
}

TEST_F(Lifecycle, ACallbackMayDestroyItsOwnObjectAndItsAncestors) {
    Object& parent = Object::Create("parent");
    Object& child = parent.AddChild("child");
    Probe& probe = child.Add<Probe>("a");
    parent.Add<Probe>("b");
    probe.whenUpdating = [&] { child.DestroyNow(); };
    // Destroys the parent while its child is still being destroyed. Since b goes with it before
    // its turn, b.update never appears.
    probe.whenDestroyed = [&] { parent.DestroyNow(); };
    TakeTrace();
    scene.RunFrame(0.01f);
    EXPECT_EQ(TakeTrace(), "a.start b.start a.update a.disable a.destroy b.disable b.destroy ");
    EXPECT_EQ(Scene::ObjectCount(), 0);
}

TEST_F(Lifecycle, AnExceptionIsLoggedAndTheFrameGoesOn) {
    // Using an empty Ref throws. The exception costs a neither its late update nor b its update.
    Object::Create("a").Add<Probe>("a").whenUpdating = [] { Ref<Object>()->SetActive(false); };
    Object::Create("b").Add<Probe>("b");
    const LogCapture log;
    scene.RunFrame(0.01f);
    EXPECT_EQ(log.lines.size(), 1u);
    // Only the end is compared, because the trace still holds the notes from waking and starting.
    EXPECT_TRUE(trace.ends_with("a.update b.update a.late b.late "));
}

TEST_F(Lifecycle, FixedStepsCatchUpWithinALimitAndStopAtScaleZero) {
    struct Counter : Component {
        int steps = 0, updates = 0;
        void OnFixedStep() override { ++steps; }
        void OnUpdate() override { ++updates; }
    };
    const Counter& counter = Object::Create("a").Add<Counter>();
    scene.RunFrame(10);
    // Ten seconds are worth far more steps than this; the rest are dropped to keep one long frame
    // from stalling.
    EXPECT_EQ(counter.steps, 16);
    Time::Scale = 0;
    scene.RunFrame(1);
    // At scale zero updates go on, one for each of the two frames, while steps stay at 16. Real
    // time still counts both frames: 10 + 1 = 11.
    EXPECT_EQ(std::pair(counter.steps, counter.updates), std::pair(16, 2));
    EXPECT_EQ(Time::Delta(), 0);
    EXPECT_EQ(Time::RealNow(), 11);
}

TEST_F(Lifecycle, AReferenceStaysEmptyAndStaysAKeyWhenItsSlotIsReused) {
    const Ref<Object> first = Object::Create("first");
    std::map<Ref<Object>, int> table{{first, 1}};
    first->DestroyNow();
    scene.RunFrame(0.01f);
    const Ref<Object> second = Object::Create("second");
    // Without a reused slot the checks below would prove nothing.
    ASSERT_EQ(first.Id().slot, second.Id().slot);
    table[second] = 2;
    // The dead reference equals null yet keeps its identity, so it still finds its own entry and
    // second did not overwrite it. A key that changed on destruction would break the map's order.
    EXPECT_EQ(first, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(table.at(first), 1);
}

Routine Inner() {
    co_await NextFixedStep();
    trace += "step ";
    // Surfaces in Outer at the co_await, as from an ordinary call.
    throw std::runtime_error("inner");
}

Routine Outer() {
    trace += "begun ";
    co_await NextFrame();
    trace += "frame ";
    co_await EndOfFrame();
    trace += "end ";
    try {
        co_await Inner();
    } catch (const std::runtime_error&) {
        trace += "caught ";
    }
    co_await RealSeconds(1);
    trace += "real ";
    co_await Seconds(0.1f);
    trace += "game ";
}

TEST_F(Lifecycle, RoutinesWaitOnEachClockAndNest) {
    struct Host : Component {};
    const RoutineHandle routine = Object::Create("host").Add<Host>().StartRoutine(Outer());
    EXPECT_EQ(TakeTrace(), "begun ");
    scene.RunFrame(0.02f);
    // Both waits end within one frame. Inner then waits for a fixed step, which comes in the next.
    EXPECT_EQ(TakeTrace(), "frame end ");
    scene.RunFrame(0.02f);
    EXPECT_EQ(TakeTrace(), "step caught ");
    Time::Scale = 0;
    // Real seconds pass at scale zero but game seconds do not, so Outer gets as far as
    // Seconds(0.1f) and stays there.
    scene.RunFrame(2);
    scene.RunFrame(2);
    EXPECT_EQ(TakeTrace(), "real ");
    Time::Scale = 1;
    scene.RunFrame(0.2f);
    EXPECT_EQ(TakeTrace(), "game ");
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(Lifecycle, RoutinesStopWithTheirOwner) {
    struct Host : Component {};
    const auto call = [](const char* label) -> Host& {
        Host& host = Object::Create(label).Add<Host>();
        // Takes the label by value, because the call happens after this lambda has returned.
        host.CallAfter(0.1f, [label] { trace += label; });
        return host;
    };
    call("destroyed").DestroyNow();
    Object& blinked = call("deactivated").Owner();
    // Deactivating ends the routine for good; activating the object again does not revive it.
    // Disabling just the component, as below, leaves its routine running.
    blinked.SetActive(false);
    blinked.SetActive(true);
    Host& disabled = call("disabled");
    disabled.SetEnabled(false);
    // Even a delay of 0 does not run the function at once, so there is still time to stop it.
    disabled.CallAfter(0, [] { trace += "stopped"; }).Stop();
    scene.RunFrame(0.2f);
    EXPECT_EQ(trace, "disabled");
}

}  // namespace
}  // namespace Engine
