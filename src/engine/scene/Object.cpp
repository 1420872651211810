/*
 * Builds, switches, moves and tears down the nodes of the scene tree. A new object is linked while
 * inactive and only then switched on. Changes of switch, parent or life go through
 * RefreshActivity, which settles the flags of the subtree before the scene reconciles the affected
 * components. Destruction retires components while the tree is still whole, then Bury detaches
 * them and passes the memory to the scene's dead lists. Objects without a parent stand in the
 * scene's root list, which Siblings presents like any list of children.
 */
#include "engine/scene/SceneState.h"

#include <algorithm>
#include <stdexcept>

namespace Engine {

Object::Object(std::string name) : name(std::move(name)) {}

Object::~Object() = default;

Object& Object::CreateInactive(std::string name, Object* parent) {
    ++Scene::Current().state->objectCount;
    Object& object = *new Object(std::move(name));
    object.Link(parent);
    if (parent) parent->Notify(&Component::OnChildrenChanged);
    return object;
}

Object& Object::Create(std::string name, Object* parent) {
    Object& object = CreateInactive(std::move(name), parent);
    object.SetActive(true);
    return object;
}

Object& Object::AddChild(std::string childName, Vec3 position, Quat rotation) {
    Object& child = Create(std::move(childName), this);
    child.SetLocalPose(position, rotation);
    return child;
}

// Destruction

void Object::Destroy(float afterSeconds) {
    // A delay of zero or less is stored as 0. At time 10, a delay of 2.5 gives 12.5.
    const double at = afterSeconds > 0 ? Time::PreciseNow() + afterSeconds : 0;
    Scene::Current().state->doomedObjects.push_back({this, at});
}

void Object::DestroyNow() {
    // Set before any callback runs, so a nested call on the same object returns here.
    if (std::exchange(dying, true)) return;
    RefreshActivity();
    // Inactive is needed to reach components below children that are switched off.
    for (Component* component : GetAllInChildren<Component>(Include::Inactive)) component->Retire();
    if (!Id().IsAlive()) return;  // a callback destroyed an ancestor, which took this along

    Object* const oldParent = parent;
    Unlink();
    Bury();
    if (oldParent) oldParent->Notify(&Component::OnChildrenChanged);
}

void Object::Bury() {
    // The list is taken whole, so the children need not unlink themselves one by one.
    for (Object* child : std::exchange(children, {})) child->Bury();
    while (!components.empty()) Detach(*components.back());
    dying = true;
    parent = nullptr;
    Expire();
    Scene::State& scene = *Scene::Current().state;
    --scene.objectCount;
    // Handed over rather than deleted, because member functions of this object may still be on the
    // stack.
    scene.deadObjects.emplace_back(this);
}

// Activity

void Object::SetActive(bool value) {
    if (std::exchange(activeSelf, value) != value) RefreshActivity();
}

void Object::RefreshActivity() {
    // The whole subtree knows its new state before the first callback looks at it.
    std::vector<Ref<Component>> affected;
    SpreadActivity(affected);
    if (!affected.empty()) Scene::Current().Reconcile(std::move(affected));
}

void Object::SpreadActivity(std::vector<Ref<Component>>& affected) {
    const bool shouldBeActive = activeSelf && !dying && (!parent || parent->active);
    // A child depends only on its own switch and its parent's state, so an unchanged node ends the
    // walk. Activating a parent leaves a switched-off child, and all below it, untouched.
    if (std::exchange(active, shouldBeActive) == shouldBeActive) return;
    for (const auto& component : components) {
        if (!active) component->StopRoutines();
        affected.push_back(*component);
    }
    for (Object* child : children) child->SpreadActivity(affected);
}

void Object::SetLayer(int value) {
    if (std::exchange(layer, Clamp(value, 0, 31)) != layer) Notify(&Component::OnLayerChanged);
}

void Object::SetLayerRecursively(int value) {
    SetLayer(value);
    for (Object* child : children) child->SetLayerRecursively(value);
}

// Components

void Object::Attach(std::unique_ptr<Component> component, const ComponentType& type) {
    // The component is already constructed here, so its constructor cannot use `owner` or `type`.
    // Nothing wakes yet: Add and AddWith call WakeAdded afterwards, and clones wait for SetActive.
    if (!Id().IsAlive()) ThrowDeadReference();
    component->owner = this;
    component->type = &type;
    Scene::Current().state->index.Add(*component);
    components.push_back(std::move(component));
}

void Object::WakeAdded(Component& component) {
    component.Reconcile();
}

void Object::Detach(Component& component) {
    Scene::State& scene = *Scene::Current().state;
    const auto entry = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
    scene.index.Remove(component);
    component.retired = true;
    component.Expire();
    // Ownership moves out before the erase, which would otherwise delete the component.
    scene.deadComponents.push_back(std::move(*entry));
    components.erase(entry);
}

void Object::Notify(void (Component::*callback)()) {
    // The index and the repeated size() allow a callback to add components, which could invalidate
    // iterators.
    for (std::size_t i = 0; i < components.size(); ++i)
        if (Component& component = *components[i]; component.running) Log::Guarded([&] { (component.*callback)(); });
}

// The tree

Object& Object::Root() {
    return parent ? parent->Root() : *this;
}

// For "Window/Title" the slash is at 6, so each child named "Window" is searched for "Title". If
// the first has none, later siblings of that name are tried. The full path is compared first, so a
// child whose own name contains a slash is found too.
Object* Object::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (Object* child : children) {
        if (child->name == path) return child;
        if (slash == path.npos || child->name != path.substr(0, slash)) continue;
        if (Object* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

std::string Object::Path() const {
    return parent ? parent->Path() + "/" + name : name;
}

std::vector<Object*>& Object::Siblings() const {
    return parent ? parent->children : Scene::Current().state->roots;
}

void Object::Link(Object* newParent) {
    parent = newParent;
    Siblings().push_back(this);
}

void Object::Unlink() {
    // From the back, where the short-lived are.
    std::vector<Object*>& siblings = Siblings();
    // base() points one past the match: for B in {A, B, C} it points at C, and one less is B. Must
    // run while `parent` still names the list that holds this object.
    siblings.erase(std::find(siblings.rbegin(), siblings.rend(), this).base() - 1);
}

void Object::SetParent(Object* newParent, Keep keep) {
    if (newParent == parent || dying) return;
    if (newParent && newParent->IsWithin(*this)) throw std::logic_error(Path() + " cannot become its own descendant");

    // Read before the move, since the world pose is derived from the parent.
    const Vec3 position = Position(), scale = WorldScale();
    const Quat rotation = Rotation();
    Object* const oldParent = parent;
    Unlink();
    Link(newParent);
    // SetLocalPose returns early on equal values, so it cannot be relied on to discard a pose
    // cached under the old parent.
    MarkMoved();
    if (keep == Keep::WorldPose) {
        SetPose(position, rotation);
        const Vec3 drifted = WorldScale();
        // If the scale was 2 and is now 8, the local scale is multiplied by 2/8. An axis of zero
        // length is left alone to avoid dividing by zero.
        for (int axis = 0; axis < 3; ++axis)
            if (drifted[axis] > 0) localScale[axis] *= scale[axis] / drifted[axis];
        // WorldScale() has just refilled the cache using the uncorrected scale.
        MarkMoved();
    }

    RefreshActivity();
    for (Component* component : GetAllInChildren<Component>())
        if (component->running) Log::Guarded([&] { component->OnParentChanged(); });
    if (oldParent) oldParent->Notify(&Component::OnChildrenChanged);
    if (newParent) newParent->Notify(&Component::OnChildrenChanged);
}

int Object::SiblingIndex() const {
    const std::vector<Object*>& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    if (dying) return;
    std::vector<Object*>& siblings = Siblings();
    index = Clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (siblings[index] == this) return;
    Unlink();
    // Unlink has shortened the list, so the largest index is now its end. Moving A to 2 in {A, B,
    // C, D} gives {B, C, A, D}.
    siblings.insert(siblings.begin() + index, this);
    if (parent) parent->Notify(&Component::OnChildrenChanged);
}

}  // namespace Engine
