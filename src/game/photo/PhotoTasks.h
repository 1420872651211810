#pragma once
// PROVISIONAL

#include "game/Prelude.h"

namespace Railway::Game {

/// Rewards pictures of particular subjects.
class PhotoTasks final : public Component {
public:
    struct Task {
        std::string key;
    };

    static inline Ref<PhotoTasks> Instance;

    std::vector<Task> Tasks() { return {}; }
    static bool IsDone(const std::string& /*key*/) { return false; }
};

}  // namespace Railway::Game
