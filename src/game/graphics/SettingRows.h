#pragma once

#include "game/Prelude.h"

#include <functional>
#include <vector>

namespace Engine {
class UiRect;
}

namespace Railway::Game {

/// A column of settings. Rows keep no values: each reads what is in force, so after a change all of them read again.
class SettingRows final : public Component {
public:
    using Text = std::function<std::string()>;

    struct Choice {
        std::string label;  ///< may be empty
        std::vector<std::string> options;
        std::function<int()> selected;  ///< -1 lights none
        std::function<void(int)> pick;
    };

    /// The handle snaps to what `get` answers after `set`.
    struct Slider {
        Text label;
        float min = 0;
        std::function<float()> max;
        std::function<float()> get;
        std::function<void(float)> set;
    };

    /// After the player has changed something.
    Event<> Changed;

    /// The rows go below the component's object, which lays them out; `rowWidth` is what it gives them.
    explicit SettingRows(float rowWidth) : width(rowWidth) {}

    void AddHeader(std::string_view text);
    /// Hidden while its text is empty.
    void AddNote(Text text);
    void AddChoice(std::string name, const Choice& choice);
    void AddSlider(std::string name, const Slider& setting);

    void Refresh() const;

private:
    UiRect& AddRow(std::string name, float height);

    float width;
    std::vector<std::function<void()>> refreshers;
};

}  // namespace Railway::Game
