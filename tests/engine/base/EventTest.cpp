#include "engine/base/Event.h"
#include "engine/support/LogCapture.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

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
        if (depth > 0) return;
        event->Remove(&leaver, &Hearer::Hear);
        event->Add(&joiner, &Hearer::Hear);
        event->Raise(1);
        event.reset();
    });
    event->Add(&leaver, &Hearer::Hear);
    event->Raise(0);
    EXPECT_EQ(heard, "jl");
}

TEST(Event, OnlyTheGuardedFormGoesOnAfterAnException) {
    int calls = 0;
    Event<> event;
    event.Add([] { throw std::runtime_error("broken"); });
    event.Add([&] { ++calls; });
    EXPECT_THROW(event.Raise(), std::runtime_error);
    const LogCapture log;
    event.RaiseGuarded();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(log.lines, std::vector<std::string>{"std::runtime_error: broken"});
}

}  // namespace
}  // namespace Engine
