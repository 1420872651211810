/*
 * Manages a texture that can be drawn into, with optional multisampling and depth. Prepare makes
 * the GL objects for a format and keeps them while it stays the same. With multisampling, drawing
 * goes to a separate renderbuffer, and Resolve must run before BindTexture or CopyTo can give the
 * new picture, since both read the resolved texture.
 */
#include "engine/render/gl/Target.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/render/gl/Capabilities.h"

namespace Engine::Gl {
namespace {

// Leaves the new framebuffer bound, which the attachments that follow rely on.
Handle BoundFramebuffer() {
    Handle framebuffer(Kind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    return framebuffer;
}

Handle AttachRenderbuffer(GLenum attachment, GLenum storage, int pixelSize, const TargetFormat& format, int samples) {
    Handle buffer(Kind::Renderbuffer);
    // Widened to 64 bits before multiplying. For 4 bytes, 4 samples and 1920 by 1080 this gives
    // 33177600.
    buffer.SetBytes(std::int64_t{pixelSize} * samples * format.width * format.height);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, storage, format.width, format.height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
    return buffer;
}

}  // namespace

void Target::Prepare(const TargetFormat& wanted) {
    // Compares what was asked for, not what the context could grant, so a format that had to be
    // reduced is not rebuilt each time.
    if (texture && wanted == format) return;
    *this = {};
    format = wanted;
    const bool hdr = format.hdr && Capabilities::Current.floatTargets;
    const GLenum storage = hdr ? GL_RGBA16F : GL_RGBA8;
    const int pixelSize = hdr ? 8 : 4;
    // Asking for 0 gives 1, and asking for 8 where the context allows 4 gives 4.
    const int sampleCount = std::clamp(format.samples, 1, Capabilities::Current.maxSamples);

    texture = Handle(Kind::Texture);
    texture.SetBytes(std::int64_t{pixelSize} * format.width * format.height);
    glBindTexture(GL_TEXTURE_2D, texture.Name());
    glTexStorage2D(GL_TEXTURE_2D, 1, storage, format.width, format.height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    // A target can be first used in the middle of somebody else's drawing, as a texture.
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    const bool scissored = glIsEnabled(GL_SCISSOR_TEST);
    // The scissor test would confine the clear below to its rectangle.
    glDisable(GL_SCISSOR_TEST);

    resolved = BoundFramebuffer();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.Name(), 0);
    const GLfloat transparent[4] = {};
    // New storage has undefined contents; a target read before it is drawn gives transparent
    // black.
    glClearBufferfv(GL_COLOR, 0, transparent);
    if (sampleCount > 1) {
        multisampled = BoundFramebuffer();
        samples = AttachRenderbuffer(GL_COLOR_ATTACHMENT0, storage, pixelSize, format, sampleCount);
    }
    // Goes to the framebuffer bound last: the multisampled one if there is one, else the resolved
    // one. Its sample count must match the colour's for the framebuffer to be complete.
    if (format.depth) depth = AttachRenderbuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, 4, format, sampleCount);

    glBindFramebuffer(GL_FRAMEBUFFER, previous);
    if (scissored) glEnable(GL_SCISSOR_TEST);
}

void Target::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, DrawFramebuffer());
    glViewport(0, 0, format.width, format.height);
}

void Target::Resolve() const {
    if (!multisampled) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, multisampled.Name());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved.Name());
    // Resolving samples requires rectangles of the same size. Depth is not carried over.
    glBlitFramebuffer(0, 0, format.width, format.height, 0, 0, format.width, format.height, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
}

void Target::BindTexture(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture.Name());
}

void Target::CopyTo(unsigned destination, int width, int height) const {
    const bool sameSize = width == format.width && height == format.height;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved.Name());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
    // At the same size pixels are copied exactly; otherwise they are blended while scaling.
    glBlitFramebuffer(0, 0, format.width, format.height, 0, 0, width, height, GL_COLOR_BUFFER_BIT,
                      sameSize ? GL_NEAREST : GL_LINEAR);
}

}  // namespace Engine::Gl
