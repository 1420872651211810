#pragma once

#include "game/Prelude.h"

#include <functional>
#include <vector>

namespace Engine {
class CanvasGroup;
}

namespace Railway::Game {

/// Fades a window in whenever it is activated, and out on request, while its panel pops into place or shrinks away.
///
/// It runs on real time. A window that is fading out lets the pointer through.
class UiFade final : public Component {
public:
    static constexpr bool Cloneable = true;
    using Callback = std::function<void()>;

    Ref<Object> panel;       ///< the part that pops up; none for the child "Window" or "Panel", else the whole object
    float showTime = 0.25f;  ///< seconds
    float hideTime = 0.16f;
    bool scale = true;  ///< off, only the transparency changes

    /// The object's fade, added when it has none; on an active object that starts a fade-in.
    static UiFade* Attach(const Ref<Object>& object, const Ref<Object>& popUp = nullptr);
    /// Turns a fade-out back, and drops its callbacks.
    static void Show(const Ref<Object>& object);
    /// Runs `done` once the object has been deactivated.
    static void Hide(const Ref<Object>& object, Callback done = {});

    bool Shown() const { return Owner().IsActiveSelf() && dir != Out; }

private:
    enum Direction { Out = -1, AtRest = 0, In = 1 };

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void Turn(Direction direction);
    void Apply();
    Object& Panel();

    Ref<CanvasGroup> group;
    float t = 1;  ///< 1 is fully shown
    Direction dir = AtRest;
    Transient<std::vector<Callback>> onHidden;
};

}  // namespace Railway::Game
