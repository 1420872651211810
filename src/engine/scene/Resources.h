#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>

namespace Engine {

/// A resource that is being made in the background. Poll it from a routine or an update.
template <class T> class ResourceRequest;

/// Assets by type and name. Content registers how each is made; the game asks for it by name and shares the result
/// until nothing references it and `ReleaseUnused` is called. The registry belongs to the scene. Main thread only.
class Resources {
public:
    /// A later registration replaces an earlier one. A maker that is asked for with `LoadAsync` runs on a worker
    /// thread, so it must make plain data and leave the scene alone.
    template <class T> static void Register(const std::string& name, std::function<std::shared_ptr<T>()> make) {
        Register(typeid(T), name,
                 [make = std::move(make)] { return std::const_pointer_cast<std::remove_const_t<T>>(make()); });
    }

    /// None when nothing of that type has the name.
    template <class T> static std::shared_ptr<T> Load(const std::string& name) {
        return std::static_pointer_cast<T>(Load(typeid(T), name));
    }
    template <class T> static ResourceRequest<T> LoadAsync(const std::string& name) {
        return ResourceRequest<T>(StartLoading(typeid(T), name));
    }

    /// Forgets one resource, so that it goes with its last user; the next load makes it anew.
    template <class T> static void Release(const std::string& name) { Release(typeid(T), name); }
    /// Frees what only the registry still holds, and returns how many that were.
    static int ReleaseUnused();

    /// Makes a background load finish before its first poll returns, so that a run on a simulated clock does not
    /// depend on the speed of the machine.
    static inline bool WaitWhenPolled = false;

private:
    template <class> friend class ResourceRequest;
    struct Loading;
    class Registry;

    static void Register(std::type_index type, const std::string& name, std::function<std::shared_ptr<void>()> make);
    static std::shared_ptr<void> Load(std::type_index type, const std::string& name);
    static std::shared_ptr<Loading> StartLoading(std::type_index type, const std::string& name);
    static void Release(std::type_index type, const std::string& name);
    static bool IsDone(const Loading& loading);
    static std::shared_ptr<void> Await(const Loading& loading);
};

template <class T> class ResourceRequest {
public:
    ResourceRequest() = default;

    /// Whether this names a load at all.
    explicit operator bool() const { return loading != nullptr; }
    bool IsDone() const { return !loading || Resources::IsDone(*loading); }
    /// Waits if it must. None when the name is unknown or its maker failed.
    std::shared_ptr<T> Get() const {
        return loading ? std::static_pointer_cast<T>(Resources::Await(*loading)) : nullptr;
    }

private:
    friend class Resources;
    explicit ResourceRequest(std::shared_ptr<Resources::Loading> loading) : loading(std::move(loading)) {}

    std::shared_ptr<Resources::Loading> loading;
};

}  // namespace Engine
