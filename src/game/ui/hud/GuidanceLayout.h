#pragma once

#include "engine/canvas/Ui.h"
#include "game/Prelude.h"

#include <vector>

namespace Railway::Game {

struct GuidanceView;

/// Gives the guidance panel the height of its text, and moves out from under it what it would wholly cover.
///
/// The panel keeps its own place and is drawn over the windows, whose controls that a step asks for lie clear of it.
/// Only a part of a screen whose buttons would lie under it, such as the depot's service dock, moves down: as far as
/// the panel reaches unfolded, for at least three lines of text, and further as the text grows.
class GuidanceLayout {
public:
    static constexpr float CompactHeight = 64;
    static constexpr float BodyTop = 56, BodyBottom = 14;  ///< the room that the panel leaves round its text

    struct Situation {
        bool compact = false;
        float roomAbove = 0;  ///< to leave free between the top bar and the panel
        bool due = false;     ///< the panel is up, or would be but for a help page over it
    };

    /// The view must have its panel, and outlive the layout.
    explicit GuidanceLayout(const GuidanceView& view);

    /// For a rect in a parent of the same size as the panel's. None is ignored.
    void AddNeighbour(const Object* object);
    /// Every frame, also while the panel is hidden.
    void Update(const Situation& now);

private:
    struct Neighbour {
        Ref<UiRect> rect;
        Placement authored;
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
