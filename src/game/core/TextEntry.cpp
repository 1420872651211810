/*
 * Counts the player as typing while some UiInputField has the focus.
 */
#include "game/core/TextEntry.h"

#include "engine/canvas/UiInputField.h"

namespace Railway {

bool TextEntry::Active() {
    return Engine::UiInputField::Focused() != nullptr;
}

}  // namespace Railway
