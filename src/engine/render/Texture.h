#pragma once

#include <span>

#include "engine/render/GraphicsAsset.h"
#include "engine/render/Image.h"
#include "engine/render/gl/Handle.h"

namespace Engine {

enum class TextureFilter {
    Point,
    Bilinear,
    Trilinear,  ///< with mipmaps, also blends between the two nearest of them
};
enum class TextureWrap { Clamp, Repeat };

enum class TextureFormat {
    Rgba8,
    Alpha8,  ///< one byte a pixel, read as white with that alpha
};

struct TextureSettings {
    TextureFilter filter = TextureFilter::Bilinear;
    TextureWrap wrap = TextureWrap::Clamp;
    bool mipmaps = false;
    TextureFormat format = TextureFormat::Rgba8;
    bool followsQuality = true;  ///< with mipmaps: obeys the mip limit and anisotropy; off for the interface
    /// Off: the pixels in main memory are let go once they are on the GPU, and the texture can no longer be read or
    /// written from code.
    bool readable = true;
};

/// A picture that can be drawn. Row 0, at v = 0, is the bottom one.
///
/// Changed pixels go to the GPU by themselves the next time it is drawn.
class Texture : public GraphicsAsset {
public:
    static std::shared_ptr<Texture> Create(std::string name, int width, int height, TextureSettings settings = {},
                                           Color32 fill = {0, 0, 0, 0});
    static std::shared_ptr<Texture> Create(std::string name, const Image& image, TextureSettings settings = {});
    /// One white pixel.
    static const std::shared_ptr<Texture>& White();

    int Width() const { return width; }
    int Height() const { return height; }
    const TextureSettings& Settings() const { return settings; }
    void SetWrap(TextureWrap wrap);

    /// Outside the texture, or once an unreadable one has been drawn, reading gives transparent black and writing does
    /// nothing.
    Color32 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color32 color);
    /// Copies a block, which must lie inside, from tightly packed rows in the texture's format.
    void SetBlock(int x, int y, int blockWidth, int blockHeight, std::span<const std::uint8_t> rows);

    /// For code that draws with GL: brings the GPU's copy up to date and binds it to a texture unit.
    virtual void Bind(int unit) const;

    GraphicsAssetInfo Describe() const override;
    GraphicsAssetKind Kind() const override { return GraphicsAssetKind::Texture; }

protected:
    Texture(std::string textureName, int textureWidth, int textureHeight, TextureSettings textureSettings);

private:
    int PixelSize() const { return settings.format == TextureFormat::Alpha8 ? 1 : 4; }
    bool Holds(int x, int y) const;
    std::size_t Offset(int x, int y) const { return (static_cast<std::size_t>(y) * width + x) * PixelSize(); }
    int MipCount() const;
    void MarkRows(int first, int end);
    void Allocate() const;
    void UploadChangedRows() const;
    void ApplyQuality() const;

    int width;
    int height;
    TextureSettings settings;
    mutable std::vector<std::uint8_t> bytes;  ///< let go once drawn when the texture is not readable

    mutable Gl::Handle handle;
    mutable int firstChangedRow = 0;
    mutable int endChangedRow = 0;
    mutable int appliedMipLimit = 0;
    mutable bool appliedAnisotropy = false;
};

}  // namespace Engine
