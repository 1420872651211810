#pragma once

#include "game/Prelude.h"
#include "game/world/WorldCategory.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Renderer;
}

namespace Railway::Game {

/// Hides small scenery beyond its category's distance, and takes its shadows away.
///
/// It makes itself when the game is ready and gathers the static renderers over a few frames: those that a
/// `WorldRegistry` lists, the texts of signs, and what is left by its size. After that it sweeps an eighth of them a
/// frame. Track, signals, switches, crossings and vehicles are never hidden.
class WorldVisibility final : public Component {
public:
    static constexpr int Priority = 32100;
    static constexpr int PerFrame = 1500;  ///< renderers gathered in one frame

    /// Renderers that are managed; that are hidden now; that came from registries; whose shadows were switched off.
    static int Count() { return instance ? static_cast<int>(instance->entries.size()) : 0; }
    static int Hidden();
    static int Registered() { return instance ? instance->registered : 0; }
    static int ShadowsOff() { return instance ? instance->shadowsOff : 0; }
    /// One line for diagnostics.
    static std::string Summary();

    /// Gathers everything anew. It runs whenever the game becomes ready.
    static void OnReady();

private:
    struct Entry {
        Ref<Renderer> renderer;
        WorldCategory category;
        Bounds bounds;
        bool hidden = false;
    };
    class Survey;

    void OnLateUpdate() override;
    void OnDestroy() override { Dispose(); }

    Routine Build();
    void Adopt(std::vector<Entry> found);
    void Report() const;
    /// Takes the distances of that graphics level.
    void Recompute(int level);
    void Sweep(Vec3 camera, size_t from, size_t to);
    void Dispose();

    static inline Ref<WorldVisibility> instance;

    std::vector<Entry> entries;
    /// By category: managed renderers; hidden ones; the squared distance beyond which they are hidden, 0 for never.
    std::array<int, WorldCategoryCount> total{}, hiddenBy{};
    std::array<float, WorldCategoryCount> dist2{};
    size_t cursor = 0;
    std::optional<int> appliedLevel;
    bool photo = false;
    int registered = 0, shadowsOff = 0;
};

}  // namespace Railway::Game
