/*
 * Tells the time from an injected function, or else from the system.
 */
#include "engine/system/Clock.h"

namespace Engine {
namespace {

std::function<std::int64_t()> injected;

}  // namespace

std::int64_t Clock::UnixNow() {
    using namespace std::chrono;
    // `floor` rounds down before 1970 too: -0.5 s gives -1.
    return injected ? injected() : floor<seconds>(system_clock::now()).time_since_epoch().count();
}

void Clock::SetSource(std::function<std::int64_t()> source) {
    injected = std::move(source);
}

}  // namespace Engine
