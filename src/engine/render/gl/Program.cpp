/*
 * Builds a shader program from one source file when it is first used in a context, and sets its
 * uniforms. Build puts the macros before the file's text with its includes pasted in, compiles
 * that for both stages, links it and enters it in a shared list of weak pointers for memory
 * reports. Uniform locations are looked up by name once and remembered until the next build. Use
 * has to come before Set, since Set asks the built program for locations and GL writes to the
 * program in use.
 */
#include "engine/render/gl/Program.h"

#include <GLES3/gl3.h>

#include <sstream>

#include "engine/system/Files.h"
#include "engine/system/Paths.h"

namespace Engine::Gl {
namespace {

constexpr std::string_view Preamble = "#version 300 es\n"
                                      "precision highp float;\n"
                                      "precision highp int;\n"
                                      "precision highp sampler2D;\n";
constexpr std::string_view IncludeDirective = "#include \"";
constexpr int MaxIncludeDepth = 8;

std::string ReadWithIncludes(const std::string& file, int depth = 0) {
    // The file itself is depth 0, so eight nested levels pass and the ninth throws. This is what
    // ends a circle of includes.
    if (depth > MaxIncludeDepth) throw ProgramError("shaders/" + file + " includes itself");
    std::istringstream lines(Files::Read(Paths::Data("shaders/" + file)));
    std::string source;
    for (std::string line; std::getline(lines, line);) {
        // The directive must start in the first column. A file included twice is pasted twice.
        if (line.starts_with(IncludeDirective)) {
            const std::size_t start = IncludeDirective.size();
            // The name runs from after the opening quote to the last quote on the line: in
            // #include "Other.glsl" it starts at 10 and has 10 characters.
            source += ReadWithIncludes(line.substr(start, line.rfind('"') - start), depth + 1);
        } else {
            source += line + '\n';
        }
    }
    return source;
}

/// The programs linked so far; those that have gone are swept out as the list is read.
std::vector<std::weak_ptr<const Program::Compiled>>& Linked() {
    static std::vector<std::weak_ptr<const Program::Compiled>> programs;
    return programs;
}

std::string Described(const std::string& name, const std::vector<std::string>& defines) {
    std::string text = name;
    for (const std::string& define : defines) text += ' ' + define;
    return text;
}

// Serves shaders and programs alike, since the two GL functions take the same arguments. A log is
// cut at 1023 characters.
template <class GetLog> std::string LogOf(GLuint object, GetLog getLog) {
    char text[1024] = {};
    getLog(object, sizeof text, nullptr, text);
    return text;
}

void Attach(GLuint program, GLenum stage, const std::string& body, const std::string& name) {
    // The version line must come first in GLSL, so the preamble leads. Defining varying as out for
    // one stage and in for the other lets a single declaration serve both.
    const std::string source = std::string(Preamble) +
                               (stage == GL_VERTEX_SHADER ? "#define VERTEX\n#define varying out\n"
                                                          : "#define FRAGMENT\n#define varying in\n") +
                               body;
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // it lives on for as long as it is attached

    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) throw ProgramError("shaders/" + name + ".glsl: " + LogOf(shader, glGetShaderInfoLog));
}

}  // namespace

Program::Program(std::string fileName, std::vector<std::string> macros)
    : name(std::move(fileName)), defines(std::move(macros)) {}

void Program::Use() {
    // The handle also reads as empty once its context has gone, so the program is then built again
    // in the next.
    if (!handle) Build();
    glUseProgram(handle.Name());
}

void Program::Build() {
    std::string body;
    for (const std::string& define : defines) body += "#define " + define + '\n';
    body += ReadWithIncludes(name + ".glsl");

    // Kept in a local until everything has worked. If a step throws, the half-made program is
    // queued for deletion, the member stays empty and the next Use tries again.
    Handle program(Kind::Program);
    Attach(program.Name(), GL_VERTEX_SHADER, body, name);
    Attach(program.Name(), GL_FRAGMENT_SHADER, body, name);
    glLinkProgram(program.Name());
    GLint linked = 0;
    glGetProgramiv(program.Name(), GL_LINK_STATUS, &linked);
    if (!linked) throw ProgramError("shaders/" + name + ".glsl: " + LogOf(program.Name(), glGetProgramInfoLog));

    const GLuint frameBlock = glGetUniformBlockIndex(program.Name(), "Frame");
    // A shader that does not use the block has no index for it.
    if (frameBlock != GL_INVALID_INDEX) glUniformBlockBinding(program.Name(), frameBlock, FrameBinding);
    GLint binaryBytes = 0;
    glGetProgramiv(program.Name(), GL_PROGRAM_BINARY_LENGTH, &binaryBytes);
    // Replacing the record from an earlier context lets go of it, so ListCompiled drops that
    // entry.
    compiled = std::make_shared<const Compiled>(Compiled{Described(name, defines), binaryBytes});
    Linked().push_back(compiled);
    handle = std::move(program);
    // Locations belong to one linked program, and another link may number them differently.
    locations.clear();
}

std::vector<Program::Compiled> Program::ListCompiled() {
    std::erase_if(Linked(), [](const auto& entry) { return entry.expired(); });
    std::vector<Compiled> list;
    for (const auto& entry : Linked())
        if (const auto program = entry.lock()) list.push_back(*program);
    return list;
}

int Program::Location(std::string_view uniform) {
    for (const auto& [known, location] : locations)
        if (known == uniform) return location;
    // GL needs a terminated string, which a string_view does not promise. A uniform that is not
    // there gives -1, which is remembered too and which glUniform calls ignore.
    std::string key(uniform);
    const int location = glGetUniformLocation(handle.Name(), key.c_str());
    locations.emplace_back(std::move(key), location);
    return location;
}

void Program::Set(std::string_view uniform, int value) {
    glUniform1i(Location(uniform), value);
}

void Program::Set(std::string_view uniform, float value) {
    glUniform1f(Location(uniform), value);
}

void Program::Set(std::string_view uniform, Vec2 value) {
    glUniform2f(Location(uniform), value.x, value.y);
}

void Program::Set(std::string_view uniform, const Vec4& value) {
    glUniform4f(Location(uniform), value.x, value.y, value.z, value.w);
}

void Program::Set(std::string_view uniform, const Color& value) {
    glUniform4f(Location(uniform), value.r, value.g, value.b, value.a);
}

void Program::Set(std::string_view uniform, const Mat4& value) {
    // Sent without transposing, so value[0] becomes the first column in the shader.
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, &value[0][0]);
}

}  // namespace Engine::Gl
