#pragma once

#include "game/Prelude.h"

#include <functional>

namespace Engine {
class UiText;
}

namespace Railway::Game {

class SettingRows;

/// The interface of the graphics screen: the settings down the left edge, and the frame-rate meter.
class GraphicsPanel final : public Component {
public:
    /// Its headers, choices and options stay in the language in which it was built.
    static GraphicsPanel& Build(Object& parent, std::function<void()> done);

    void RefreshAll();
    void ShowFps(int value);

private:
    void BuildSettings(std::function<void()> done);
    void BuildMeter();

    Ref<SettingRows> rows;
    Ref<UiText> fpsText, fpsNote;
    int fps = 0;
};

}  // namespace Railway::Game
