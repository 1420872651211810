#pragma once

#include "game/ui/kit/UiIconSet.h"

namespace Railway::Game {

struct AchievementDef;
struct FactoryDefinition;
struct GoodDefinition;
struct MissionDef;
struct NamedUpgrade;
struct ResearchNode;
struct StaffDef;
struct TaskTemplate;

/// Chooses the picture for a definition: its own icon, else one named after its id or kind, else a general one.
///
/// Any definition may be none. Every lookup may give none, and then the caller shows no picture.
class GameIcons {
public:
    GameIcons() = delete;

    static inline std::shared_ptr<UiIconSet> Set;  ///< given by the main screen as it wakes

    static SpritePtr Get(std::string_view key);
    static SpritePtr Get(std::string_view key, std::string_view fallback);
    static SpritePtr Key(std::string_view key) { return Get(key); }

    static SpritePtr Good(const GoodDefinition* good);
    static SpritePtr Good(std::string_view id);
    static SpritePtr Factory(const FactoryDefinition* factory);
    static SpritePtr BaseUpgrade(const NamedUpgrade* upgrade);
    static SpritePtr Staff(const StaffDef* staff);
    static SpritePtr Research(const ResearchNode* node);
    static SpritePtr Achievement(const AchievementDef* achievement);
    static SpritePtr Task(const TaskTemplate* task);
    static SpritePtr Mission(const MissionDef* mission);

    static void ResetStatics() { Set = nullptr; }
};

}  // namespace Railway::Game
