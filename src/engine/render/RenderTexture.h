#pragma once

#include "engine/render/Texture.h"
#include "engine/render/gl/Target.h"

namespace Engine {

/// A texture that a camera draws into. Its pixels exist only on the GPU, and are transparent until something is drawn.
class RenderTexture final : public Texture {
public:
    /// A camera's target needs `depth`; a texture that is only copied into does not.
    static std::shared_ptr<RenderTexture> Create(std::string name, int width, int height, int samples = 1,
                                                 bool depth = true);

    /// Replaces the whole picture with the source's, stretched to fit. Does nothing without GL.
    void CopyFrom(const RenderTexture& source);
    /// None without GL.
    std::optional<Image> ReadPixels() const;

    /// For code that draws with GL.
    const Gl::Target& Target() const;
    void Bind(int unit) const override;

    GraphicsAssetInfo Describe() const override;
    GraphicsAssetKind Kind() const override { return GraphicsAssetKind::RenderTexture; }

private:
    RenderTexture(std::string textureName, const Gl::TargetFormat& targetFormat);

    Gl::TargetFormat format;
    mutable Gl::Target target;
};

}  // namespace Engine
