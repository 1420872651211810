/*
 * Keeps a picture's pixels in main memory and mirrors them to a GL texture when it is bound.
 * Writes land in a byte array and widen a single range of changed rows; Bind then makes the GL
 * storage if the handle is empty, uploads that range, lets go of the bytes of an unreadable
 * texture and applies the quality settings, in that order. Allocate marks the whole picture as
 * changed, so a first upload and a later one take the same path. The helpers that Bind calls act
 * on the texture bound to the active unit, so the bind has to come before them.
 */
#include "engine/render/Texture.h"

#include <GLES3/gl3.h>

#include <GLES2/gl2ext.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <stdexcept>

#include "engine/render/Quality.h"
#include "engine/render/gl/Capabilities.h"

namespace Engine {
namespace {

constexpr float Anisotropy = 4;

}  // namespace

// Sizes below 1 become 1: glTexStorage2D refuses an empty texture, and MipCount would give 0
// levels.
Texture::Texture(std::string textureName, int textureWidth, int textureHeight, TextureSettings textureSettings)
    : GraphicsAsset(std::move(textureName)), width(std::max(textureWidth, 1)), height(std::max(textureHeight, 1)),
      settings(textureSettings) {}

std::shared_ptr<Texture> Texture::Create(std::string name, int width, int height, TextureSettings settings,
                                         Color32 fill) {
    return Create(std::move(name), Image(width, height, fill), settings);
}

std::shared_ptr<Texture> Texture::Create(std::string name, const Image& image, TextureSettings settings) {
    // The constructor is protected, so std::make_shared could not call it.
    auto* texture = new Texture(std::move(name), image.width, image.height, settings);
    // The offset of the row just past the last one is the size of the whole picture: 3 by 2 pixels
    // take 6 bytes as Alpha8 and 24 as Rgba8.
    texture->bytes.resize(texture->Offset(0, texture->height));
    // Alpha8 keeps the alpha alone. Rgba8 copies Color32 as raw memory, so its members must lie in
    // the order r, g, b, a that GetPixel reads.
    if (settings.format == TextureFormat::Alpha8)
        std::ranges::transform(image.pixels, texture->bytes.begin(), &Color32::a);
    else
        std::ranges::copy(std::as_bytes(std::span(image.pixels)), reinterpret_cast<std::byte*>(texture->bytes.data()));
    return Enlist(texture);
}

const std::shared_ptr<Texture>& Texture::White() {
    static const auto white = Create("White", 1, 1, {.filter = TextureFilter::Point}, {255, 255, 255, 255});
    return white;
}

// Also false once the bytes have been let go, which is what makes GetPixel and SetPixel do nothing
// then, and SetBlock throw.
bool Texture::Holds(int x, int y) const {
    return x >= 0 && x < width && y >= 0 && y < height && !bytes.empty();
}

Color32 Texture::GetPixel(int x, int y) const {
    if (!Holds(x, y)) return {0, 0, 0, 0};
    const std::uint8_t* pixel = &bytes[Offset(x, y)];
    if (settings.format == TextureFormat::Alpha8) return {255, 255, 255, pixel[0]};
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

void Texture::SetPixel(int x, int y, Color32 color) {
    if (!Holds(x, y)) return;
    const std::uint8_t channels[] = {color.r, color.g, color.b, color.a};
    // The last PixelSize() channels are all four for Rgba8 and just the alpha for Alpha8.
    SetBlock(x, y, 1, 1, std::span(channels).last(PixelSize()));
}

void Texture::SetBlock(int x, int y, int blockWidth, int blockHeight, std::span<const std::uint8_t> rows) {
    if (blockWidth <= 0 || blockHeight <= 0) return;
    const std::size_t rowSize = static_cast<std::size_t>(blockWidth) * PixelSize();
    // Two opposite corners are enough for a rectangle. In a texture 8 wide, a block 2 wide at x =
    // 6 ends in column 7 and fits; one 3 wide throws before a byte is written.
    if (!Holds(x, y) || !Holds(x + blockWidth - 1, y + blockHeight - 1) || rows.size() < rowSize * blockHeight)
        throw std::out_of_range("block outside texture '" + name + "'");
    for (int row = 0; row < blockHeight; ++row) std::memcpy(&bytes[Offset(x, y + row)], &rows[row * rowSize], rowSize);
    MarkRows(y, y + blockHeight);
}

void Texture::MarkRows(int first, int end) {
    // There is one range, end excluded, so marking row 2 and then row 7 gives 2 to 8 and uploads
    // the rows between as well. An empty range is 0 to 0, and its start must not take part in the
    // minimum.
    firstChangedRow = firstChangedRow < endChangedRow ? std::min(firstChangedRow, first) : first;
    endChangedRow = std::max(endChangedRow, end);
}

int Texture::MipCount() const {
    // Halving down to one pixel: 256 by 64 has 9 levels, and a longer side of 100 has 7 (100, 50,
    // 25, 12, 6, 3, 1).
    return settings.mipmaps ? static_cast<int>(std::bit_width(static_cast<unsigned>(std::max(width, height)))) : 1;
}

void Texture::SetWrap(TextureWrap wrap) {
    if (wrap == settings.wrap) return;
    settings.wrap = wrap;
    // With the pixels still at hand, dropping the handle is enough and needs no GL call: the next
    // Bind allocates with the new wrap.
    if (!bytes.empty()) {
        handle = {};
        return;
    }
    if (!handle) return;
    // An unreadable texture that has been drawn has nothing left to upload again: it is set where it is.
    const GLint mode = wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glBindTexture(GL_TEXTURE_2D, handle.Name());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, mode);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, mode);
}

void Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    if (handle)
        glBindTexture(GL_TEXTURE_2D, handle.Name());
    else
        Allocate();
    if (firstChangedRow < endChangedRow) UploadChangedRows();
    // Must follow the upload, which reads these bytes. Swapping with an empty vector frees the
    // memory, where clear() would keep the capacity.
    if (!settings.readable && !bytes.empty()) std::vector<std::uint8_t>().swap(bytes);
    if (settings.mipmaps) ApplyQuality();
}

void Texture::Allocate() const {
    handle = Gl::Handle(Gl::Kind::Texture);
    // A full mip chain adds about a third: 262144 bytes for 256 by 256 Rgba8 are entered as
    // 349525.
    handle.SetBytes(static_cast<std::int64_t>(Offset(0, height)) * (settings.mipmaps ? 4 : 3) / 3);
    glBindTexture(GL_TEXTURE_2D, handle.Name());
    const bool alphaOnly = settings.format == TextureFormat::Alpha8;
    glTexStorage2D(GL_TEXTURE_2D, MipCount(), alphaOnly ? GL_R8 : GL_RGBA8, width, height);
    // Makes shaders see white with the stored byte as alpha, as GetPixel does.
    if (alphaOnly) {
        for (GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B})
            glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
    }

    const bool smooth = settings.filter != TextureFilter::Point;
    const GLint enlarged = smooth ? GL_LINEAR : GL_NEAREST;
    const GLint reduced = settings.filter == TextureFilter::Trilinear ? GL_LINEAR_MIPMAP_LINEAR
                          : smooth                                    ? GL_LINEAR_MIPMAP_NEAREST
                                                                      : GL_NEAREST_MIPMAP_NEAREST;
    const GLint wrap = settings.wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, enlarged);
    // Without mipmaps, Trilinear therefore comes out the same as Bilinear.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, settings.mipmaps ? reduced : enlarged);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);

    // New storage has no defined contents, so all rows are due. The applied values go back to GL's
    // defaults for a new texture; stale ones would make ApplyQuality skip calls that are needed.
    firstChangedRow = 0;
    endChangedRow = height;
    appliedMipLimit = 0;
    appliedAnisotropy = false;
}

void Texture::UploadChangedRows() const {
    // Rows are packed without padding. At GL's default alignment of 4, Alpha8 rows 5 pixels wide
    // would be read 8 bytes apart.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstChangedRow, width, endChangedRow - firstChangedRow,
                    settings.format == TextureFormat::Alpha8 ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE,
                    &bytes[Offset(0, firstChangedRow)]);
    firstChangedRow = endChangedRow = 0;
    if (!settings.mipmaps) return;
    // Mipmaps are generated from the base level, so a raised one would leave the levels up to it
    // stale. ApplyQuality raises it again straight after.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, appliedMipLimit = 0);
    glGenerateMipmap(GL_TEXTURE_2D);
}

void Texture::ApplyQuality() const {
    // The last level is the most that can be asked for: a limit of 20 on a 256 by 256 texture
    // becomes 8.
    const int mipLimit = settings.followsQuality ? std::clamp(Quality::TextureMipLimit, 0, MipCount() - 1) : 0;
    if (mipLimit != appliedMipLimit) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, appliedMipLimit = mipLimit);

    const float most = Gl::Capabilities::Current.maxAnisotropy;
    const bool anisotropy = settings.followsQuality && Quality::AnisotropicFiltering && most > 1;
    if (anisotropy == appliedAnisotropy) return;
    appliedAnisotropy = anisotropy;
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, anisotropy ? std::min(Anisotropy, most) : 1.0f);
}

GraphicsAssetInfo Texture::Describe() const {
    return {.kind = GraphicsAssetKind::Texture,
            .name = name,
            .bytes = static_cast<std::int64_t>(bytes.size()) + handle.Bytes(),
            .width = width,
            .height = height,
            .mipCount = MipCount(),
            .format = settings.format == TextureFormat::Alpha8 ? "A8" : "RGBA8",
            .pixelBytes = settings.format == TextureFormat::Alpha8 ? 1 : 4,
            .readable = settings.readable};
}

}  // namespace Engine
