#pragma once

#include "game/Prelude.h"

#include <vector>

namespace Railway::Content {

/// Values at evenly spaced points of the map, the points on its far edges included.
template <class T> class Grid {
public:
    Grid() = default;
    Grid(Rect extent, float spacing, const T& fill = {})
        : origin(extent.Min()), spacing(spacing), columns(CeilToInt(extent.width / spacing) + 1),
          rows(CeilToInt(extent.height / spacing) + 1), values(static_cast<size_t>(columns) * rows, fill) {}

    int Columns() const { return columns; }
    int Rows() const { return rows; }
    float Spacing() const { return spacing; }

    T& operator()(int x, int z) { return values[static_cast<size_t>(z) * columns + x]; }
    const T& operator()(int x, int z) const { return values[static_cast<size_t>(z) * columns + x]; }
    Vec2 Point(int x, int z) const {
        return {origin.x + static_cast<float>(x) * spacing, origin.y + static_cast<float>(z) * spacing};
    }

    /// Where a point of the map lies, in steps of the grid.
    Vec2 Steps(Vec2 point) const { return {(point.x - origin.x) / spacing, (point.y - origin.y) / spacing}; }
    /// Outside the grid, the nearest point of its edge.
    Vec2i NearestIndex(Vec2 point) const {
        const Vec2 steps = Steps(point);
        return {Clamp(TruncateToInt(steps.x + 0.5f), 0, columns - 1),
                Clamp(TruncateToInt(steps.y + 0.5f), 0, rows - 1)};
    }
    const T& Nearest(Vec2 point) const {
        const Vec2i index = NearestIndex(point);
        return (*this)(index.x, index.y);
    }

    /// Interpolated between the four points around.
    T Blended(Vec2 point) const {
        const Vec2 steps = Steps(point);
        const int x = Clamp(TruncateToInt(steps.x), 0, columns - 2), z = Clamp(TruncateToInt(steps.y), 0, rows - 2);
        const auto row = [&](int at) {
            return Lerp((*this)(x, at), (*this)(x + 1, at), steps.x - static_cast<float>(x));
        };
        return Lerp(row(z), row(z + 1), steps.y - static_cast<float>(z));
    }

    /// Calls `visit(value, point)` for every point that is the nearest to some place in the rectangle.
    template <class Visit> void ForEachIn(Rect rect, Visit visit) {
        const Vec2i low = NearestIndex(rect.Min()), high = NearestIndex(rect.Max());
        for (int z = low.y; z <= high.y; ++z)
            for (int x = low.x; x <= high.x; ++x) visit((*this)(x, z), Point(x, z));
    }

private:
    Vec2 origin;
    float spacing = 1;
    int columns = 0, rows = 0;
    std::vector<T> values;
};

}  // namespace Railway::Content
