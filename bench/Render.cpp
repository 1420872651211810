#include "budget/Budgets.h"
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include "engine/base/Random.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Quality.h"
#include "engine/render/pipeline/DrawList.h"
#include "engine/render/pipeline/RenderScene.h"
#include "engine/support/Offscreen.h"
#include "engine/system/Clock.h"

namespace Engine {
namespace {

using Testing::Offscreen;

constexpr int WideSquare = 6500;  ///< metres: most renderers are out of sight

/// 20,000 renderers of 50 meshes and 20 materials over a square of so many metres, seen from its middle to 1 km.
/// The target is 1 ms.
void CullAndSort(benchmark::State& state) {
    Scene scene;
    RandomGenerator random(1);
    std::vector<std::shared_ptr<Mesh>> meshes;
    std::vector<std::shared_ptr<Material>> materials;
    for (int i = 0; i < 50; ++i) meshes.push_back(Mesh::Create("Prop", Primitives::Get(Primitive::Cube)->Data()));
    for (int i = 0; i < 20; ++i) materials.push_back(Material::Lit());
    for (int i = 0; i < 20000; ++i) {
        Object& object = Object::Create("Prop");
        object.SetPosition((Vec3{random.Value(), 0.5f, random.Value()} - 0.5f) * static_cast<float>(state.range(0)));
        object.Add<MeshRenderer>(random.Pick(meshes), random.Pick(materials));
    }
    const View view(Offscreen::AddCamera({0, 10, 0}, {0, 0, 100}));

    DrawList list;
    const Stopwatch stopwatch;
    for (auto _ : state) {
        list.Begin(view);
        RenderScene::Get().Submit(list);
        list.Finish();
    }
    if (state.range(0) == WideSquare)
        Bench::Report("Culling and sorting 20,000 renderers", stopwatch.Milliseconds() / state.iterations(), 1, "ms");
    state.counters["visible"] = static_cast<double>(list.Instances().size());
    state.counters["batches"] = static_cast<double>(list.Batches().size());
}
BENCHMARK(CullAndSort)->Arg(WideSquare)->Arg(2000)->Unit(benchmark::kMillisecond);

/// The least that draws sunlit triangles: one program, and a draw call for each mesh.
class BareLoop {
public:
    BareLoop() {
        Attach(GL_VERTEX_SHADER, R"(#version 300 es
            uniform mat4 toClip;
            layout(location = 0) in vec3 position;
            layout(location = 1) in vec3 normal;
            out vec3 color;
            void main() {
                color = vec3(0.4 + 0.6 * max(dot(normal, vec3(0.44, 0.64, -0.63)), 0.0));
                gl_Position = toClip * vec4(position, 1.0);
            })");
        Attach(GL_FRAGMENT_SHADER, R"(#version 300 es
            precision highp float;
            in vec3 color;
            out vec4 pixel;
            void main() { pixel = vec4(color, 1.0); })");
        glLinkProgram(program);
    }

    void Add(const MeshData& mesh) {
        GLuint buffers[3];
        glGenVertexArrays(1, &layouts.emplace_back());
        glBindVertexArray(layouts.back());
        glGenBuffers(3, buffers);
        for (GLuint attribute : {0, 1}) {
            glBindBuffer(GL_ARRAY_BUFFER, buffers[attribute]);
            glBufferData(GL_ARRAY_BUFFER, mesh.VertexCount() * sizeof(Vec3),
                         (attribute == 0 ? mesh.positions : mesh.normals).data(), GL_STATIC_DRAW);
            glVertexAttribPointer(attribute, 3, GL_FLOAT, GL_FALSE, 0, nullptr);
            glEnableVertexAttribArray(attribute);
        }
        const std::vector<GLushort> indices(mesh.subMeshes[0].begin(), mesh.subMeshes[0].end());
        indexCount = static_cast<GLsizei>(indices.size());
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[2]);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, indexCount * sizeof(GLushort), indices.data(), GL_STATIC_DRAW);
    }

    void Draw(const Mat4& toClip) const {
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_CULL_FACE);
        glFrontFace(GL_CW);  // as the engine's meshes wind them, so that both sides draw the same faces
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        glUseProgram(program);
        glUniformMatrix4fv(glGetUniformLocation(program, "toClip"), 1, GL_FALSE, &toClip[0][0]);
        for (GLuint layout : layouts) {
            glBindVertexArray(layout);
            glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_SHORT, nullptr);
        }
        glFinish();
    }

private:
    void Attach(GLenum stage, const char* source) const {
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }

    GLuint program = glCreateProgram();
    std::vector<GLuint> layouts;
    GLsizei indexCount = 0;
};

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// The first frames upload the meshes and build the programs.
constexpr int WarmUpFrames = 3;
constexpr int MeasuredFrames = 40;

/// 300,000 triangles in 250 meshes, all in view, lit and fogged but with no shadows or sky, which would add triangles.
/// The target is a ratio of 1.2.
///
/// The two sides draw in turns, and each pair of frames is compared: a busy machine slows both frames of a pair alike,
/// and it slows some pairs and not others, so the median of the pairs' ratios holds still where the ratio of the
/// fastest frames of each side depends on which side had the luckier moment. The side that draws first alternates, so
/// that neither always finds the caches as the other left them.
void SceneAgainstBareLoop(benchmark::State& state) {
    Offscreen offscreen(1280, 720);
    Offscreen::LightOutdoors();
    Quality::Shadows = false;
    Camera& camera = Offscreen::AddCamera({0, 120, -190}, {0, 0, 40});
    camera.clear = CameraClear::SolidColor;

    BareLoop bare;
    RandomGenerator random(1);
    const auto material = Material::Lit();
    for (int block = 0; block < 250; ++block) {
        const Vec3 corner = Vec3(block % 10 - 5, 0, block / 10) * 30.f;
        MeshData mesh;
        for (int box = 0; box < 100; ++box)
            mesh.Append(
                Primitives::Get(Primitive::Cube)->Data(),
                Compose(corner + Vec3(box % 10, 0, box / 10) * 3.f, Euler(0, random.Range(0.f, 90.f), 0), {2, 4, 2}));
        bare.Add(mesh);
        Object::Create("Block").Add<MeshRenderer>(Mesh::Create("Block", std::move(mesh)), material);
    }

    const auto drawEngine = [] {
        Graphics::Redraw();
        return Graphics::Stats()->drawMs;
    };
    const auto drawBare = [&] {
        const Stopwatch stopwatch;
        bare.Draw(camera.ViewProjection() * Compose(-camera.Owner().Position()));
        return stopwatch.Milliseconds();
    };
    std::vector<double> engineMs, bareMs, ratios;
    int frame = 0;
    for (auto _ : state) {
        double engine = 0, bareTime = 0;
        if (frame % 2 == 0) {
            engine = drawEngine();
            bareTime = drawBare();
        } else {
            bareTime = drawBare();
            engine = drawEngine();
        }
        if (++frame <= WarmUpFrames) continue;
        engineMs.push_back(engine);
        bareMs.push_back(bareTime);
        ratios.push_back(engine / bareTime);
    }
    state.counters["triangles"] = static_cast<double>(Graphics::Stats()->triangles);
    state.counters["engineMs"] = Median(engineMs);
    state.counters["bareMs"] = Median(bareMs);
    state.counters["ratio"] = Median(ratios);
    Bench::Report("300,000 triangles against a bare loop that draws them, median ratio", Median(ratios), 1.2, "");
}
BENCHMARK(SceneAgainstBareLoop)
    ->Iterations(WarmUpFrames + MeasuredFrames)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace Engine
