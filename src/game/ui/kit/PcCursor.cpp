/*
 * Registers a hook that runs after loading and unlocks the cursor on every device that is not
 * mobile.
 */
#include "game/ui/kit/PcCursor.h"

#include "engine/system/Device.h"
#include "engine/system/Input.h"
#include "game/Prelude.h"

namespace Railway::Game {
namespace {

const StartupHook bootHook(StartupHook::AfterLoad, &PcCursor::Boot, -1);

}  // namespace

void PcCursor::Boot() {
    if (!Device::IsMobile()) Input::SetCursorLocked(false);
}

}  // namespace Railway::Game
