/*
 * Asks the current GL context for its limits and optional features, leaving the struct's defaults
 * where an extension is missing.
 */
#include "engine/render/gl/Capabilities.h"

#include <GLES3/gl3.h>

#include <GLES2/gl2ext.h>

#include <string_view>

namespace Engine::Gl {
namespace {

// Compares whole names, so an extension whose name merely begins the same does not count.
bool HasExtension(std::string_view name) {
    GLint count = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &count);
    for (GLint i = 0; i < count; ++i)
        if (name == reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, i))) return true;
    return false;
}

}  // namespace

Capabilities Capabilities::Current;

Capabilities Capabilities::Query() {
    Capabilities found;
    // llvmpipe is Mesa's renderer on the processor. This has to be known before anisotropy is
    // asked for below, which stays at 1 in software.
    found.software = std::string_view(reinterpret_cast<const char*>(glGetString(GL_RENDERER))).starts_with("llvmpipe");
    found.floatTargets = HasExtension("GL_EXT_color_buffer_float") || HasExtension("GL_EXT_color_buffer_half_float");
    // In software it has no bound on its cost: a lake seen edge-on takes minutes to draw.
    if (!found.software && HasExtension("GL_EXT_texture_filter_anisotropic"))
        glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &found.maxAnisotropy);
    glGetIntegerv(GL_MAX_SAMPLES, &found.maxSamples);
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &found.maxTextureSize);
    return found;
}

}  // namespace Engine::Gl
