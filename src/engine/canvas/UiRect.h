#pragma once

#include "engine/canvas/Placement.h"
#include "engine/scene/Object.h"

namespace Engine {

class AspectFitter;
class Canvas;
class CanvasGroup;
class LayoutElement;
class LayoutGroup;
class RectMask;
class SizeFitter;
class UiGraphic;

/// Takes the points of a rect to the screen, which is the world space of the interface: pixels from the bottom left.
struct ScreenTransform {
    Vec2 origin{0};
    glm::mat2 axes{1};

    Vec2 ToScreen(Vec2 local) const { return origin + axes * local; }
    /// Not a number when the rect is scaled to nothing, so that it then contains no point.
    Vec2 ToLocal(Vec2 screen) const { return glm::inverse(axes) * (screen - origin); }
    /// The upright box that holds the rectangle.
    Rect ToScreen(const Rect& local) const;
};

/// What a rect asks of a layout along one axis. A negative value means "no opinion".
struct LayoutWish {
    float min = -1;
    float preferred = -1;
    float flexible = -1;  ///< weight in sharing out the room that is left over

    bool operator==(const LayoutWish&) const = default;
};

/// The box of an object on a canvas. Every object under a canvas has one; an object without hides its whole subtree.
///
/// The rect keeps a `Placement`; offsets and size are derived from it, so they are current right after any write.
/// Scale and rotation are the object's own: they act about the pivot in drawing and hit tests, never in layout. The
/// object's position is not used. Writing a value that is already there costs nothing.
class UiRect final : public Component {
public:
    static constexpr bool Cloneable = true;

    /// The running components beside the rect. Each enters itself, so that walking a canvas needs no searches.
    struct Parts {
        Canvas* canvas = nullptr;
        CanvasGroup* group = nullptr;
        RectMask* mask = nullptr;
        UiGraphic* graphic = nullptr;
        LayoutGroup* layout = nullptr;
        LayoutElement* element = nullptr;
        SizeFitter* sizeFitter = nullptr;
        AspectFitter* aspectFitter = nullptr;
    };

    explicit UiRect(const Placement& start = {}) : placement(start) {}

    const Placement& Placed() const { return placement; }
    Vec2 AnchorMin() const { return placement.anchorMin; }
    Vec2 AnchorMax() const { return placement.anchorMax; }
    Vec2 Pivot() const { return placement.pivot; }
    Vec2 Position() const { return placement.position; }  ///< the anchored position
    Vec2 SizeDelta() const { return placement.sizeDelta; }
    Vec2 OffsetMin() const { return placement.OffsetMin(); }
    Vec2 OffsetMax() const { return placement.OffsetMax(); }

    UiRect& Place(const Placement& value);
    /// Anchors and pivot keep the position and the size delta, so set them before the offsets.
    UiRect& SetAnchors(Vec2 min, Vec2 max);
    UiRect& SetAnchors(Vec2 both) { return SetAnchors(both, both); }
    UiRect& SetPivot(Vec2 pivot);
    UiRect& SetPosition(Vec2 position);
    UiRect& SetSizeDelta(Vec2 sizeDelta);
    UiRect& SetOffsets(Vec2 min, Vec2 max);
    UiRect& SetOffsetMin(Vec2 min) { return SetOffsets(min, OffsetMax()); }
    UiRect& SetOffsetMax(Vec2 max) { return SetOffsets(OffsetMin(), max); }
    /// These give the rect that size whatever its anchors are.
    UiRect& SetSize(Vec2 size) { return SetSizeDelta(SizeDelta() + size - Size()); }
    UiRect& SetWidth(float width) { return SetSize({width, Height()}); }
    UiRect& SetHeight(float height) { return SetSize({Width(), height}); }

    float Scale() const { return Owner().LocalScale().x; }
    UiRect& SetScale(float scale);
    /// Counter-clockwise on the screen.
    UiRect& SetRotation(float degrees);

