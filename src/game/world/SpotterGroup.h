#pragma once

#include "game/Prelude.h"

#include <memory>
#include <vector>

namespace Engine {
class Material;
}

namespace Railway::Game {

/// The figures of one party of trainspotters, and how they move. They go when it does.
class SpotterGroup {
public:
    enum class Mood { Idle, Watching, Cheering };

    /// One to four people side by side; of two or more, every other one waves and the rest take pictures. Their
    /// phones and cameras are drawn in `device`.
    SpotterGroup(Object& parent, Vec3 position, Vec3 facing, int count, const std::shared_ptr<Material>& device);
    ~SpotterGroup();
    SpotterGroup(const SpotterGroup&) = delete;

    Vec3 Position() const { return root->Position(); }
    void Animate(Mood mood, Vec3 train);

private:
    struct Person {
        Ref<Object> figure, rightArm, leftArm;
        Vec3 basePos;
        float phase = 0;  ///< seconds by which its movements lead the clock
        bool waver = false;
    };

    Ref<Object> root;
    std::vector<Person> persons;
};

}  // namespace Railway::Game
