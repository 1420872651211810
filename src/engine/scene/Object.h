#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Whether a search also looks at inactive objects.
enum class Include { Active, Inactive };
/// Which pose an object keeps when it changes its parent.
enum class Keep { WorldPose, LocalPose };

/// The component as a `T`, or none.
template <class T> T* ComponentAs(Component& component) {
    if constexpr (std::is_final_v<T>)
        return &component.Type().info == &typeid(T) ? static_cast<T*>(&component) : nullptr;
    else
        return dynamic_cast<T*>(&component);
}

/// A node of the scene: a name, a pose, children, and the components that give it meaning.
///
/// The scene owns every object. Hold a `Ref` to keep hold of one beyond the current call.
class Object final : public Referent {
public:
    std::string name;
    std::string tag;

    /// A new active object at its parent's origin; a root of the scene when there is no parent.
    static Object& Create(std::string name, Object* parent = nullptr);
    /// The same, inactive, so that its components can be set up before they wake.
    static Object& CreateInactive(std::string name, Object* parent = nullptr);
    Object& AddChild(std::string childName, Vec3 position = {}, Quat rotation = {});

    /// Copies this subtree under a parent, with the same name and local pose. Every component in it must be
    /// `Cloneable`. The copy wakes before the call returns if this object is switched on and the parent active.
    Object& Clone(Object* newParent = nullptr) const;
    Object& CloneInactive(Object* newParent = nullptr) const;

    /// Destroys the object and its children at the end of the frame, or once so much game time has passed.
    void Destroy(float afterSeconds = 0);
    /// Destroys them now. Their memory lasts until the end of the frame, so a component may destroy its own object.
    void DestroyNow();

    // Activity

    /// The object's own switch.
    bool IsActiveSelf() const { return activeSelf; }
    /// Switched on, like all its ancestors.
    bool IsActive() const { return active; }
    void SetActive(bool value);

    /// 0..31; cameras and casts select by masks of layers. It is not inherited.
    int Layer() const { return layer; }
    void SetLayer(int value);
    void SetLayerRecursively(int value);

    // Components

