#pragma once

#include "engine/base/Math.h"

namespace Engine {

/// The surface that the game is shown on, in pixels from its bottom left. The window keeps it up to date.
class Screen {
public:
    static inline int TargetFrameRate = -1;  ///< frames a second at most; 0 or less follows the display
    static inline bool VSync = true;

    static int Width();
    static int Height();
    static Vec2 Size();
    static float Aspect();
    static float Dpi();
    static float RefreshRate();  ///< Hz
    /// The screen less the device's notch.
    static Rect SafeArea();

    static void SetSize(int width, int height);
    static void SetDisplay(float dpi, float refreshRate);
    static void Reset();
};

}  // namespace Engine
