#pragma once

#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>

namespace Engine {

/// Who something is: a slot of the table of the living, and the serial number that the slot held when it was made.
/// Serial numbers rise and are never reused, so identities sort in the order of creation.
struct Identity {
    std::uint32_t serial = 0, slot = 0;

    bool IsAlive() const { return serial != 0 && livingSerials[slot] == serial; }
    auto operator<=>(const Identity&) const = default;

private:
    friend class IdentityTable;
    static inline std::uint32_t* livingSerials = nullptr;
};

/// Base of everything that a `Ref` can name: objects, components, and any plain class that wants its references and
/// event handlers to lapse with it. Main thread only.
class Referent {
public:
    Identity Id() const { return identity; }

protected:
    Referent();
    Referent(const Referent& original);  ///< a copy is someone else
    Referent& operator=(const Referent&) { return *this; }
    ~Referent() { Expire(); }

    /// From now on every reference to this reads as none.
    void Expire();

private:
    Identity identity;
};

/// While a subtree is being cloned, points the references that are copied at the copies of what they name.
///
/// Every copy has its address and identity before the first is constructed, so a plain copy constructor gets all
/// its references right, however deep in its containers they lie.
class Redirection {
public:
    Redirection();
    ~Redirection();
    Redirection(const Redirection&) = delete;

    /// Announces that `original`, whose storage starts at `from`, is about to be copied to `to`.
    void Plan(const Referent& original, const void* from, void* to);

private:
    template <class> friend class Ref;
    friend class Referent;

    static void Apply(void*& address, Identity& identity);
    static inline bool active = false;
};

/// A reference that reads as none once its target is destroyed. It converts to and from a plain pointer, and `T` may
/// be only declared wherever the reference is not made from a pointer.
///
/// Two references are equal when they were made from the same target, alive or not, which makes them stable map keys.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target)
        : address(const_cast<std::remove_const_t<T>*>(target)), identity(target ? target->Id() : Identity()) {}
    Ref(T& target) : Ref(&target) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}
    Ref(const Ref& other) noexcept : address(other.address), identity(other.identity) {
        if (Redirection::active) [[unlikely]]
            Redirection::Apply(address, identity);
    }
    Ref& operator=(const Ref&) = default;

    T* Get() const { return identity.IsAlive() ? static_cast<T*>(address) : nullptr; }
    operator T*() const { return Get(); }
    /// Throws `DeadReference` when there is no target, which the frame loop logs.
    T* operator->() const;
    T& operator*() const { return *operator->(); }
    Identity Id() const { return identity; }

    bool operator==(std::nullptr_t) const { return !identity.IsAlive(); }
    template <class U> bool operator==(U* other) const { return Get() == other; }
    template <class U> bool operator==(const Ref<U>& other) const { return identity == other.Id(); }
    template <class U> std::strong_ordering operator<=>(const Ref<U>& other) const { return identity <=> other.Id(); }

private:
    void* address = nullptr;
    Identity identity;
};

struct DeadReference : std::exception {
    const char* what() const noexcept override { return "used a reference that has no target"; }
};

[[noreturn]] void ThrowDeadReference();

template <class T> T* Ref<T>::operator->() const {
    if (!identity.IsAlive()) [[unlikely]]
        ThrowDeadReference();
    return static_cast<T*>(address);
}

/// Run-time state inside something cloneable: a copy starts from the default value instead of the original's.
template <class T> struct Transient {
    T value{};

    Transient() = default;
    Transient(const Transient&) {}
    Transient& operator=(const Transient&) { return *this; }
    T& operator*() { return value; }
    const T& operator*() const { return value; }
    T* operator->() { return &value; }
    const T* operator->() const { return &value; }
};

}  // namespace Engine

template <class T> struct std::hash<Engine::Ref<T>> {
    std::size_t operator()(const Engine::Ref<T>& ref) const { return ref.Id().serial; }
};