    /// On an active object the component wakes and is enabled before this returns.
    template <class T, class... Args> T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component), ComponentType::Of<T>());
        WakeAdded(added);
        return added;
    }
    /// Calls `configure(component)` before the component wakes.
    template <class T, class Configure> T& AddWith(Configure&& configure) {
        auto component = std::make_unique<T>();
        T& added = *component;
        Attach(std::move(component), ComponentType::Of<T>());
        configure(added);
        WakeAdded(added);
        return added;
    }
    template <class T> T& GetOrAdd() {
        T* existing = Get<T>();
        return existing ? *existing : Add<T>();
    }

    /// The first component that is a `T`, which may be a base class or an interface.
    template <class T> T* Get() const {
        for (const auto& component : components)
            if (T* match = ComponentAs<T>(*component)) return match;
        return nullptr;
    }
    template <class T> std::vector<T*> GetAll() const {
        std::vector<T*> found;
        Collect(found);
        return found;
    }
    /// Searches this object and then its ancestors.
    template <class T> T* GetInParents(Include include = Include::Active) const {
        for (const Object* object = this; object; object = object->parent)
            if (T* match = object->Counts(include) ? object->Get<T>() : nullptr) return match;
        return nullptr;
    }
    /// Searches this object and then, depth first, its descendants. This object counts even when it is inactive.
    template <class T> T* GetInChildren(Include include = Include::Active) const {
        if (T* match = Get<T>()) return match;
        for (const Object* child : children)
            if (T* match = child->IsOn(include) ? child->GetInChildren<T>(include) : nullptr) return match;
        return nullptr;
    }
    template <class T> std::vector<T*> GetAllInChildren(Include include = Include::Active) const {
        std::vector<T*> found;
        CollectBelow(found, include);
        return found;
    }

    // The tree

    Object* Parent() const { return parent; }
    Object& Root();
    /// In sibling order. Copy the list before a loop that adds, moves or destroys children at once.
    const std::vector<Object*>& Children() const { return children; }
    /// A child by its name, or a descendant by a path such as "Window/Title". Inactive ones count.
    Object* Find(std::string_view path) const;
    /// Whether this is `ancestor` or lies below it.
    bool IsWithin(const Object& ancestor) const;
    /// The names from the root down, joined with "/".
    std::string Path() const;
    /// The object becomes the last child.
    void SetParent(Object* newParent, Keep keep = Keep::WorldPose);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

    // The pose relative to the parent

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 position) { SetLocalPose(position, localRotation); }
    void SetLocalRotation(Quat rotation) { SetLocalPose(localPosition, rotation); }
    void SetLocalPose(Vec3 position, Quat rotation);
    void SetLocalScale(Vec3 scale);

    // The pose in the world

    Vec3 Position() const { return World().position; }
    /// Keeps the parts of a model together however far from the origin it stands.
    Vec3d PrecisePosition() const { return World().position; }
    Quat Rotation() const { return World().rotation; }
    /// Rotation and scale together: the images of the three local axes.
    const Mat3& Basis() const { return World().basis; }
    /// The length of each local axis in the world.
    Vec3 WorldScale() const;
    Mat4 LocalToWorld() const;
    Mat4 WorldToLocal() const;
    Vec3 Right() const { return Rotation() * Axis::Right; }
    Vec3 Up() const { return Rotation() * Axis::Up; }
    Vec3 Forward() const { return Rotation() * Axis::Forward; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetPose(Vec3 position, Quat rotation);
    void LookAt(Vec3 target, Vec3 up = Axis::Up);

    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    /// Directions are only turned, not scaled.
    Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
    Vec3 InverseTransformDirection(Vec3 world) const { return Inverse(Rotation()) * world; }

    ~Object();

private:
    friend class Component;
    friend class Scene;

    struct WorldPose {
        Vec3d position;
        Quat rotation;
        Mat3 basis;
    };

    explicit Object(std::string name);
    Object(const Object& original);

    void Attach(std::unique_ptr<Component> component, const ComponentType& type);
    void WakeAdded(Component& component);
    void Detach(Component& component);

    /// The two walk the subtree in the same order: one reserves storage for each copy, the other fills it.
    void PlanCopy(Redirection& redirection, std::vector<void*>& storage) const;
    Object& CopyInto(void* const*& storage) const;

    std::vector<Object*>& Siblings() const;
    void Link(Object* newParent);
    void Unlink();
    void RefreshActivity();
    void SpreadActivity(std::vector<Ref<Component>>& affected);
    void Notify(void (Component::*callback)());
    void Bury();

    const WorldPose& World() const {
        if (worldStale) ComputeWorld();
        return world;
    }
    void ComputeWorld() const;
    void MarkMoved();

    bool Counts(Include include) const { return active || include == Include::Inactive; }
    bool IsOn(Include include) const { return activeSelf || include == Include::Inactive; }
    template <class T> void Collect(std::vector<T*>& found) const {
        for (const auto& component : components)
            if (T* match = ComponentAs<T>(*component)) found.push_back(match);
    }
    template <class T> void CollectBelow(std::vector<T*>& found, Include include) const {
        Collect(found);
        for (const Object* child : children)
            if (child->IsOn(include)) child->CollectBelow(found, include);
    }

    Object* parent = nullptr;
    std::vector<Object*> children;
    std::vector<std::unique_ptr<Component>> components;
    Vec3 localPosition, localScale{1};
    Quat localRotation;
    mutable WorldPose world;
    mutable bool worldStale = true;  ///< when set, it is set on every descendant too
    bool activeSelf = false, active = false, dying = false;
    std::uint8_t layer = 0;
};

}  // namespace Engine
