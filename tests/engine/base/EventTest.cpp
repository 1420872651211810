/*
 * Checks that an event calls its handlers in order and copes with changes made while it is being
 * raised, and that the log can describe whatever was thrown. Handlers leave marks in a string or a
 * counter owned by the test, so one final comparison shows both who was called and in what order.
 * Plain raising lets an exception out, while the guarded forms turn it into log lines, which a
 * LogCapture created just beforehand collects.
 */
#include "engine/base/Event.h"
#include "engine/support/LogCapture.h"

#include <gtest/gtest.h>

#include <pthread.h>

#include <functional>
#include <stdexcept>

namespace Engine {
namespace {

// Keeps only a reference to the string, so the string has to outlive the hearer; the tests declare
// it first for that reason.
struct Hearer : Referent {
    Hearer(std::string& heard, char mark) : heard(heard), mark(mark) {}
    void Hear(int) { heard += mark; }

    std::string& heard;
    char mark;
};

TEST(Event, RemovesTheLastEqualHandlerAndDropsThoseOfTheDead) {
    std::string heard;
    Event<int> event;
    Hearer a(heard, 'a');
    auto b = std::make_unique<Hearer>(heard, 'b');
    for (Hearer* hearer : {&a, b.get(), &a}) event.Add(hearer, &Hearer::Hear);
    // The handlers are a, b, a; taking away the last a leaves "ab" for the first raise. Removing
    // the first one instead would give "ba", and the final text would be "baa".
    event.Remove(&a, &Hearer::Hear);
    event.Raise(0);
    b.reset();
    event.Raise(0);
    EXPECT_EQ(heard, "aba");
}

TEST(Event, CallsASnapshotNestsAndSurvivesItsOwnDestruction) {
    std::string heard;
    auto event = std::make_unique<Event<int>>();
    Hearer leaver(heard, 'l'), joiner(heard, 'j');
    event->Add([&](int depth) {
        // Stops the recursion: the nested raise below calls this same handler again with depth 1.
        if (depth > 0) return;
        event->Remove(&leaver, &Hearer::Hear);
        event->Add(&joiner, &Hearer::Hear);
        event->Raise(1);
        // Destroys the event while its outer Raise(0) is still running. The nested raise has
        // already written "j" through the joiner; the outer one then finishes its snapshot, which
        // still holds the leaver and not the joiner, and adds "l".
        event.reset();
    });
    event->Add(&leaver, &Hearer::Hear);
    event->Raise(0);
    EXPECT_EQ(heard, "jl");
}

// Has no std::exception base and hence no message, so its log line ends right after the colon and
// space.
struct Unusual {};

TEST(Event, OnlyTheGuardedFormGoesOnAfterAnException) {
    int calls = 0;
    Event<> event;
    event.Add([] { throw std::runtime_error("broken"); });
    event.Add([] { throw Unusual(); });
    event.Add([&] { ++calls; });
    // The first handler's exception ends this raise, so the counter is still 0 here and the 1
    // expected below comes from the guarded raise alone.
    EXPECT_THROW(event.Raise(), std::runtime_error);
    const LogCapture log;
    event.RaiseGuarded();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{"std::runtime_error: broken", "Engine::(anonymous namespace)::Unusual: "}));
}

TEST(Log, NamesWhateverWasThrown) {
    const auto caught = [](const std::function<void()>& thrower) {
        try {
            thrower();
        } catch (...) {
            // Has to be called inside the handler, because the exception is current only until the
            // catch block is left.
            return Log::Current();
        }
        // Reached only if the thrower returns normally; the empty result then fails the comparison
        // of types.
        return Log::Caught{};
    };
    const struct {
        std::function<void()> thrower;
        const char *type, *shortType, *message;
    } cases[] = {
        {[] { throw std::out_of_range("no such row"); }, "std::out_of_range", "out_of_range", "no such row"},
        {[] { throw Unusual(); }, "Engine::(anonymous namespace)::Unusual", "Unusual", ""},
        {[] { throw std::string("a text"); },
         "std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >",
         "basic_string<char, std::char_traits<char>, std::allocator<char> >", "a text"},
        {[] { throw 7; }, "int", "int", ""},
    };
    for (const auto& [thrower, type, shortType, message] : cases) {
        const Log::Caught fault = caught(thrower);
        EXPECT_EQ(fault.type, type);
        // The short form drops the qualifiers in front of the name but keeps those inside template
        // arguments, as the basic_string case shows.
        EXPECT_EQ(fault.ShortType(), shortType);
        EXPECT_EQ(fault.message, message) << fault.type;
    }
}

TEST(Log, LetsAThreadThatIsBeingEndedGo) {
    static bool ranOn = false;
    const LogCapture log;
    pthread_t thread;
    const auto body = [](void*) -> void* {
        // With glibc, pthread_exit unwinds the stack in a way that catch (...) can intercept, and
        // a handler that swallows it aborts the process. The guard must therefore let it pass,
        // unlogged, and the line after it must not run.
        Log::Guarded([] { pthread_exit(nullptr); });
        ranOn = true;
        return nullptr;
    };
    ASSERT_EQ(pthread_create(&thread, nullptr, body, nullptr), 0);
    ASSERT_EQ(pthread_join(thread, nullptr), 0) << "rather than the program aborted";
    EXPECT_FALSE(ranOn);
    EXPECT_TRUE(log.lines.empty());
}

}  // namespace
}  // namespace Engine
