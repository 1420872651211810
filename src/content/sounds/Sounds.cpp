/*
 * Keeps a table of clips by resource name, each with a peak level and the recipe that makes it,
 * and registers them with Resources. A registered loader only asks its table entry for the clip.
 */
#include "content/sounds/Sounds.h"

#include "content/sounds/SoundRecipes.h"
#include "engine/scene/Resources.h"
#include "game/audio/LazyClip.h"
#include "game/audio/TrainSounds.h"

#include <map>

namespace Railway::Content {
namespace {

using namespace Game;

constexpr int HitVariants = 6;  ///< enough that the ear finds no pattern

/// By the name of the resource.
const std::map<std::string, LazyClip> sounds = [] {
    std::map<std::string, LazyClip> all;
    const auto add = [&](const std::string& name, float peak, LazyClip::Recipe recipe) {
        // Builds the clip in place in the map; a name that is already there would keep its first
        // recipe.
        all.try_emplace(name, name, peak, std::move(recipe));
    };
    add("RailwaySounds/door_open", 0.6f, SoundRecipes::DoorsOpening);
    add("RailwaySounds/door_close", 0.7f, SoundRecipes::DoorsClosing);
    add("RailwaySounds/station_chime", 0.5f, SoundRecipes::StationChime);
    add(std::string(TrainSounds::WhistleResource), 0.7f, SoundRecipes::Whistle);
    for (int i = 0; i < HitVariants; ++i) {
        const std::string number = std::to_string(i);
        // Takes `i` by value, since the recipe may run after the loop has ended.
        add(std::string(RailJoints::ExteriorHits) + number, 0.7f, [i] { return SoundRecipes::RailHit(i); });
        add(std::string(RailJoints::InteriorHits) + number, 0.7f, [i] { return SoundRecipes::RailHitInCab(i); });
    }
    return all;
}();

}  // namespace

void RegisterSounds() {
    // The loaders keep references into the map, which hold because it is const, lives as long as
    // the program and never moves its nodes.
    for (const auto& sound : sounds)
        Resources::Register<AudioClip>(sound.first, [&sound] { return sound.second.Get(); });
}

}  // namespace Railway::Content
