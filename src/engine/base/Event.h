#pragma once

#include "engine/base/Log.h"
#include "engine/base/Ref.h"

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

/// What makes a handler the same handler: its owner and its operation.
struct HandlerId {
    const void* owner = nullptr;
    Identity life;  ///< set when the owner is a `Referent`
    std::array<std::uintptr_t, 2> operation{};

    template <class Owner, class Operation> static HandlerId Of(const Owner* owner, Operation operation) {
        static_assert(sizeof(Operation) <= sizeof(HandlerId::operation));
        HandlerId id{owner};
        if constexpr (std::is_base_of_v<Referent, Owner>) id.life = owner->Id();
        std::memcpy(id.operation.data(), &operation, sizeof(Operation));
        return id;
    }
    /// For a handler that has neither.
    static HandlerId Unique() {
        static std::uintptr_t last = 0;
        return {nullptr, {}, {0, ++last}};
    }

    bool HasLapsed() const { return life.serial != 0 && !life.IsAlive(); }
    bool operator==(const HandlerId&) const = default;
};

/// A list of handlers, called at once and in the order of subscription.
///
/// Raising calls a snapshot, so a handler may subscribe, unsubscribe, raise again or destroy the event itself. A
/// handler whose owner is a `Referent` lapses with that owner. A copy of an event has no handlers, which is how a
/// clone drops the listeners of its original.
template <class... Args> class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }

    /// A method of the owner, or any callable that belongs to it.
    template <class Owner, class Callable> HandlerId Add(Owner* owner, Callable callable) {
        if constexpr (std::is_member_function_pointer_v<Callable>) {
            return Append(HandlerId::Of(owner, callable),
                          [owner, callable](Args... args) { (owner->*callable)(args...); });
        } else {
            return Append(HandlerId::Of(owner, HandlerId::Unique().operation), std::move(callable));
        }
    }
    /// A plain function, or a callable that only the returned id can remove.
    template <class Callable> HandlerId Add(Callable callable) {
        if constexpr (std::is_pointer_v<Callable>)
            return Append(HandlerId::Of<void>(nullptr, callable), callable);
        else
            return Append(HandlerId::Unique(), std::move(callable));
    }

    /// Each form removes the last-added equal handler, if there is one.
    template <class Owner, class Method> void Remove(Owner* owner, Method method) {
        Remove(HandlerId::Of(owner, method));
    }
    void Remove(void (*function)(Args...)) { Remove(HandlerId::Of<void>(nullptr, function)); }
    void Remove(const HandlerId& id) {
        List list = Living();
        for (auto entry = list.end(); entry != list.begin();) {
            if ((*--entry)->id != id) continue;
            list.erase(entry);
            return Replace(std::move(list));
        }
    }
    void RemoveAll(const void* owner) {
        List list = Living();
        std::erase_if(list, [owner](const auto& entry) { return entry->id.owner == owner; });
        Replace(std::move(list));
    }
    void Clear() { entries.reset(); }
    bool IsEmpty() const { return Living().empty(); }

    /// An exception ends the call and reaches the caller.
    void Raise(Args... args) const {
        ForEach([&](const Handler& handler) { handler(args...); });
    }
    /// An exception is logged and the next handler runs.
    void RaiseGuarded(Args... args) const {
        ForEach([&](const Handler& handler) { Log::Guarded([&] { handler(args...); }); });
    }

private:
    struct Entry {
        HandlerId id;
        Handler handler;
    };
    using List = std::vector<std::shared_ptr<const Entry>>;

    HandlerId Append(HandlerId id, Handler handler) {
        if (!handler) return id;
        List list = Living();
        list.push_back(std::make_shared<Entry>(Entry{id, std::move(handler)}));
        Replace(std::move(list));
        return id;
    }
    List Living() const {
        List list = entries ? *entries : List();
        std::erase_if(list, [](const auto& entry) { return entry->id.HasLapsed(); });
        return list;
    }
    void Replace(List list) { entries = std::make_shared<const List>(std::move(list)); }
    template <class Call> void ForEach(Call call) const {
        const std::shared_ptr<const List> snapshot = entries;
        if (!snapshot) return;
        for (const auto& entry : *snapshot)
            if (!entry->id.HasLapsed()) call(entry->handler);
    }

    std::shared_ptr<const List> entries;  ///< replaced, never changed, so that raising allocates nothing
};

}  // namespace Engine
