#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Math.h"
#include "engine/render/gl/Handle.h"

namespace Engine::Gl {

/// Names the shader file and quotes the compiler.
class ProgramError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A vertex and a fragment shader from one file, `data/shaders/<name>.glsl`.
///
/// The file is compiled twice, with VERTEX and with FRAGMENT defined. It needs no version or precision line, declares
/// what passes between the stages once, as `varying`, and may `#include "Other.glsl"`. Compiling waits for the first
/// `Use` in each context, so a program can be a static or a member of something that is made without GL.
class Program {
public:
    explicit Program(std::string fileName, std::vector<std::string> macros = {});

    /// Makes it the current program. Throws ProgramError.
    void Use();

    /// These set a uniform of the program in use. One that the shader lacks is ignored.
    void Set(std::string_view uniform, int value);  ///< also a sampler's texture unit
    void Set(std::string_view uniform, float value);
    void Set(std::string_view uniform, Vec2 value);
    void Set(std::string_view uniform, const Vec4& value);
    void Set(std::string_view uniform, const Color& value);
    void Set(std::string_view uniform, const Mat4& value);

    /// Where a uniform block named "Frame" takes its buffer from.
    static constexpr unsigned FrameBinding = 0;

    /// A program that the driver has linked, for memory reports.
    struct Compiled {
        std::string name;        ///< the file, and the features it was compiled with
        std::int64_t bytes = 0;  ///< of its binary, as the driver tells; 0 where it does not
    };
    /// Every program linked and not yet let go, oldest first. Main thread only.
    static std::vector<Compiled> ListCompiled();

private:
    void Build();
    int Location(std::string_view uniform);

    std::string name;
    std::vector<std::string> defines;
    Handle handle;
    std::shared_ptr<const Compiled> compiled;  ///< listed for as long as this program holds it
    std::vector<std::pair<std::string, int>> locations;
};

}  // namespace Engine::Gl
