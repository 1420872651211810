#pragma once

#include <string>
#include <string_view>

namespace Railway::Game {

/// Lets heavy work sign the frame that it ran in, so that a long frame can be traced to its cause.
class FrameHint {
public:
    /// A short lower-case name such as "save". Several in one frame are joined with "+".
    static void Note(std::string_view what);

    /// The note of this frame or the one before; otherwise empty.
    static std::string Recent();
};

}  // namespace Railway::Game
