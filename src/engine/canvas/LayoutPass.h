#pragma once

#include "engine/canvas/UiRect.h"

#include <vector>

namespace Engine {

/// One walk down a tree of rects that lays out the groups and fitters whose contents or size have changed.
///
/// A group and the groups directly within it are one block. A block is measured from the leaves up and arranged from
/// the top down, first for all widths and then for all heights.
class LayoutPass {
public:
    /// Returns how many blocks it laid out.
    static int Run(UiRect& top);

private:
    void Visit(UiRect& rect, Vec2 parentSize);
    void Measure(UiRect& rect, int axis);
    void Arrange(UiRect& rect, int axis);
    const std::vector<UiRect*>& MembersOf(const UiRect& group);

    std::vector<UiRect*> members;
    int blocks = 0;
};

}  // namespace Engine