    Vec2 Size() const;
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    /// The box in the rect's own units, whose origin is the pivot.
    Rect LocalRect() const { return LocalRectOf(Size()); }
    Rect LocalRectOf(Vec2 size) const { return Rect::Between(-size * Pivot(), size * (1.0f - Pivot())); }
    UiRect* Parent() const { return Owner().Parent() ? Owner().Parent()->Get<UiRect>() : nullptr; }

    ScreenTransform Transform() const;
    /// The same, for a caller that already knows the transform and the box of the parent.
    ScreenTransform TransformIn(const ScreenTransform& parent, const Rect& parentBox) const;
    Vec2 ToScreen(Vec2 local) const { return Transform().ToScreen(local); }
    Vec2 FromScreen(Vec2 screen) const { return Transform().ToLocal(screen); }
    Rect ScreenRect() const { return Transform().ToScreen(LocalRect()); }
    bool Contains(Vec2 screen) const { return LocalRect().Contains(FromScreen(screen)); }
    /// Moves the rect so that its pivot lies on this point of the screen.
    UiRect& SetScreenPosition(Vec2 screen);
    /// Changes the parent and keeps the rect's size and its place on the screen.
    UiRect& MoveUnder(UiRect& parent);

    /// Lays out this rect and all below it now, instead of after the late update. It must be active.
    void LayOutNow();
    /// What the last layout pass found the rect to want along an axis (0 is x).
    const LayoutWish& Wish(int axis) const { return state->wish[axis]; }

    // For the components of the canvas

    const Parts& Running() const { return state->parts; }
    template <class T> void Enter(T* Parts::*slot, std::type_identity_t<T>* part) {
        state->parts.*slot = part;
        InvalidateLayout();
    }
    /// Asks for a new layout of this rect and of the groups that it is part of.
    void InvalidateLayout();
    /// Something about the rect looks different.
    void InvalidatePicture();
    /// Calls `visit(UiRect&)` for the active children.
    template <class Visit> void ForEachChild(Visit visit) const {
        for (const Object* child : Owner().Children())
            if (UiRect* rect = child->IsActiveSelf() ? child->Get<UiRect>() : nullptr) visit(*rect);
    }

private:
    friend class LayoutPass;

    struct State {
        Parts parts;
        LayoutWish wish[2];
        Vec2 laidOutSize{0};
        bool layoutStale = true;
    };

    void OnEnable() override { InvalidateLayout(); }
    void OnDisable() override;
    void OnParentChanged() override { InvalidateLayout(); }
    void OnChildrenChanged() override { InvalidateLayout(); }
    void OnMoved() override { InvalidatePicture(); }

    const Canvas* RootCanvas() const;

    Placement placement;
    Transient<State> state;
};

/// Base of the components that live on a rect.
class UiComponent : public Component {
public:
    static constexpr bool Cloneable = true;

    /// The rect of the same object, added when it has none.
    UiRect& Frame() const { return Owner().GetOrAdd<UiRect>(); }

protected:
    /// Takes the component out of its rect's parts, if the rect is still there.
    template <class T> void Leave(T* UiRect::Parts::*slot) const {
        if (UiRect* rect = Owner().Get<UiRect>()) rect->Enter(slot, nullptr);
    }
    /// Stores the value; false when it was there already.
    template <class T> static bool Change(T& field, const std::type_identity_t<T>& value) {
        if (field == value) return false;
        field = value;
        return true;
    }
};

/// An object given by itself or by any of its components, as a reference, a pointer or a `Ref`.
class UiParent {
public:
    UiParent(Object& parent) : object(&parent) {}
    UiParent(const Component& component) : object(&component.Owner()) {}
    template <class T> UiParent(T* target) : UiParent(*Ref<T>(target)) {}
    template <class T> UiParent(const Ref<T>& target) : UiParent(*target) {}

    Object& Get() const { return *object; }

private:
    Object* object;
};

}  // namespace Engine
