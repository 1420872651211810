#pragma once

#include "game/ui/windows/WindowBody.h"

namespace Railway::Game {

struct MenuItem;
struct NamedUpgrade;
struct ResearchNode;
struct StaffDef;

/// The player's base in three tabs: timed upgrades, staff, and research paid in science.
class BaseWindow final : public WindowBody {
public:
    /// The steps of one research, in order. Only its current step is shown.
    using ResearchLine = std::vector<std::shared_ptr<ResearchNode>>;

    using WindowBody::WindowBody;

    void FillBase();

    /// "speed" for "speed_2"; the whole key when it does not end in a number.
    static std::string_view ResearchLineKey(std::string_view key);
    /// In the order in which each first appears.
    static std::vector<ResearchLine> ResearchLines(const GameBalance& balance);
    static std::string EffectText(const ResearchNode& node);

private:
    /// Where a line stands.
    struct Step {
        const ResearchNode& node;
        std::ptrdiff_t index = 0;
        std::shared_ptr<JobRecord> job{};  ///< while it is being researched
        bool done = false;                 ///< the whole line is
    };

    void FillUpgrades();
    void UpgradeRow(const NamedUpgrade& upgrade);

    void FillStaff();
    void StaffItem(const StaffDef& staff);

    void FillResearch();
    static Step CurrentStep(const ResearchLine& line);
    MenuItem ResearchItem(const Step& step, std::size_t lineLength);
    void ResearchRowFallback(std::string_view key, const Step& step, const MenuItem& item);
};

}  // namespace Railway::Game
