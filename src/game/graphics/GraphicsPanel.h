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
    static GraphicsPanel& Build(Object& parent, std::function<void()> done);

    /// Its fixed texts are those of the language in which it was built.
    bool IsInPresentLanguage() const;
    void RefreshAll();
    void ShowFps(int value);

private:
    void BuildSettings(std::function<void()> done);
    void BuildMeter();

    std::string language;
    Ref<SettingRows> rows;
    Ref<UiText> fpsText, fpsNote;
    int fps = 0;
};

}  // namespace Railway::Game
