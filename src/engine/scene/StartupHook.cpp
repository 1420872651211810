#include "engine/scene/StartupHook.h"

#include "engine/base/Log.h"

#include <map>

namespace Engine {
namespace {

/// Made on first use, because hooks register while other files' statics are being constructed.
std::multimap<int, void (*)()>& HooksOf(StartupHook::Phase phase) {
    static std::multimap<int, void (*)()> hooks[StartupHook::AfterLoad + 1];
    return hooks[phase];
}

}  // namespace

StartupHook::StartupHook(Phase phase, void (*action)(), int order) {
    HooksOf(phase).emplace(order, action);
}

void StartupHook::Run(Phase phase) {
    for (const auto& [order, action] : HooksOf(phase)) Log::Guarded(action);
}

}  // namespace Engine
