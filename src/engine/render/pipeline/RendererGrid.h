#pragma once

#include <unordered_map>
#include <vector>

#include "engine/base/Math.h"

namespace Engine {

class DrawList;
class Renderer;

/// The running renderers, filed by where they stand on the map, so that culling takes or leaves whole cells.
///
/// A renderer is in the cell of its centre, and a cell's box grows to hold all that is in it. Those that move are only
/// noted, and filed again when something is next drawn: a game that draws nothing pays nothing.
class RendererGrid {
public:
    void MarkStale(Renderer& renderer);
    void Remove(Renderer& renderer);

    void Submit(DrawList& list);

private:
    struct Entry {
        Bounds bounds;
        Renderer* renderer = nullptr;
    };
    struct Cell {
        Bounds bounds;
        std::vector<Entry> entries;
        bool loose = false;  ///< something has left, so the box may be larger than it need be
    };

    void Refile(Renderer& renderer);
    void Unfile(Renderer& renderer);
    int CellFor(const Bounds& bounds);
    static void Tighten(Cell& cell);

    std::vector<Cell> cells;
    std::unordered_map<std::uint64_t, int> cellByPlace;
    std::vector<Renderer*> stale;
};

}  // namespace Engine
