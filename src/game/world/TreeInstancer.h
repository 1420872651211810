#pragma once

#include "game/Prelude.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Terrain;
}

namespace Railway::Game {

class TreeBatches;

/// Takes the drawing of trees over from the terrains, and draws them in instanced batches.
///
/// It makes itself when the game is ready and sorts the trees over several frames. While it is `Active` the graphics
/// options keep the terrains from drawing trees and hide the far forest. On a phone it then takes the trees out of
/// the terrains, to save their memory.
class TreeInstancer final : public Component {
public:
    static constexpr int Priority = 32100;
    static constexpr int TreesPerFrame = 6000;  ///< while sorting

    static inline bool Hidden = false;  ///< for diagnostics: draws nothing, and leaves the terrains as they are

    TreeInstancer();
    ~TreeInstancer() override;

    static bool Active() { return instance && instance->batches && !off; }
    static bool Off() { return off; }
    /// Gives the trees back to the terrains, which is refused once they were released.
    static void SetOff(bool value);
    static bool TerrainTreesReleased() { return released; }
    /// Of the last frame.
    static int DrawnTrees() { return drawnTrees; }
    static int DrawCalls() { return drawCalls; }
    /// Why this run must do without instancing; empty when it need not.
    static std::string BlockReason();

    /// Sorts the trees anew. It runs whenever the game becomes ready.
    static void OnReady();
    static void ResetStatics();

private:
    /// A terrain, and the model that each of its tree prototypes became.
    struct Source {
        Ref<Terrain> terrain;
        std::vector<int> models;
    };

    void OnLateUpdate() override;

    Routine Build();
    /// The reason when one cannot be used, otherwise empty.
    static std::string AddModels(TreeBatches& sorted, std::vector<Source>& sources);
    static void ReleaseTerrainTrees();

    static inline Ref<TreeInstancer> instance;
    static inline bool off = false, released = false;
    static inline int drawnTrees = 0, drawCalls = 0;

    std::unique_ptr<TreeBatches> batches;  ///< none until they are complete
};

}  // namespace Railway::Game
