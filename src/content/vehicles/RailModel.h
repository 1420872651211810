#pragma once

#include "content/vehicles/Bodywork.h"
#include "content/vehicles/RunningGear.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Material;
class Mesh;
class Renderer;
}  // namespace Engine

namespace Railway::Content {

/// What the simulation needs to know of a rail vehicle. Lengths are in metres.
struct Chassis {
    static constexpr float CouplerReach = 0.45f;  ///< beyond the body's end

    float halfLength = 0;  ///< of the body
    float halfWidth = 0;
    float height = 0;  ///< of the roof
    float bogieSpacing = 0;
    float tonnes = 0;  ///< empty
    Bogie bogie;

    float CouplerDistance() const { return halfLength + CouplerReach; }
};

/// A locomotive or wagon in the making. It starts as a working vehicle on its bogies, with couplers and a collider;
/// a class draws its body onto that, and `Finish` turns the drawing into renderers with two levels of detail.
class RailModel : public Bodywork {
public:
    RailModel(Object& root, const Chassis& chassis);

    Object& root;
    const Chassis chassis;
    bool brightWindows = false;  ///< they are lit after dark

    /// Shows a mesh from near by, on a child of its own that can move.
    Object& AddPart(std::string name, Vec3 position, std::shared_ptr<Mesh> mesh,
                    std::vector<std::shared_ptr<Material>> materials);
    /// For a vehicle that has more than its two outer ones.
    void AddBogie(float z);
    void Finish();

private:
    void AddInterior();

    std::shared_ptr<Mesh> wheelMesh;
    std::vector<Ref<Renderer>> nearRenderers;
};

}  // namespace Railway::Content
