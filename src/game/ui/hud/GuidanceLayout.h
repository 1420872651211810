#pragma once

#include "engine/canvas/Ui.h"
#include "game/Prelude.h"

#include <vector>

namespace Railway::Game {

struct GuidanceView;

/// Gives the guidance panel the height of its text and a place where it hides nothing.
///
/// The panel is drawn over everything, so a window that it lay on would lose the very tab or button that it asks for.
/// Instead, whatever reaches up to it makes room: a stretched rect gets shorter, and any other moves down.
///
/// A window opens where it will stay. It leaves room for the panel unfolded, for at least three lines of text, also
/// while a help page hides the panel for a moment, and it neither gives that room back nor takes more while it is up:
/// so neither closing the page, nor the next mission, nor the panel folding on the line moves it. A text that needs
/// more lines meanwhile grows the panel over the window's top.
class GuidanceLayout {
public:
    static constexpr float CompactHeight = 64;
    static constexpr float BodyTop = 56, BodyBottom = 14;  ///< the room that the panel leaves round its text

    struct Situation {
        bool compact = false;
        bool onLine = false;  ///< the driving HUD is up
        float roomAbove = 0;  ///< to leave free between the top bar and the panel
        bool due = false;     ///< the panel is up, or would be but for a help page over it
    };

    /// The view must have its panel, and outlive the layout.
    explicit GuidanceLayout(const GuidanceView& view);

    /// A window holds still while it is up; a part of a screen may move further down when the text grows.
    enum class Kind { Window, Screen };

    /// For a rect in a parent of the same size as the panel's. None is ignored.
    void AddNeighbour(const Object* object, Kind kind = Kind::Window);
    /// Every frame, also while the panel is hidden.
    void Update(const Situation& now);

private:
    struct Neighbour {
        Ref<UiRect> rect;
        Placement authored;
        bool holdsStill = true;
        float room = 0;  ///< kept while it is up
        bool up = false;
    };

    void FitPanelHeight(const Situation& now) const;
    /// How far the Next button reaches below the panel.
    float Overhang() const;
    float UnfoldedHeight() const;
    /// How far down from the top of the screen the panel reaches unfolded, with a gap; 0 while it is not due.
    float RoomWanted(const Situation& now) const;
    void MakeRoom(const Neighbour& neighbour) const;

    const GuidanceView& view;
    Ref<UiRect> panel;
    Placement authored;
    Vec2 authoredTitleMax{0};
    std::vector<Neighbour> neighbours;
};

}  // namespace Railway::Game
