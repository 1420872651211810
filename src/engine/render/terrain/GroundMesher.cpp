#include "engine/render/terrain/GroundMesher.h"

#include "engine/render/TerrainData.h"

namespace Engine {
namespace {

/// Ground drawn too high buries tracks and roads, while ground drawn too low is hardly seen.
constexpr float TooHighPenalty = 2;
/// No triangle spans more than this share of its square, so that smooth light has vertices to follow.
constexpr int CoarsestDivision = 4;

class Mesher {
public:
    Mesher(const TerrainData& tile, GroundSquare area)
        : data(tile), square(area), errors(Index({area.cells, area.cells}) + 1), vertices(errors.size(), Unused) {
        if (data.HasHoles()) PinHoles();
        for (int step = 1; step < square.cells; step *= 2) MeasureLevel(step);
    }

    MeshData Build(float allowedError, float depth) {
        tolerance = allowedError;
        skirtDepth = depth;
        mesh.SubMesh();
        const int n = square.cells;
        Split({0, 0}, {n, n}, {n, 0});
        Split({n, n}, {0, 0}, {0, n});
        return std::move(mesh);
    }

private:
    static constexpr std::uint32_t Unused = ~0u;

    std::size_t Index(Vec2i point) const { return static_cast<std::size_t>(point.y) * (square.cells + 1) + point.x; }
    float Height(Vec2i point) const { return data.Height(square.x + point.x, square.z + point.y); }
    bool Holds(Vec2i point) const {
        return point.x >= 0 && point.y >= 0 && point.x <= square.cells && point.y <= square.cells;
    }

    void PinHoles() {
        for (int z = 0; z < square.cells; ++z)
            for (int x = 0; x < square.cells; ++x)
                if (data.IsHole(square.x + x, square.z + z))
                    for (Vec2i corner : {Vec2i(0, 0), Vec2i(1, 0), Vec2i(0, 1), Vec2i(1, 1)})
                        errors[Index(Vec2i(x, z) + corner)] = Infinity;
    }

    /// What is lost by leaving out a vertex: its own offset from the edge that it halves, or more if a finer vertex
    /// that depends on it loses more. That inheritance is what keeps neighbouring triangles joined.
    void Measure(Vec2i point, Vec2i halfEdge, Vec2i toChild) {
        const float tooHigh = (Height(point - halfEdge) + Height(point + halfEdge)) / 2 - Height(point);
        float& error = errors[Index(point)];
        error = std::max({error, tooHigh * TooHighPenalty, -tooHigh});
        if (toChild == Vec2i()) return;
        for (int turn = 0; turn < 4; ++turn, toChild = {-toChild.y, toChild.x})
            if (Holds(point + toChild)) error = std::max(error, errors[Index(point + toChild)]);
    }

    /// The middles of the edges of squares that are two steps across, and then their centres.
    void MeasureLevel(int step) {
        for (int across = 0; across <= square.cells; across += 2 * step) {
            for (int along = step; along < square.cells; along += 2 * step) {
                Measure({along, across}, {step, 0}, Vec2i(step / 2));
                Measure({across, along}, {0, step}, Vec2i(step / 2));
            }
        }
        for (int z = step; z < square.cells; z += 2 * step) {
            for (int x = step; x < square.cells; x += 2 * step) {
                const bool rising = TerrainData::SplitsAlongRisingDiagonal(x / (2 * step), z / (2 * step));
                Measure({x, z}, {step, rising ? step : -step}, {step, 0});
                if (step * CoarsestDivision >= square.cells) errors[Index({x, z})] = Infinity;
            }
        }
    }

    /// The triangle's long edge runs from `a` to `b`; its corners are clockwise from above.
    void Split(Vec2i a, Vec2i b, Vec2i c) {
        const Vec2i middle = (a + b) / 2;
        const bool isHalfCell = std::abs(a.x - c.x) + std::abs(a.y - c.y) == 1;
        if (!isHalfCell && errors[Index(middle)] > tolerance) {
            Split(c, a, middle);
            Split(b, c, middle);
        } else if (!isHalfCell || !data.IsHole(square.x + middle.x, square.z + middle.y)) {
            mesh.SubMesh().insert(mesh.SubMesh().end(), {VertexAt(a), VertexAt(b), VertexAt(c)});
            for (const auto& [from, to] : {std::pair(a, b), std::pair(b, c), std::pair(c, a)})
                if (IsOnRim(from, to)) AddSkirt(VertexAt(from), VertexAt(to));
        }
    }

    bool IsOnRim(Vec2i from, Vec2i to) const {
        return (from.x == to.x && from.x % square.cells == 0) || (from.y == to.y && from.y % square.cells == 0);
    }

    std::uint32_t AddVertex(Vec3 position, Vec3 normal) {
        mesh.positions.push_back(position);
        mesh.normals.push_back(normal);
        return static_cast<std::uint32_t>(mesh.positions.size() - 1);
    }

    std::uint32_t VertexAt(Vec2i point) {
        std::uint32_t& vertex = vertices[Index(point)];
        if (vertex != Unused) return vertex;
        const Vec2 place = Vec2(square.x + point.x, square.z + point.y) * data.CellSize();
        return vertex = AddVertex(AtHeight(place, Height(point)), data.NormalAt(place));
    }

    void AddSkirt(std::uint32_t from, std::uint32_t to) {
        const std::uint32_t belowFrom = AddVertex(mesh.positions[from] + Axis::Down * skirtDepth, mesh.normals[from]);
        const std::uint32_t belowTo = AddVertex(mesh.positions[to] + Axis::Down * skirtDepth, mesh.normals[to]);
        mesh.SubMesh().insert(mesh.SubMesh().end(), {to, from, belowFrom, to, belowFrom, belowTo});
    }

    const TerrainData& data;
    const GroundSquare square;
    std::vector<float> errors;
    std::vector<std::uint32_t> vertices;
    float tolerance = 0;
    float skirtDepth = 0;
    MeshData mesh;
};

}  // namespace

MeshData MeshGround(const TerrainData& data, GroundSquare square, float tolerance, float skirtDepth) {
    return Mesher(data, square).Build(tolerance, skirtDepth);
}

}  // namespace Engine
