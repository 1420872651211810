/*
 * Copies a subtree in two passes. PlanCopy allocates storage for each object and component and
 * records in a Redirection where each copy will stand. CopyInto then walks in the same order and
 * constructs each copy in the next slot, so the two walks must change together. The finished root
 * is linked inactive, and Clone then gives it the original's switch.
 */
#include "engine/base/TypeName.h"
#include "engine/scene/SceneState.h"

#include <stdexcept>

namespace Engine {

// `active`, the parent, the children and the components are not copied; the last three are filled
// in while the subtree is built.
Object::Object(const Object& original)
    : Referent(original), name(original.name), tag(original.tag), localPosition(original.localPosition),
      localScale(original.localScale), localRotation(original.localRotation), activeSelf(original.activeSelf),
      layer(original.layer) {}

Object& Object::CloneInactive(Object* newParent) const {
    // Checked for the whole subtree first, so this throw leaves no partial copy behind.
    for (const Component* component : GetAllInChildren<Component>(Include::Inactive))
        if (!component->type->copyInto)
            throw std::logic_error(TypeName(component->type->info) + " on " + component->owner->Path() +
                                   " is not Cloneable");

    Object* copy = nullptr;
    {
        Redirection redirection;
        std::vector<void*> storage;
        PlanCopy(redirection, storage);
        void* const* next = storage.data();
        copy = &CopyInto(next);
    }
    copy->activeSelf = false;
    copy->Link(newParent);
    if (newParent) newParent->Notify(&Component::OnChildrenChanged);
    return *copy;
}

Object& Object::Clone(Object* newParent) const {
    Object& copy = CloneInactive(newParent);
    copy.SetActive(activeSelf);
    return copy;
}

void Object::PlanCopy(Redirection& redirection, std::vector<void*>& storage) const {
    redirection.Plan(*this, this, storage.emplace_back(::operator new(sizeof(Object))));
    // The cast to void gives the start of the complete object, which can differ from the address
    // of its Component base.
    for (const auto& component : components)
        redirection.Plan(*component, dynamic_cast<const void*>(component.get()),
                         storage.emplace_back(::operator new(component->type->size)));
    for (const Object* child : children) child->PlanCopy(redirection, storage);
}

Object& Object::CopyInto(void* const*& storage) const {
    Object& copy = *new (*storage++) Object(*this);
    ++Scene::Current().state->objectCount;
    for (const auto& component : components)
        copy.Attach(std::unique_ptr<Component>(component->type->copyInto(*storage++, *component)), *component->type);
    for (const Object* child : children) child->CopyInto(storage).Link(&copy);
    return copy;
}

}  // namespace Engine
