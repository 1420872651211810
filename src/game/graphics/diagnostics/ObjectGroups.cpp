/*
 * Groups the scene's renderers by their place in the hierarchy and counts how many of each group
 * are in view. The constructor collects and labels them once; Count goes over the same renderers
 * again, re-sorts the groups and rewrites the text.
 */
#include "game/graphics/diagnostics/ObjectGroups.h"

#include "engine/base/Format.h"
#include "engine/base/Utf8.h"
#include "engine/render/Renderer.h"

#include <map>
#include <ranges>

namespace Railway::Game {
namespace {

constexpr size_t LabelDepth = 3, GroupsShown = 8;

std::string LabelOf(const Object& object) {
    std::vector<std::string> names;
    // Inserting at the front puts the root first, so the cut below keeps the topmost names: a wall
    // under World/City/Block/House is labelled "World/City/Block".
    for (const Object* above = object.Parent(); above; above = above->Parent())
        names.insert(names.begin(), above->name);
    if (names.size() > LabelDepth) names.resize(LabelDepth);
    return names.empty() ? object.name : Utf8::Join(names, "/");
}

}  // namespace

ObjectGroups::ObjectGroups() {
    std::map<std::string, std::vector<Ref<Renderer>>> byLabel;
    for (Renderer* renderer : Scene::FindAll<Renderer>()) byLabel[LabelOf(renderer->Owner())].emplace_back(renderer);
    for (auto& [label, renderers] : byLabel) groups.push_back({label, std::move(renderers)});
    Count();
}

void ObjectGroups::Count() {
    int drawn = 0, hidden = 0;
    for (Group& group : groups) {
        group.drawn = 0;
        for (const Ref<Renderer>& renderer : group.renderers) {
            // A renderer may be gone since the groups were made.
            if (!renderer) continue;
            hidden += renderer->forceOff;
            group.drawn += !renderer->forceOff && renderer->IsRunning() && renderer->IsVisible();
        }
        drawn += group.drawn;
    }
    std::ranges::stable_sort(groups, std::greater(), &Group::drawn);

    text = Format("Рисуется объектов (кадр + тени): {0}, спрятано по дальности: {1}\n", drawn, hidden);
    for (const Group& group : groups | std::views::take(GroupsShown))
        if (group.drawn > 0) text += Format("  {0,5}  {1}\n", group.drawn, group.label);
}

}  // namespace Railway::Game
