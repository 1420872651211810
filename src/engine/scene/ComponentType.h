#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <type_traits>
#include <typeinfo>

namespace Engine {

class Component;

/// What the engine knows of a class of component. It is worked out from the class itself, once, so that a class only
/// has to override a callback to be called and costs nothing per frame when it overrides none.
struct ComponentType {
    /// The callbacks that the frame loop keeps a list for.
    enum Tick : std::uint8_t { Start, FixedStep, Update, LateUpdate, TickCount };

    const std::type_info& info;
    std::size_t size;
    int priority;
    bool ticks[TickCount];
    bool watchesMoves;
    Component* (*copyInto)(void* storage, const Component& original);  ///< none unless the class is `Cloneable`

    template <class T> static const ComponentType& Of();
};

// A callback that is private, or whose pointer names a class other than `Component`, has been overridden.
#define ENGINE_OVERRIDES(callback)                                                                                     \
    !requires {                                                                                                        \
        requires std::is_same_v<decltype(&T::callback), void (Component::*)()>;                                        \
    }

template <class T> const ComponentType& ComponentType::Of() {
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
    constexpr auto copier = []() -> decltype(copyInto) {
        if constexpr (T::Cloneable)
            return [](void* storage, const Component& original) -> Component* {
                return new (storage) T(static_cast<const T&>(original));
            };
        else
            return nullptr;
    };
    constexpr bool starts = ENGINE_OVERRIDES(OnStart), steps = ENGINE_OVERRIDES(OnFixedStep);
    constexpr bool updates = ENGINE_OVERRIDES(OnUpdate), updatesLate = ENGINE_OVERRIDES(OnLateUpdate);
    constexpr bool watches = ENGINE_OVERRIDES(OnMoved);
    static constexpr ComponentType type{typeid(T), sizeof(T), T::Priority, {starts, steps, updates, updatesLate},
                                        watches,   copier()};
    return type;
}

#undef ENGINE_OVERRIDES

}  // namespace Engine
