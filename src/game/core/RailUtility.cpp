/*
 * Finds or makes a named child object and clears away its duplicates.
 */
#include "game/core/RailUtility.h"

namespace Railway::RailUtility {

void SafeDestroy(Object* object) {
    if (object) object->Destroy();
}

Object& GetOrCreateGeneratedChild(Object& parent, const std::string& childName) {
    Object* last = nullptr;
    for (Object* child : parent.Children()) {
        // The first match swaps out null, which SafeDestroy ignores; each later one swaps out its
        // predecessor.
        if (child->name == childName) SafeDestroy(std::exchange(last, child));
    }
    return last ? *last : parent.AddChild(childName);
}

}  // namespace Railway::RailUtility
