#pragma once

namespace Railway {

struct TextEntry {
    /// Whether the player is typing into a text field, in which case keys are not commands.
    static bool Active();
};

}  // namespace Railway
