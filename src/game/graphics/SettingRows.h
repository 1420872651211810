#pragma once

#include "game/Prelude.h"

#include <functional>
#include <vector>

namespace Engine {
class UiButton;
class UiParent;
class UiRect;
class UiText;
struct Placement;
struct TextStyle;
}  // namespace Engine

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

    /// The handle snaps to what `get` answers after `set`, unless that is within half a per cent of the range.
    struct Slider {
        Text label;
        float min = 0;
        float max = 1;  ///< of the slider as built
        std::function<float()> get;
        std::function<void(float)> set;
        std::function<float()> dynamicMax = {};  ///< when given, the maximum of each refresh
    };

    /// After the player has picked an option: everything on the screen reads again.
    Event<> Changed;

    /// The rows go below the component's object, which lays them out; `rowWidth` is what it gives them.
    explicit SettingRows(float rowWidth) : width(rowWidth) {}

    // The screen's own widgets. Every text casts a small shadow, wraps and runs on below its rect.
    static UiText& Label(UiParent parent, const Placement& at, std::string_view text, const TextStyle& style);
    /// A box of the colour with a bold white label in the middle.
    static UiButton& Button(UiParent parent, std::string name, const Placement& at, std::string_view text, Color color,
                            int fontSize);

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
