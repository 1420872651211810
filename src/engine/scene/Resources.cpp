#include "engine/scene/Resources.h"

#include "engine/base/Log.h"
#include "engine/base/Workers.h"
#include "engine/scene/Scene.h"

#include <atomic>
#include <map>

namespace Engine {

struct Resources::Loading {
    std::shared_ptr<void> result;  ///< belongs to the maker's thread until `done`
    std::atomic<bool> done = false;

    void Finish(std::shared_ptr<void> made) {
        result = std::move(made);
        done = true;
        done.notify_all();
    }
};

class Resources::Registry final : public SceneSystem {
public:
    struct Entry {
        std::function<std::shared_ptr<void>()> make;
        std::shared_ptr<Loading> loading;  ///< none until it is asked for, and again once it is released
    };

    /// A maker may still be reading what the scene's content gave it. Only makers are waited for: other work on the
    /// pool, such as a save on a stalled disk, may outlast the scene.
    ~Registry() override {
        for (int left = making->load(); left > 0; left = making->load()) making->wait(left);
    }

    static Entry* Find(std::type_index type, const std::string& name) {
        auto& entries = Scene::System<Registry>().entries;
        const auto found = entries.find({name, type});
        return found == entries.end() ? nullptr : &found->second;
    }

    std::map<std::pair<std::string, std::type_index>, Entry> entries;
    /// Makers under way on the pool. Shared, because the last of them lets go after the registry may have gone.
    std::shared_ptr<std::atomic<int>> making = std::make_shared<std::atomic<int>>(0);
};

void Resources::Register(std::type_index type, const std::string& name, std::function<std::shared_ptr<void>()> make) {
    Scene::System<Registry>().entries[{name, type}] = {std::move(make)};
}

std::shared_ptr<void> Resources::Load(std::type_index type, const std::string& name) {
    Registry::Entry* entry = Registry::Find(type, name);
    if (!entry) return nullptr;
    if (!entry->loading) {
        std::shared_ptr<void> made = entry->make();
        entry->loading = std::make_shared<Loading>();
        entry->loading->Finish(std::move(made));
    }
    return Await(*entry->loading);
}

std::shared_ptr<Resources::Loading> Resources::StartLoading(std::type_index type, const std::string& name) {
    Registry::Entry* entry = Registry::Find(type, name);
    if (!entry) {
        const auto nothing = std::make_shared<Loading>();
        nothing->Finish(nullptr);
        return nothing;
    }
    if (!entry->loading) {
        entry->loading = std::make_shared<Loading>();
        const auto making = Scene::System<Registry>().making;
        ++*making;
        Workers::Run([loading = entry->loading, make = entry->make, making] {
            std::shared_ptr<void> made;
            Log::Guarded([&] { made = make(); });
            loading->Finish(std::move(made));
            if (--*making == 0) making->notify_all();
        });
    }
    return entry->loading;
}

bool Resources::IsDone(const Loading& loading) {
    if (WaitWhenPolled) loading.done.wait(false);
    return loading.done;
}

std::shared_ptr<void> Resources::Await(const Loading& loading) {
    loading.done.wait(false);
    return loading.result;
}

void Resources::Release(std::type_index type, const std::string& name) {
    if (Registry::Entry* entry = Registry::Find(type, name)) entry->loading.reset();
}

int Resources::ReleaseUnused() {
    int released = 0;
    for (auto& [key, entry] : Scene::System<Registry>().entries) {
        // The only holder of a loading is the registry once its worker and every request have let go.
        if (entry.loading.use_count() != 1 || entry.loading->result.use_count() > 1) continue;
        entry.loading.reset();
        ++released;
    }
    return released;
}

}  // namespace Engine
