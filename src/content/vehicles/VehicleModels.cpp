/*
 * Turns a table of ids and build functions into prefab registrations, so that "er2" is found as
 * "Vehicles/er2". Registering models nothing: a build function runs when its loader is called, on
 * the root of a new prefab.
 */
#include "content/vehicles/VehicleModels.h"

#include "content/vehicles/Classes.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Resources.h"

namespace Railway::Content {
namespace {

struct Model {
    const char* id;
    void (*build)(Object& root);
};

constexpr Model Models[] = {
    {"chme3", Classes::Chme3},
    {"tep70", Classes::Tep70},
    {"te116", Classes::Te116},
    {"vl60", Classes::Vl60},
    {"ep20", Classes::Ep20},
    {"coach", Classes::Coach},
    {"er2", Classes::Er2},
    {"er2Vagon", Classes::Er2Trailer},
    {"ed4m", Classes::Ed4m},
    {"ed4mVagon", Classes::Ed4mTrailer},
    {"timber_car", Classes::TimberCar},
    {"boxcar", Classes::Boxcar},
    {"hopper", Classes::Hopper},
    {"tank_car", Classes::TankCar},
};

}  // namespace

void RegisterVehicleModels() {
    for (const Model& model : Models) {
        // The loader outlives the loop and carries its own copy of the entry, which is just two
        // pointers.
        Resources::Register<Prefab>(std::string("Vehicles/") + model.id, [model] {
            auto prefab = std::make_shared<Prefab>(model.id);
            model.build(prefab->Root());
            return prefab;
        });
    }
}

}  // namespace Railway::Content
