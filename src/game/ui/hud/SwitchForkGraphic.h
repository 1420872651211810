#pragma once

#include "engine/canvas/UiGraphic.h"
#include "game/track/RailSwitch.h"

namespace Railway::Game {

/// The pictogram of a switch, at the left of its rect: every branch in grey, and an arrow along the one that is set.
class SwitchForkGraphic final : public UiGraphic {
public:
    /// A `frame` that is not clear also draws a line round the rect. Showing the same again costs nothing.
    void Show(const RailSwitch& railSwitch, BranchDirection direction, Color tint, Color frame);
    /// The sample for the hint pages: a turnout set to the right.
    void ShowExample();

    void BuildMesh(UiMesh& mesh) const override;

private:
    struct Picture {
        int branches = 0;  ///< a bit for each `BranchDirection`; none draws nothing
        BranchDirection selected = BranchDirection::Straight;
        Color highlight = Color::Clear;
        Color border = Color::Clear;

        /// Colours that differ by no more than rounding count as the same.
        bool operator==(const Picture& other) const;
    };

    void Show(const Picture& value);

    Picture picture;
};

}  // namespace Railway::Game
