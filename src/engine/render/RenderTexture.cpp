/*
 * Wraps a GL target as a texture that can be drawn into, sampled, copied and read back. Binding,
 * copying and reading reach the GL objects through Target(), which first prepares them for the
 * stored format. Copying and reading test for GL before they do so.
 */
#include "engine/render/RenderTexture.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/render/Graphics.h"

namespace Engine {

RenderTexture::RenderTexture(std::string textureName, const Gl::TargetFormat& targetFormat)
    : Texture(std::move(textureName), targetFormat.width, targetFormat.height, {}), format(targetFormat) {}

std::shared_ptr<RenderTexture> RenderTexture::Create(std::string name, int width, int height, int samples, bool depth) {
    // A width or height below 1 becomes 1: a request for 0 by 300 gives 1 by 300.
    return Enlist(new RenderTexture(
        std::move(name),
        {.width = std::max(width, 1), .height = std::max(height, 1), .samples = samples, .depth = depth}));
}

const Gl::Target& RenderTexture::Target() const {
    target.Prepare(format);
    return target;
}

void RenderTexture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    Target().BindTexture(unit);
}

void RenderTexture::CopyFrom(const RenderTexture& source) {
    if (!Graphics::IsAvailable() || &source == this) return;
    source.Target().CopyTo(Target().ResolvedFramebuffer(), Width(), Height());
}

std::optional<Image> RenderTexture::ReadPixels() const {
    if (!Graphics::IsAvailable()) return std::nullopt;
    Image image(Width(), Height());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, Target().ResolvedFramebuffer());
    // This waits until GL has finished the drawing. Rows arrive bottom first, as GL counts them.
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    return image;
}

GraphicsAssetInfo RenderTexture::Describe() const {
    GraphicsAssetInfo info = Texture::Describe();
    info.kind = GraphicsAssetKind::RenderTexture;
    // Asks the member and not Target(), so that a memory report does not itself prepare the
    // target.
    info.bytes = target.Bytes();
    info.readable = false;
    return info;
}

}  // namespace Engine
