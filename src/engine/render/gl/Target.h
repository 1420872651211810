#pragma once

#include "engine/render/gl/Handle.h"

namespace Engine::Gl {

struct TargetFormat {
    int width = 0;
    int height = 0;
    int samples = 1;
    bool hdr = false;
    bool depth = false;

    bool operator==(const TargetFormat&) const = default;
};

/// Something to draw into and then read as a texture.
class Target {
public:
    /// Makes the storage anew, cleared to transparent black, unless it has this format already.
    void Prepare(const TargetFormat& wanted);
    const TargetFormat& Format() const { return format; }

    /// Directs drawing at the whole target.
    void Bind() const;
    /// Averages the samples into the texture; call it between drawing and reading.
    void Resolve() const;
    void BindTexture(int unit) const;
    /// Stretches the texture over a framebuffer of that size.
    void CopyTo(unsigned destination, int width, int height) const;

    unsigned DrawFramebuffer() const { return multisampled ? multisampled.Name() : resolved.Name(); }
    unsigned ResolvedFramebuffer() const { return resolved.Name(); }
    std::int64_t Bytes() const { return texture.Bytes() + samples.Bytes() + depth.Bytes(); }

private:
    TargetFormat format;
    Handle texture;
    Handle samples;
    Handle depth;
    Handle resolved;
    Handle multisampled;
};

}  // namespace Engine::Gl
