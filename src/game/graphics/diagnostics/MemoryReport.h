#pragma once

#include "engine/render/GraphicsAsset.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Railway::Game {

/// What the loaded assets take, as plain text: by kind, by family of meshes, the heaviest, and the duplicates.
class MemoryReport {
public:
    /// In the order in which a report gathers them, one kind a frame.
    enum class Kind { Texture, Mesh, Sound, Font, Shader, Material, Animation, Terrain };
    static constexpr Kind Kinds[] = {Kind::Texture, Kind::Mesh,     Kind::Sound,     Kind::Font,
                                     Kind::Shader,  Kind::Material, Kind::Animation, Kind::Terrain};

    struct Row {
        Kind kind;
        std::string name;
        std::string info;
        std::int64_t bytes = 0;
        int vertices = 0;
        bool readable = false;   ///< a copy stays in main memory
        bool estimated = false;  ///< nothing of it is held yet, so `bytes` is what it will take
    };

    explicit MemoryReport(std::vector<Row> assets);
    /// What of one kind is loaded now.
    static std::vector<Row> Scan(Kind kind);
    /// Every level of its mip chain as its format stores it; 0 for a format of unknown size.
    static std::int64_t EstimateTexture(const Engine::GraphicsAssetInfo& texture);

    std::string Text() const;
    /// The totals by kind, on one line.
    std::string Summary() const;

private:
    std::string Counters() const;
    std::string ByKind() const;
    std::string MeshGroups() const;
    std::string Heaviest() const;
    std::string Copies() const;

    std::vector<Row> rows;  ///< heaviest first
};

}  // namespace Railway::Game
