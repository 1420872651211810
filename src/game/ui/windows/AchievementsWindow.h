#pragma once

#include "game/ui/windows/WindowBody.h"

namespace Railway::Game {

struct AchievementDef;

/// Every achievement with its progress and reward, below the ways to the photo tasks and the games service's own list.
class AchievementsWindow final : public WindowBody {
public:
    using WindowBody::WindowBody;

    void FillAchievements();

    /// A progress bar of sixteen blocks, as rich text.
    static std::string Bar(double fraction);

private:
    void PhotoRow();
    void ServiceRows();
    void AchievementRow(const std::shared_ptr<AchievementDef>& achievement);
};

}  // namespace Railway::Game
