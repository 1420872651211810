#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

enum class GraphicsAssetKind { Texture, RenderTexture, Mesh, Material, Terrain };

/// One row of a memory report.
struct GraphicsAssetInfo {
    GraphicsAssetKind kind = GraphicsAssetKind::Texture;
    std::string name;
    std::int64_t bytes = 0;  ///< in main memory and on the GPU together
    int width = 0;           ///< textures
    int height = 0;
    int mipCount = 0;
    std::string format;
    int pixelBytes = 0;   ///< of one pixel of that format
    int vertexCount = 0;  ///< meshes
    int subMeshCount = 0;
    bool readable = false;  ///< its contents can be read back without the GPU
};

/// Anything that is shared between renderers and takes memory. Assets are plain objects, held by `shared_ptr`: they are
/// made on any thread, need no GL, and go to the GPU when they are first drawn.
class GraphicsAsset {
public:
    std::string name;

    GraphicsAsset& operator=(const GraphicsAsset&) = delete;
    virtual ~GraphicsAsset() = default;

    virtual GraphicsAssetInfo Describe() const = 0;
    virtual GraphicsAssetKind Kind() const = 0;

    /// Every asset alive, oldest first. Main thread only.
    static std::vector<GraphicsAssetInfo> ListLoaded();
    /// Those of one kind: describing only them keeps a report that goes kind by kind light in every frame.
    static std::vector<GraphicsAssetInfo> ListLoaded(GraphicsAssetKind kind);

protected:
    explicit GraphicsAsset(std::string assetName) : name(std::move(assetName)) {}
    GraphicsAsset(const GraphicsAsset&) = default;

    /// Takes a finished asset over and enters it in the list.
    template <class T> static std::shared_ptr<T> Enlist(T* asset) {
        std::shared_ptr<T> shared(asset);
        Remember(shared);
        return shared;
    }

private:
    static void Remember(std::weak_ptr<const GraphicsAsset> asset);
};

}  // namespace Engine
